// Feeds arbitrary bytes to the Ogg/Theora video window as a movie file: opening, decoding and converting
// every frame must end cleanly (ended, with or without frames), never crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/TFile.h"
#include "engine/TVideoWindowRT.h"

namespace {
// A scratch data folder of this process, made once.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/fernwood-fuzz-theora-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = ScratchFolder();
    RT50::SetDataFolder(folder);
    FILE* file = std::fopen((folder + "/movie.ogv").c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    RT50::TVideoWindowRT window;
    if (!window.OpenMovie("movie.ogv", true))
        return 0;
    // Every frame of the input, then the end; a stream cannot hold more packets than it has bytes.
    for (size_t frame = 0; frame <= size && !window.IsEnded(); ++frame)
        window.NextFrame();
    if (!window.IsEnded())
        std::abort();
    return 0;
}
