#pragma once
// Reads layout text into tokens. Works on a byte buffer; included files are fetched through a reader
// function, so the tokeniser itself never touches the file system.
//
// The format, byte by byte: blanks are every byte <= 0x20 and every byte >= 0x80; "=" separates a key from
// its value; everything else is a word character. A "#" that follows a blank starts a comment to the end of
// the line. An entry is a key (word characters up to a blank, "=" or a double quote) with an optional value:
// after "=", or when the next character is a double quote or a digit. A value is a quoted run (line breaks
// allowed) or the run of non-blank characters. A present but empty value is carried as kEmptyValue.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/hxCAttributeSet.h"

// One entry of a layout file.
struct hxSLayoutToken {
    std::string key;
    std::string value; // empty: no value; kEmptyValue: the value ""
    int file = 0;      // index into the tokeniser's file names
    int line = 1;      // line of the key, counted from 1

    bool HasValue() const { return !value.empty(); }
    // The value as an attribute stores it (the empty-value marker becomes the empty string).
    std::string StoredValue() const;
};

class hxCLayoutTokeniser {
  public:
    // Marks a value written as "" until it is stored.
    static constexpr char kEmptyValue = 0x07;
    // Includes nested deeper than this are refused.
    static constexpr int kMaxIncludeDepth = 16;
    // At most this many included files are read for one layout (includes that fan out grow exponentially).
    static constexpr int kMaxIncludedFiles = 100;

    // Reads a game-data file whole; false when it cannot be opened.
    using FileReader = std::function<bool(const std::string& path, std::string& contents)>;
    // Turns an included file's name into the name actually read (the wide-screen variant).
    using NameResolver = std::function<std::string(const std::string& path)>;

    hxCLayoutTokeniser(FileReader reader, NameResolver resolver);

    // Tokenises a buffer that came from fileName (used in diagnostics and for nothing else), appending to
    // the token list and the style table; include is followed through the reader.
    void Tokenise(const char* data, size_t size, const std::string& fileName);

    const std::vector<hxSLayoutToken>& GetTokens() const { return tokens; }
    const std::map<std::string, hxCAttributeSet>& GetStyles() const { return styles; }
    // The entries of the kept style definitions, each with the file and line it is written on.
    const std::vector<hxSLayoutToken>& GetStyleTokens() const { return styleTokens; }
    const std::string& GetFileName(int file) const { return fileNames[static_cast<size_t>(file)]; }
    // Every file read, the top one first, then the included ones in the order read.
    const std::vector<std::string>& GetFileNames() const { return fileNames; }

    // "file:line" of a token, for diagnostics.
    std::string Where(const hxSLayoutToken& token) const;

    // Command words handled while tokenising.
    static const char* const kInclude;
    static const char* const kStyleDefine;

  private:
    // One buffer being read.
    struct Cursor {
        const char* data;
        size_t size;
        size_t at;
        int line;
        int file;
    };

    void TokeniseBuffer(const char* data, size_t size, const std::string& fileName, int depth);
    bool ReadEntry(Cursor& cursor, hxSLayoutToken& entry);
    void SkipBlanksAndComments(Cursor& cursor);
    std::string ReadValue(Cursor& cursor);
    void ReadStyle(Cursor& cursor, const hxSLayoutToken& command);
    void Include(const hxSLayoutToken& command, int depth);

    FileReader reader;
    NameResolver resolver;
    std::vector<hxSLayoutToken> tokens;            // in file order, includes at their point
    std::map<std::string, hxCAttributeSet> styles; // by style name; the first definition wins
    std::vector<hxSLayoutToken> styleTokens;       // the entries of the kept definitions, in file order
    std::vector<std::string> fileNames;            // every file read, the top one first
    std::vector<std::string> includeChain;         // files being read now, outermost first
    int includedFiles = 0;                         // included files read so far
};
