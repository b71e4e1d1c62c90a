#include "engine/TShell.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/TEngineInternal.h"

extern char** environ;

namespace RT50 {

namespace {
constexpr const char* kOpener = "xdg-open";

// Only the text is lowered, so the prefix must be written in lower case; text shorter than the
// prefix fails.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i] != 0; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}
} // namespace

bool OpenWebPage(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        Internal::Report("web page: refused \"" + url + "\": only http:// and https:// addresses are opened");
        return false;
    }
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            Internal::Report("web page: refused an address with control characters");
            return false;
        }
    }
    std::string program = kOpener;
    std::string argument = url;
    // posix_spawnp takes mutable char pointers, hence the local copies; the list ends with
    // nullptr.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int result = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
    if (result != 0) {
        Internal::Report(std::string("web page: could not start ") + kOpener);
        return false;
    }
    // The opener is reaped in the background so that it never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace RT50
