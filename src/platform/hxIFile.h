#pragma once
// One open file, read or written as a whole, in the game data ("assets/") or, after UseUserFolder, in the
// per-user folder ("user:").

#include <string>
#include <vector>

class hxIFile {
  public:
    virtual std::string ReadText() { return std::string(); }
    virtual void Read(void* buffer, int count) {}
    virtual void WriteText(const std::string& text) {}
    virtual void Reserved3(int) {}
    virtual void Write(const void* buffer, int count) {}
    virtual int GetSize() { return 0; }
    virtual bool Open(const std::string& path, const std::string& mode) { return false; }
    virtual void Close() {}
    virtual void UseUserFolder() { userFolder = true; }
    // Reads every line of the file at path (opened unchanged, no root prefix) into the line list.
    virtual void ReadLines(const std::string& path);
    virtual ~hxIFile() = default;

  protected:
    bool userFolder = false;        // paths resolve in the user folder
    std::vector<std::string> lines; // filled by ReadLines
    size_t currentLine = 0;         // position in lines
};
