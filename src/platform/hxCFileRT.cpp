/*
 * Wraps the engine's file object to read and write whole files under a user root or a game-data
 * root. It adds free functions for user-folder chores: reading, atomic writing, listing, moving
 * and removing leftovers. Sizes pass through int, so files larger than kMaxFileBytes are refused
 * rather than cut short. Read failures are reported through hxReport and become false or empty
 * results.
 */
#include "platform/hxCFileRT.h"
#include "platform/hxDiagnostics.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/TDisplay.h"
#include "engine/TFile.h"

namespace {
const char* const kUserRoot = "user:";
const char* const kDataRoot = "assets/";
} // namespace

void hxIFile::ReadLines(const std::string& path) {
    lines.clear();
    std::ifstream stream(RT50::ResolvePath(path));
    std::string line;
    while (stream && std::getline(stream, line))
        lines.push_back(line);
    currentLine = 0;
}

hxCFileRT::hxCFileRT() : file(std::make_unique<RT50::TFile>()) {}

hxCFileRT::~hxCFileRT() {
    Close();
}

// A failed read gives an empty string after the report. E.g. the bytes "ab\0cd" give "ab".
std::string hxCFileRT::ReadText() {
    std::string text;
    std::string error;
    if (!ReadAll(text, error)) {
        hxReport("%s: %s\n", path.c_str(), error.c_str());
        return std::string();
    }
    // The text ends at the first zero byte.
    text.resize(std::strlen(text.c_str()));
    return text;
}

bool hxCFileRT::ReadAll(std::string& contents, std::string& error) {
    contents.clear();
    if (!file->IsOpen()) {
        error = "the file is not open";
        return false;
    }
    const int64_t size = file->GetSize();
    if (size > kMaxFileBytes) {
        error = "the file is " + std::to_string(size) + " bytes, more than the 2 GiB a file may have";
        return false;
    }
    // The string is zero-filled to the full size first, so Read writes straight into it. An empty
    // file skips Read and counts as read whole.
    contents.assign(static_cast<size_t>(size), '\0');
    const int64_t got = size > 0 ? file->Read(contents.data(), size) : 0;
    if (got != size) {
        error = "only " + std::to_string(got) + " of its " + std::to_string(size) + " bytes could be read";
        contents.clear();
        return false;
    }
    return true;
}

// A count of zero or less reads nothing.
void hxCFileRT::Read(void* buffer, int count) {
    if (count > 0)
        file->Read(buffer, count);
}

void hxCFileRT::WriteText(const std::string& text) {
    file->Write(text.data(), static_cast<int64_t>(text.size()));
}

void hxCFileRT::Write(const void* buffer, int count) {
    if (count > 0)
        file->Write(buffer, count);
}

// Returns 0 both for a closed file and, after a report, for a file too large to fit an int.
int hxCFileRT::GetSize() {
    if (!file->IsOpen())
        return 0;
    const int64_t size = file->GetSize();
    if (size > kMaxFileBytes) {
        hxReport("%s: the file is %lld bytes, more than the 2 GiB a file may have; it is read as empty\n",
                 path.c_str(), static_cast<long long>(size));
        return 0;
    }
    return static_cast<int>(size);
}

bool hxCFileRT::Open(const std::string& path, const std::string& mode) {
    // Only "rb" and "wb" are accepted; any other mode fails before the path or the file is
    // touched.
    RT50::TFile::Mode engineMode;
    if (mode == "rb")
        engineMode = RT50::TFile::Mode::Read;
    else if (mode == "wb")
        engineMode = RT50::TFile::Mode::Write;
    else
        return false;
    this->path = path;
    // E.g. "save.dat" opens "user:save.dat" after UseUserFolder, and "assets/save.dat" otherwise.
    return file->Open((userFolder ? kUserRoot : kDataRoot) + path, engineMode);
}

void hxCFileRT::Close() {
    file->Close();
}

std::shared_ptr<hxIFile> NewFile() {
    return std::make_shared<hxCFileRT>();
}

