/*
 * The constructor swaps the engine's data and user folders for ones inside a fresh temporary tree.
 * The destructor restores the previous folders before deleting the tree.
 */
#pragma once
// A temporary data folder and user folder for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/TFile.h"

class TestFolders {
  public:
    TestFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fernwood-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable buffer. Only the
        // data folder is created here, not the user folder.
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "data");
        oldData = RT50::GetDataFolder();
        oldUser = RT50::GetUserFolder();
        RT50::SetDataFolder((root / "data").string());
        RT50::SetUserFolder((root / "user").string());
    }
    ~TestFolders() {
        RT50::SetDataFolder(oldData);
        RT50::SetUserFolder(oldUser);
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root, error);
    }
    std::filesystem::path Data() const { return root / "data"; }
    std::filesystem::path User() const { return root / "user"; }
    // Writes a file (creating its folders) and returns its path on disk.
    static std::filesystem::path Write(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::filesystem::path root;

  private:
    std::string oldData, oldUser;
};
