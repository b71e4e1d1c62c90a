#pragma once
// A key/value save file in the per-user folder ("<name>.dat"): the global values file, or one player's file.
//
// File format (integers 32-bit little-endian):
//   offset 0  L         length in bytes of the text, without its terminating zero
//   offset 4  checksum  HashSeedText over the L text bytes, XOR kChecksumMask
//   offset 8  the text, a zero byte, then zero bytes up to P = L + 1 rounded up to a multiple of 4
// The text is every entry in key order, each written as key, "=", value and one TAB. The file is 8 + P
// bytes. Keys never contain "=" or a zero byte; values never contain a TAB or a zero byte.
//
// Saving is atomic: the new image goes to a temporary file beside the old one, is flushed to disk and
// renamed over it, so a crash leaves either the old or the new file. A failed write leaves the file dirty
// (the next save tries again) and prints a diagnostic naming the file and the error.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class hxCDataFile {
  public:
    // format constants (a stored file relies on them; never change them)
    static constexpr uint32_t kChecksumMask = 0x46574431u; // XORed into the stored checksum
    static constexpr size_t kHeaderBytes = 8;              // length and checksum
    static constexpr const char* kExtension = ".dat";

    // load statuses
    enum LoadStatus : int {
        kLoaded = 0,           // the file was read and its checksum matched
        kMissing = 1,          // no such file (a first run, a new player)
        kUnreadable = 2,       // the file exists but could not be read
        kChecksumMismatch = 3, // the file is damaged: checksum or length wrong; the values stay empty
    };

    using Values = std::map<std::string, std::string>;

    // How a file image reaches the disk: the default is WriteUserFileAtomic. A test replaces it to simulate
    // a failure between writing the temporary file and the rename. Returns the previous writer; nullptr
    // restores the default.
    using Writer = bool (*)(const std::string& path, const void* data, int size, bool flush,
                            std::string& error);
    static Writer SetWriter(Writer writer);

    // Loads "<name>.dat" from the user folder.
    explicit hxCDataFile(const std::string& name);
    virtual ~hxCDataFile() = default;

    // the format
    // Reads a file image into values (emptied first); returns the load status (kLoaded or
    // kChecksumMismatch). Works on any byte buffer, however short or malformed.
    static int ParseImage(const void* data, size_t size, Values& values);
    // The file image of values.
    static std::string BuildImage(const Values& values);

    // values
    std::string GetValue(const std::string& key) const; // empty when missing
    // Inserts or replaces the value and marks the file dirty; an equal value changes nothing. A key with "="
    // or a zero byte, or a value with a TAB or a zero byte, would not load back: it is refused with a
    // diagnostic and nothing changes.
    void SetValue(const std::string& key, const std::string& value);
    int GetInt(const std::string& key) const; // decimal, leading blanks skipped; 0 when missing or no number
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void RemoveKey(const std::string& key);       // marks dirty when it existed
    void RemoveMatching(const std::string& text); // erases every key containing text
    void SetAllMatching(const std::string& text, const std::string& value); // every key containing text
    const Values& GetValues() const { return values; }

    // saving
    // Writes the file when it is dirty; true when nothing needed writing or the write succeeded.
    bool Save();
    bool IsDirty() const { return dirty; }
    void SetFlushOnSave(bool flush) { flushOnSave = flush; }

    // identity and load result
    const std::string& GetName() const { return name; } // with ".dat"
    int GetLoadStatus() const { return loadStatus; }

  private:
    std::string name;          // the file name in the user folder, with ".dat"
    Values values;             // keys in ascending byte order
    bool dirty = false;        // changed since loading or the last successful save
    int loadStatus = kMissing; // LoadStatus of the construction
    bool flushOnSave = true;   // a save waits until the data is on the disk
};
