// Feeds arbitrary bytes to the save-file loader, both as a whole file image (length, checksum, text) and as
// the text of an image with a correct checksum, so the parser is reached past the checksum. Whatever
// loads must write back and load again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/hxIPlatform.h"
#include "profile/hxCDataFile.h"

namespace {
void CheckRoundTrip(const hxCDataFile::Values& values) {
    const std::string image = hxCDataFile::BuildImage(values);
    if (image.size() % 4 != 0)
        std::abort();
    hxCDataFile::Values reloaded;
    if (hxCDataFile::ParseImage(image.data(), image.size(), reloaded) != hxCDataFile::kLoaded ||
        reloaded != values)
        std::abort();
    if (hxCDataFile::BuildImage(reloaded) != image)
        std::abort();
}

std::string ImageAroundText(const std::string& text) {
    std::string image;
    const uint32_t fields[] = {static_cast<uint32_t>(text.size()),
                               HashSeedText(text) ^ hxCDataFile::kChecksumMask};
    for (uint32_t field : fields)
        for (int shift = 0; shift < 32; shift += 8)
            image.push_back(static_cast<char>((field >> shift) & 0xFFu));
    return image + text + '\0';
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hxCDataFile::Values values;
    if (hxCDataFile::ParseImage(data, size, values) == hxCDataFile::kLoaded)
        CheckRoundTrip(values);
    else if (!values.empty())
        std::abort(); // a damaged file loads no values

    const std::string image = ImageAroundText(std::string(reinterpret_cast<const char*>(data), size));
    if (hxCDataFile::ParseImage(image.data(), image.size(), values) != hxCDataFile::kLoaded)
        std::abort();
    CheckRoundTrip(values);
    return 0;
}