bool ReadUserFile(const std::string& path, int& size, char*& buffer) {
    hxCFileRT file;
    file.UseUserFolder();
    if (!file.Open(path, "rb"))
        return false;
    std::string contents;
    std::string error;
    if (!file.ReadAll(contents, error)) {
        hxReport("%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    size = static_cast<int>(contents.size());
    // At least one byte is allocated, so an empty file still yields a buffer for delete[], with
    // size 0.
    buffer = new char[contents.size() > 0 ? contents.size() : 1];
    std::memcpy(buffer, contents.data(), contents.size());
    return true;
}

bool WriteUserFile(const std::string& path, const void* buffer, int size) {
    auto file = NewFile();
    file->UseUserFolder();
    // The result tells only whether the file opened, since Write returns nothing.
    if (!file->Open(path, "wb"))
        return false;
    file->Write(buffer, size);
    return true;
}

bool FileExists(const std::string& path, bool inUserFolder) {
    // Data paths are checked as given, without the "assets/" root that Open adds.
    return RT50::FileExists(inUserFolder ? kUserRoot + path : path);
}

bool DeleteUserFile(const std::string& name) {
    return RT50::DeleteFile(kUserRoot + name);
}

std::string FindUserFile(const std::string& name) {
    std::string found = RT50::FindUserFile(kUserRoot + name);
    const size_t rootLength = std::strlen(kUserRoot);
    // The "user:" prefix is stripped, e.g. "user:a.sav" gives "a.sav". A result shorter than the
    // prefix gives an empty string.
    return found.size() >= rootLength ? found.substr(rootLength) : std::string();
}

bool WriteUserFileAtomic(const std::string& path, const void* buffer, int size, bool flush,
                         std::string& error) {
    return RT50::WriteFileAtomic(kUserRoot + path, buffer, size, flush, error);
}

std::vector<std::string> ListUserFiles() {
    std::vector<std::string> names;
    std::error_code failure;
    // The error_code overloads end the listing at the first failure instead of throwing, and keep
    // the names gathered so far.
    for (std::filesystem::directory_iterator it(RT50::GetUserFolder(), failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->is_regular_file(failure))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int RemoveUserWriteLeftovers(const std::string& extension) {
    int removed = 0;
    for (const std::string& name : ListUserFiles()) {
        const size_t target = name.rfind(".tmp-");
        // E.g. with extension ".sav", "slot1.sav.tmp-x" has ".tmp-" at 9 and ".sav" at 5, so it is
        // removed when the engine also calls it a leftover.
        if (!RT50::IsAtomicWriteLeftover(name) || target < extension.size() ||
            name.compare(target - extension.size(), extension.size(), extension) != 0)
            continue;
        if (DeleteUserFile(name)) {
            hxReport("%s: left behind by an interrupted save; removed\n", name.c_str());
            ++removed;
        }
    }
    return removed;
}

bool MoveUserFile(const std::string& from, const std::string& to, std::string& error) {
    const std::filesystem::path source = RT50::ResolvePath(kUserRoot + from);
    const std::filesystem::path target = RT50::ResolvePath(kUserRoot + to);
    // An empty resolved path counts as one that leaves the user folder.
    if (source.empty() || target.empty()) {
        error = "the path leaves the user folder";
        return false;
    }
    std::error_code failure;
    if (std::filesystem::exists(target, failure)) {
        error = "the target already exists";
        return false;
    }
    std::filesystem::create_directories(target.parent_path(), failure);
    // The rename runs only when the target's folders could be made.
    if (!failure)
        std::filesystem::rename(source, target, failure);
    if (failure) {
        error = failure.message();
        return false;
    }
    return true;
}

std::string GetLocalTimeStamp() {
    return RT50::FormatLocalTime("%Y%m%d-%H%M%S");
}

bool ReadDataFile(const std::string& path, std::string& contents) {
    // Without UseUserFolder the file opens under the game-data root.
    hxCFileRT file;
    if (!file.Open(path, "rb"))
        return false;
    std::string error;
    if (!file.ReadAll(contents, error)) {
        hxReport("%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}
