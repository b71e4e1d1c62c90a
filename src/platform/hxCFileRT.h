#pragma once
// The file on the engine runtime, and the free functions over it that the framework uses for user files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hxIFile.h"

namespace RT50 {
class TFile;
}

class hxCFileRT : public hxIFile {
  public:
    hxCFileRT();
    ~hxCFileRT() override;

    std::string ReadText() override;
    void Read(void* buffer, int count) override;
    void WriteText(const std::string& text) override;
    void Write(const void* buffer, int count) override;
    int GetSize() override;
    // mode is "rb" or "wb"; the path is prefixed with "user:" or "assets/".
    bool Open(const std::string& path, const std::string& mode) override;
    void Close() override;

    // The largest file the int sizes of the file interface can describe (2 GiB - 1 bytes).
    static constexpr int64_t kMaxFileBytes = 0x7FFFFFFF;
    // Reads the whole open file into contents. False, with error saying why and contents empty, when the
    // file is larger than kMaxFileBytes or fewer bytes could be read than its size.
    bool ReadAll(std::string& contents, std::string& error);

  private:
    std::unique_ptr<RT50::TFile> file; // the engine's file object
    std::string path;                  // as given to Open, for diagnostics
};

std::shared_ptr<hxIFile> NewFile();
// Reads a whole user file into a new buffer (the caller releases it with delete[]); false, with nothing
// allocated, when the file cannot be opened, is larger than 2 GiB or cannot be read whole (a diagnostic line
// names the file).
bool ReadUserFile(const std::string& path, int& size, char*& buffer);
bool WriteUserFile(const std::string& path, const void* buffer, int size);
bool FileExists(const std::string& path, bool inUserFolder);
bool DeleteUserFile(const std::string& name);
std::string FindUserFile(const std::string& name);
// Writes a whole user file so that a crash leaves either the old or the new contents: a temporary file in the
// same folder, flushed to disk when flush is set, then renamed over the old file. On failure the old file is
// untouched, error describes what went wrong and false is returned.
bool WriteUserFileAtomic(const std::string& path, const void* buffer, int size, bool flush,
                         std::string& error);
// The names of the files lying directly in the user folder (sub-folders and their files are not listed),
// in byte order.
std::vector<std::string> ListUserFiles();
// Deletes the temporary files that atomic writes of files named "*<extension>" left in the user folder when
// the process was killed during them (and nothing else), each reported; answers how many went.
int RemoveUserWriteLeftovers(const std::string& extension);
// Moves a user file to another path in the user folder, creating the target's folder when needed. The
// target must not exist yet. False, with error set, when the move fails; the file then stays where it was.
bool MoveUserFile(const std::string& from, const std::string& to, std::string& error);
// The local date and time as "YYYYMMDD-HHMMSS", for naming user files and folders.
std::string GetLocalTimeStamp();
// Reads a whole game-data file; false when it cannot be opened or read whole (with a diagnostic line).
bool ReadDataFile(const std::string& path, std::string& contents);
