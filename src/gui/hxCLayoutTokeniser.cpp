/*
 * Reads layout text from a byte buffer into a flat token list, a style table and a list of file
 * names, following includes through the reader. TokeniseBuffer drives the loop: ReadEntry skips
 * blanks and comments, reads a key and maybe a value through ReadValue. Include recurses into
 * TokeniseBuffer for the fetched file, so included tokens land at the point of the include.
 * ReadStyle consumes a styleDefine block from the same cursor, so its entries never enter the
 * token list. The include chain, file count and file names are shared across that recursion.
 */
#include "gui/hxCLayoutTokeniser.h"
#include "platform/hxDiagnostics.h"

#include <algorithm>
#include <cstdio>

const char* const hxCLayoutTokeniser::kInclude = "include";
const char* const hxCLayoutTokeniser::kStyleDefine = "styleDefine";

namespace {

// Bytes are compared as signed values: everything up to space and everything from 0x80 up is blank.
bool IsBlank(char c) {
    // Through the signed cast, a byte such as 0xA0 becomes -96 and so counts as blank.
    return static_cast<signed char>(c) <= 0x20;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Only a value that is exactly the one marker byte is changed; a longer value keeps its bytes as
// read.
std::string hxSLayoutToken::StoredValue() const {
    if (value.size() == 1 && value[0] == hxCLayoutTokeniser::kEmptyValue)
        return std::string();
    return value;
}

hxCLayoutTokeniser::hxCLayoutTokeniser(FileReader reader, NameResolver resolver)
    : reader(std::move(reader)), resolver(std::move(resolver)) {}

// Each call appends to what earlier calls produced; the top file is read at include depth 0.
void hxCLayoutTokeniser::Tokenise(const char* data, size_t size, const std::string& fileName) {
    TokeniseBuffer(data, size, fileName, 0);
}

std::string hxCLayoutTokeniser::Where(const hxSLayoutToken& token) const {
    return GetFileName(token.file) + ":" + std::to_string(token.line);
}

void hxCLayoutTokeniser::SkipBlanksAndComments(Cursor& cursor) {
    while (cursor.at < cursor.size) {
        char c = cursor.data[cursor.at];
        if (IsBlank(c)) {
            if (c == '\n')
                ++cursor.line;
            ++cursor.at;
        } else if (c == '#' && cursor.at > 0 && IsBlank(cursor.data[cursor.at - 1])) {
            while (cursor.at < cursor.size && cursor.data[cursor.at] != '\n')
                ++cursor.at;
        } else {
            return;
        }
    }
}

std::string hxCLayoutTokeniser::ReadValue(Cursor& cursor) {
    SkipBlanksAndComments(cursor);
    std::string value;
    // A quoted value has no escape; one with no closing quote takes the rest of the buffer.
    if (cursor.at < cursor.size && cursor.data[cursor.at] == '"') {
        ++cursor.at;
        while (cursor.at < cursor.size && cursor.data[cursor.at] != '"') {
            if (cursor.data[cursor.at] == '\n')
                ++cursor.line;
            value += cursor.data[cursor.at++];
        }
        if (cursor.at < cursor.size)
            ++cursor.at; // the closing quote
    } else {
        // An unquoted value may contain "=" and double quotes; only a blank ends it.
        while (cursor.at < cursor.size && !IsBlank(cursor.data[cursor.at]))
            value += cursor.data[cursor.at++];
        if (cursor.at < cursor.size) {
            // The blank that ends the value is consumed.
            if (cursor.data[cursor.at] == '\n')
                ++cursor.line;
            ++cursor.at;
        }
    }
    // The marker lets HasValue tell key= or key "" apart from a key with no value.
    if (value.empty())
        value.assign(1, kEmptyValue);
    return value;
}

// False only at the end of the buffer. The key is empty when the entry starts with "=" or a double
// quote.
bool hxCLayoutTokeniser::ReadEntry(Cursor& cursor, hxSLayoutToken& entry) {
    SkipBlanksAndComments(cursor);
    if (cursor.at >= cursor.size)
        return false;
    // The entry is reused across calls, so it is reset before being filled.
    entry = hxSLayoutToken();
    entry.file = cursor.file;
    entry.line = cursor.line;
    while (cursor.at < cursor.size) {
        char c = cursor.data[cursor.at];
        // A double quote ends the key too, so a quoted value may follow its key without a blank.
        if (IsBlank(c) || c == '=' || c == '"')
            break;
        entry.key += c;
        ++cursor.at;
    }
    SkipBlanksAndComments(cursor);
    if (cursor.at < cursor.size) {
        char c = cursor.data[cursor.at];
        if (c == '=') {
            ++cursor.at;
            entry.value = ReadValue(cursor);
        } else if (c == '"' || IsDigit(c)) {
            entry.value = ReadValue(cursor);
        }
    }
    return true;
}

// Entries are read until "}"; "{" and empty keys are skipped, and include or styleDefine inside a
// style are stored as plain attributes, not followed. A repeated name is still read, so its block
// is consumed, but discarded.
void hxCLayoutTokeniser::ReadStyle(Cursor& cursor, const hxSLayoutToken& command) {
    std::string name = command.StoredValue();
    bool keep = styles.find(name) == styles.end();
    hxCAttributeSet style;
    hxSLayoutToken entry;
    bool closed = false;
    while (ReadEntry(cursor, entry)) {
        if (entry.key == "}") {
            closed = true;
            break;
        }
        if (entry.key.empty() || entry.key == "{")
            continue;
        style.Set(entry.key, entry.StoredValue());
        if (keep)
            styleTokens.push_back(entry);
    }
    if (!closed)
        hxReport("Layout %s: style \"%s\" has no closing }\n", Where(command).c_str(), name.c_str());
    if (keep)
        styles.emplace(name, std::move(style));
}

void hxCLayoutTokeniser::Include(const hxSLayoutToken& command, int depth) {
    // The cycle check and the reader both use the resolved name.
    std::string path = resolver ? resolver(command.StoredValue()) : command.StoredValue();
    if (std::find(includeChain.begin(), includeChain.end(), path) != includeChain.end()) {
        hxReport("Layout %s: include \"%s\" includes itself; not read again\n", Where(command).c_str(),
                 path.c_str());
        return;
    }
    // The top file is depth 0, so includes nest at most 16 files below it; only files actually
    // read count towards the 100.
    if (depth >= kMaxIncludeDepth || includedFiles >= kMaxIncludedFiles) {
        hxReport("Layout %s: include \"%s\" not read: includes nest deeper than %d files or number more than "
                 "%d\n",
                 Where(command).c_str(), path.c_str(), kMaxIncludeDepth, kMaxIncludedFiles);
        return;
    }
    std::string contents;
    if (!reader || !reader(path, contents)) {
        hxReport("Layout %s: include \"%s\" cannot be opened\n", Where(command).c_str(), path.c_str());
        return;
    }
    ++includedFiles;
    TokeniseBuffer(contents.data(), contents.size(), path, depth + 1);
}

void hxCLayoutTokeniser::TokeniseBuffer(const char* data, size_t size, const std::string& fileName,
                                        int depth) {
    // The file index is the count before the push, so a file included twice gets two indexes.
    Cursor cursor{data, size, 0, 1, static_cast<int>(fileNames.size())};
    fileNames.push_back(fileName);
    includeChain.push_back(fileName);
    hxSLayoutToken entry;
    while (ReadEntry(cursor, entry)) {
        // include and styleDefine act as commands only with a value; a bare include stays a token.
        // Entries with an empty key are dropped.
        if (entry.HasValue() && entry.key == kInclude)
            Include(entry, depth);
        else if (entry.HasValue() && entry.key == kStyleDefine)
            ReadStyle(cursor, entry);
        else if (!entry.key.empty())
            tokens.push_back(std::move(entry));
    }
    // Popping allows the same file to be included again by a sibling; only a file including itself
    // through the chain is refused.
    includeChain.pop_back();
}
