/*
 * Formats a printf-style message into one string and hands it to the engine as a single line.
 */
#include "platform/hxDiagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/TEngine.h"

void hxReport(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    // A first pass with a null buffer measures the length. It works on a copy of the arguments,
    // because one va_list cannot be read twice.
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string line;
    // An empty or failing format sends an empty line.
    if (length > 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        line.assign(text.data(), static_cast<size_t>(length));
    }
    va_end(arguments);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    RT50::ReportLine(line);
}
