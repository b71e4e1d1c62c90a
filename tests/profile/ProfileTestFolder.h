#pragma once
// A fresh user folder for each profile test, with the process-wide state the profile layer touches reset:
// the presentation settings, the mute flag, the random state and a thread manager in the core registry.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/hxCoreRegistry.h"
#include "engine/TFile.h"
#include "platform/hxCThreadManager.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCUserSettings.h"

class ProfileTestFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "fernwood-profile-tests" /
               (std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::remove_all(root);
        userFolder = root / "user";
        std::filesystem::create_directories(userFolder);
        previousUserFolder = RT50::GetUserFolder();
        RT50::SetUserFolder(userFolder.string());
        hxGetPresentationSettings() = hxSPresentationSettings();
        hxGetCore().muteAll = false;
        hxGetCore().randomState = 0;
        hxGetCore().threadManager.Set(&threads);
    }

    void TearDown() override {
        hxGetCore().threadManager.Set(nullptr);
        RT50::SetUserFolder(previousUserFolder);
        std::filesystem::remove_all(root);
    }

    // Writes a save file image for the given values (no save machinery involved).
    void WriteDataFile(const std::string& name, const hxCDataFile::Values& values) {
        WriteRaw(name + ".dat", hxCDataFile::BuildImage(values));
    }

    void WriteRaw(const std::string& fileName, const std::string& bytes) {
        std::ofstream(userFolder / fileName, std::ios::binary) << bytes;
    }

    std::string ReadRaw(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    bool UserFileExists(const std::string& fileName) {
        return std::filesystem::exists(userFolder / fileName);
    }

    std::filesystem::path root;       // everything the test made
    std::filesystem::path userFolder; // the user folder the engine resolves "user:" in
    std::string previousUserFolder;
    hxCThreadManager threads;
};
