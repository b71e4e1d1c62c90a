#pragma once
// The map from key to value that a layout block gives a window or element; it also holds the application
// settings and scene parameter tables. Keys are unique and compared exactly.

#include <cstdint>
#include <map>
#include <string>

class hxCAttributeSet {
  public:
    // Inserts or overwrites.
    void Set(const std::string& key, const std::string& value);
    // Inserts only when the key is absent (the settings text keeps the first definition).
    void SetIfAbsent(const std::string& key, const std::string& value);
    // Sets every entry of the other set, overwriting.
    void Merge(const hxCAttributeSet& other);

    bool Has(const std::string& key) const;
    // The value, or the given default (empty) when absent.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // The value read as a signed 32-bit integer (optional white space, sign and decimal digits, stopping at
    // the first other character: "12px" gives 12, "3.7" gives 3), or the default when absent.
    int32_t GetInt(const std::string& key, int32_t fallback) const;
    // GetInt bounded to ±kMaxCoordinate: positions, offsets and sizes in screen pixels, which are added to
    // each other and scaled, so a layout's 2147483647 cannot overflow them.
    int32_t GetCoordinate(const std::string& key, int32_t fallback) const;
    static constexpr int32_t kMaxCoordinate = 100000;

    // The integer conversion on its own; isNumber tells whether any digit was read.
    static int32_t ToInt(const std::string& text, bool* isNumber = nullptr);

    const std::map<std::string, std::string>& GetEntries() const { return entries; }
    bool IsEmpty() const { return entries.empty(); }

  private:
    std::map<std::string, std::string> entries;
};
