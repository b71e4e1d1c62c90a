#pragma once
// File access in two roots: "assets/" is the game's data folder and "user:" the per-user folder.
// Paths are relative with forward slashes; a path that is absolute or climbs out of its root with ".." is
// refused with a diagnostic and never opened, and so is one that a symbolic link leads outside its root.
// A plain relative path resolves against the data folder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RT50 {

class TFile {
  public:
    enum class Mode { Read, Write };
    TFile();
    ~TFile();
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;

    bool Open(const std::string& path, Mode mode);
    void Close();
    bool IsOpen() const;
    int64_t GetSize() const;
    // Reads up to count bytes; returns the number read.
    int64_t Read(void* buffer, int64_t count);
    // Writes count bytes; returns false on a short write.
    bool Write(const void* buffer, int64_t count);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The file-system path of an engine path, or the empty string when the path is refused.
std::string ResolvePath(const std::string& path);
// Whether an engine path names the user folder ("user:...").
bool IsUserPath(const std::string& path);

bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);

// Every file below folder, recursively, as engine paths beginning with folder, in a stable order.
std::vector<std::string> EnumerateFiles(const std::string& folder);

// The first file of the user folder whose name matches name ('*' and '?' wildcards; a leading "user:" is
// ignored), as "user:"+relative path; empty when there is none.
std::string FindUserFile(const std::string& name);

// Writes a whole file so that a crash leaves either the old or the new contents: the data goes to a
// temporary file in the same folder, is flushed to disk when flush is set, and replaces the old file by a
// rename. On failure the old file is untouched, error describes the failure and false is returned.
bool WriteFileAtomic(const std::string& path, const void* data, int64_t size, bool flush, std::string& error);
// Whether a file name is one of WriteFileAtomic's temporary files: the target's name, ".tmp-" and six
// letters or digits. A temporary file outlives its write only when the process was killed during it.
bool IsAtomicWriteLeftover(const std::string& fileName);

// The data folder and the user folder on disk (set from the options by Run; tests may set them).
void SetDataFolder(const std::string& folder);
void SetUserFolder(const std::string& folder);
const std::string& GetDataFolder();
const std::string& GetUserFolder();

} // namespace RT50
