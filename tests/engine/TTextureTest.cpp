/*
 * Checks that TTexture::Load refuses pictures whose header declares too many or zero pixels, a cut
 * header or an unknown format before decoding, and that it prints one line starting with the file
 * name. It also checks that a picture of the game's screen size still loads. The helpers build the
 * header bytes by hand.
 */
#include "engine/TTexture.h"

#include <gtest/gtest.h>

#include "engine/TestFolders.h"

namespace {

// Writes the most significant byte first, as the PNG header's size fields need.
std::string BigEndian32(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Writes the lowest byte first; bytes is 2 for the GIF sizes and 4 for the BMP ones.
std::string LittleEndian(uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

// A PNG signature and header declaring width x height, followed by bytes that are no picture data.
std::string PngHeader(uint32_t width, uint32_t height) {
    // Explicit lengths keep the embedded zero bytes, which would otherwise end a plain C string.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + BigEndian32(width) + BigEndian32(height) +
           std::string("\x08\x06\0\0\0\0\0\0\0", 9) + std::string(1500, '\x55');
}

TEST(TTexture, PicturesDeclaringMoreThanTheGameDrawsAreRefusedBeforeDecoding) {
    TestFolders folders;
    struct Case {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    // The BMP height field holds -30000 as a signed 32-bit value and is reported as 30000. The
    // JPEG size bytes 0x4E20 read as 20000. The 0 x 16 case shows that a zero side is refused just
    // like an oversized one.
    const Case cases[] = {
        {"png.png", PngHeader(20000, 20000), "the picture declares 20000 x 20000 pixels"},
        {"tall.png", PngHeader(16, 0x7FFFFFFF), "declares 16 x 2147483647 pixels"},
        {"empty.png", PngHeader(0, 16), "declares 0 x 16 pixels"},
        {"bmp.bmp", "BM" + std::string(16, '\0') + LittleEndian(30000, 4) + LittleEndian(0xFFFF8AD0u, 4),
         "declares 30000 x 30000 pixels"},
        {"gif.gif", "GIF89a" + LittleEndian(65535, 2) + LittleEndian(9000, 2) + std::string(20, '\0'),
         "declares 65535 x 9000 pixels"},
        {"jpeg.jpg",
         std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08", 13) + "\x4E\x20" + "\x4E\x20" +
             std::string(20, '\0'),
         "declares 20000 x 20000 pixels"},
        {"cut.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "the picture's header is cut short"},
        {"text.png", "hello, this is no picture at all", "not a PNG, JPEG, BMP or GIF picture"},
    };
    for (const Case& c : cases) {
        TestFolders::Write(folders.Data() / c.file, c.bytes);
        testing::internal::CaptureStdout();
        std::shared_ptr<RT50::TTexture> texture = RT50::TTexture::Load(c.file);
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(texture->IsEmpty()) << c.file;
        // rfind from position 0 can only match at the start, so this checks that the output begins
        // with the prefix.
        EXPECT_EQ(output.rfind(std::string("image: cannot load ") + c.file + ": ", 0), 0u) << output;
        EXPECT_NE(output.find(c.reason), std::string::npos) << output;
    }
    // A picture of the game's own size still loads.
    auto made = RT50::TTexture::CreateBlank(1366, 768);
    // A 1366 x 768 picture must stay within the limit, so the refusal cannot cut in below the
    // screen size.
    ASSERT_TRUE(made->SavePng((folders.Data() / "screen.png").string()));
    EXPECT_EQ(RT50::TTexture::Load("screen.png")->GetWidth(), 1366);
}

} // namespace
