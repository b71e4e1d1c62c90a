/*
 * Keeps a key-value save file in memory and writes it back to disk. The constructor reads the file
 * through the platform layer, and ParseImage turns its image into the map. The image is a header
 * holding the text's length and checksum as little-endian 32-bit numbers, then "key=value" entries
 * each ended by a TAB, then zero padding. Setters mark the file dirty only on a real change. Save
 * rebuilds the image with BuildImage and hands it to the active writer, which SetWriter can
 * replace.
 */
#include "profile/hxCDataFile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/hxCFileRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPlatform.h"

namespace {
constexpr char kKeyValueSeparator = '=';
constexpr char kEntryTerminator = '\t';

// nullptr stands for WriteUserFileAtomic, both in Save and in what SetWriter returns.
hxCDataFile::Writer activeWriter = nullptr; // nullptr: WriteUserFileAtomic

uint32_t ReadLittleEndian32(const unsigned char* bytes) {
    // Bytes 0x10 0x00 0x00 0x00 read as 16.
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void AppendLittleEndian32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

uint32_t Checksum(const std::string& text) {
    return HashSeedText(text) ^ hxCDataFile::kChecksumMask;
}
} // namespace

hxCDataFile::Writer hxCDataFile::SetWriter(Writer writer) {
    // The writer in effect before is returned, with the default in place of nullptr, so passing
    // the result back restores it.
    Writer previous = activeWriter ? activeWriter : &WriteUserFileAtomic;
    activeWriter = writer;
    return previous;
}

hxCDataFile::hxCDataFile(const std::string& name) : name(name + kExtension) {
    // A missing file leaves the map empty, with status kMissing.
    if (!FileExists(this->name, true)) {
        loadStatus = kMissing;
        return;
    }
    int size = 0;
    char* buffer = nullptr;
    if (!ReadUserFile(this->name, size, buffer)) {
        loadStatus = kUnreadable;
        hxReport("%s: the save file could not be read\n", this->name.c_str());
        return;
    }
    // The buffer is released with delete[] on every path from here, including a failed parse.
    std::unique_ptr<char[]> owned(buffer);
    // A negative size is treated as 0, which then fails the header check.
    loadStatus = ParseImage(buffer, size > 0 ? static_cast<size_t>(size) : 0, values);
    if (loadStatus == kChecksumMismatch)
        hxReport("%s: the save file is damaged (its length or checksum does not match)\n",
                 this->name.c_str());
}

int hxCDataFile::ParseImage(const void* data, size_t size, Values& values) {
    values.clear();
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size < kHeaderBytes)
        return kChecksumMismatch;
    const uint32_t length = ReadLittleEndian32(bytes);
    const uint32_t storedChecksum = ReadLittleEndian32(bytes + 4);
    // size is at least kHeaderBytes here, so the subtraction cannot wrap.
    if (length > size - kHeaderBytes)
        return kChecksumMismatch;
    const std::string text(reinterpret_cast<const char*>(bytes + kHeaderBytes), length);
    if (Checksum(text) != storedChecksum)
        return kChecksumMismatch;

    // The text ends at its first zero byte, as it did when it was written.
    const size_t end = std::min(text.size(), std::strlen(text.c_str()));
    size_t position = 0;
    while (position < end) {
        const size_t equals = text.find(kKeyValueSeparator, position);
        // Parsing stops at the first entry without "=" or without its TAB. The entries before it
        // are kept and the file still counts as loaded.
        if (equals == std::string::npos || equals >= end)
            break;
        const size_t terminator = text.find(kEntryTerminator, equals + 1);
        if (terminator == std::string::npos || terminator >= end)
            break; // an entry without its TAB is dropped
        // A key already present keeps its first value.
        values.emplace(text.substr(position, equals - position),
                       text.substr(equals + 1, terminator - equals - 1));
        position = terminator + 1;
    }
    return kLoaded;
}

std::string hxCDataFile::BuildImage(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key;
        text += kKeyValueSeparator;
        text += value;
        text += kEntryTerminator;
    }
    // The padding adds at least one zero byte and rounds up to a multiple of 4. For example, 10
    // text bytes give 12 (two zeros), 11 give 12 (one zero) and 12 give 16 (four zeros).
    const size_t padded = (text.size() + 1 + 3) / 4 * 4;
    std::string image;
    image.reserve(kHeaderBytes + padded);
    AppendLittleEndian32(image, static_cast<uint32_t>(text.size()));
    AppendLittleEndian32(image, Checksum(text));
    image += text;
    image.append(padded - text.size(), '\0');
    return image;
}

std::string hxCDataFile::GetValue(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void hxCDataFile::SetValue(const std::string& key, const std::string& value) {
    if (key.find(kKeyValueSeparator) != std::string::npos || key.find('\0') != std::string::npos ||
        value.find(kEntryTerminator) != std::string::npos || value.find('\0') != std::string::npos) {
        hxReport("%s: refused to store key \"%s\": a key may not hold \"=\" and a value may not hold a TAB\n",
                 name.c_str(), key.c_str());
        return;
    }
    // Storing the value a key already holds changes nothing and leaves the file clean.
    auto [position, inserted] = values.try_emplace(key, value);
    if (!inserted) {
        if (position->second == value)
            return;
        position->second = value;
    }
    dirty = true;
}

int hxCDataFile::GetInt(const std::string& key) const {
    auto found = values.find(key);
    if (found == values.end())
        return 0;
    // Text that is not a number reads as 0. Values outside the int range are clamped, so
    // "3000000000" gives INT_MAX.
    const long long number = std::strtoll(found->second.c_str(), nullptr, 10);
    if (number > INT_MAX)
        return INT_MAX;
    if (number < INT_MIN)
        return INT_MIN;
    return static_cast<int>(number);
}

void hxCDataFile::SetInt(const std::string& key, int value) {
    SetValue(key, std::to_string(value));
}

bool hxCDataFile::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

void hxCDataFile::RemoveKey(const std::string& key) {
    if (values.erase(key) != 0)
        dirty = true;
}

void hxCDataFile::RemoveMatching(const std::string& text) {
    for (auto it = values.begin(); it != values.end();) {
        // Any key that contains the text as a substring is removed.
        if (it->first.find(text) != std::string::npos) {
            it = values.erase(it);
            dirty = true;
        } else {
            ++it;
        }
    }
}

void hxCDataFile::SetAllMatching(const std::string& text, const std::string& value) {
    for (auto& [key, stored] : values) {
        // Each change goes through SetValue, so a value that SetValue refuses changes no key. Keys
        // already holding the value are not touched.
        if (key.find(text) != std::string::npos && stored != value)
            SetValue(key, value);
    }
}

bool hxCDataFile::Save() {
    // A clean file counts as saved without being written.
    if (!dirty)
        return true;
    const std::string image = BuildImage(values);
    std::string error;
    Writer writer = activeWriter ? activeWriter : &WriteUserFileAtomic;
    if (!writer(name, image.data(), static_cast<int>(image.size()), flushOnSave, error)) {
        // The file stays dirty so that the next save tries again.
        hxReport("%s: the save file could not be written: %s\n", name.c_str(), error.c_str());
        return false;
    }
    // dirty is cleared only after the writer reports success.
    dirty = false;
    return true;
}
