// Feeds arbitrary bytes to the string table reader: it must never crash, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TStringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RT50::TStringTable table;
    table.SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    table.LoadText(text, "strings/fuzz.txt");
    table.GetText("windowtitle");
    table.GetText(text.substr(0, text.find('=')));
    return 0;
}
