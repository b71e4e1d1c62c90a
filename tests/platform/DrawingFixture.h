#pragma once
// A headless engine with a scratch data folder, and small generated images for drawing tests.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/TEngine.h"
#include "engine/TFile.h"
#include "engine/TOptions.h"
#include "engine/TTexture.h"

class DrawingFixture : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "fernwood-draw-XXXXXX").string();
        root = mkdtemp(pattern.data());
        RT50::TOptions options;
        options.headless = true;
        options.dataDir = root.string();
        options.userDir = (root / "user").string();
        ASSERT_TRUE(RT50::StartEngine(options));
        std::filesystem::create_directories(root / "fonts");
        std::filesystem::copy_file(std::filesystem::path(FERNWOOD_SOURCE_DIR) /
                                       "tests/fixtures/fonts/TestSans.mvec",
                                   root / "fonts/TestSans.mvec");
    }
    void TearDown() override {
        RT50::StopEngine();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    // Writes a PNG into the data folder; colour(x, y) gives each pixel as 0xAARRGGBB.
    void MakeImage(const std::string& path, int width, int height,
                   const std::function<uint32_t(int, int)>& colour) const {
        auto texture = RT50::TTexture::CreateBlank(width, height);
        int pitch = 0;
        uint32_t* pixels = texture->LockPixels(pitch);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[y * pitch + x] = colour(x, y);
        texture->UnlockPixels();
        std::filesystem::create_directories((root / path).parent_path());
        ASSERT_TRUE(texture->SavePng((root / path).string()));
    }
    void MakeSolid(const std::string& path, int width, int height, uint32_t argb) const {
        MakeImage(path, width, height, [argb](int, int) { return argb; });
    }

    // Draws one frame with draw() between the engine's drawing brackets and reads the logical screen back.
    void DrawFrame(const std::function<void()>& draw) {
        RT50::BeginDraw();
        RT50::Begin2D();
        draw();
        RT50::End2D();
        RT50::EndDraw();
        ASSERT_TRUE(RT50::ReadScreen(screen, screenWidth, screenHeight));
    }
    uint32_t Pixel(int x, int y) const {
        return screen[static_cast<size_t>(y) * screenWidth + x] | 0xFF000000u;
    }

    // Compares the last frame drawn with the picture tests/fixtures/golden/<name> (written from the screen
    // first when FERNWOOD_UPDATE_GOLDEN is set): a pixel differs when a channel is off by more than
    // tolerance, and fewer than one pixel in sharePerPixel may differ.
    void ExpectScreenLikeGolden(const std::string& name, int tolerance, int sharePerPixel) {
        std::filesystem::path golden =
            std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures/golden" / name;
        if (std::getenv("FERNWOOD_UPDATE_GOLDEN")) {
            std::filesystem::create_directories(golden.parent_path());
            ASSERT_TRUE(RT50::SaveScreenshot(golden.string()));
        }
        std::filesystem::copy_file(golden, root / "golden.png");
        auto reference = RT50::TTexture::Load("golden.png");
        ASSERT_EQ(reference->GetWidth(), screenWidth);
        ASSERT_EQ(reference->GetHeight(), screenHeight);
        int pitch = 0;
        const uint32_t* expected = reference->LockPixels(pitch);
        int differing = 0;
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                uint32_t a = Pixel(x, y), b = expected[y * pitch + x];
                for (int shift = 0; shift < 24; shift += 8) {
                    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        EXPECT_LT(differing, screenWidth * screenHeight / sharePerPixel)
            << "pixels differing from " << golden;
    }

    std::filesystem::path root;
    std::vector<uint32_t> screen;
    int screenWidth = 0, screenHeight = 0;
};

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u,
                   kWhite = 0xFFFFFFFFu;
