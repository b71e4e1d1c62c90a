#pragma once
// The save text: the line-oriented text in which entities and components write their state. Writing appends
// at the end, every value ends with a line feed; reading takes from the front up to a delimiter and consumes
// the delimiter too. A reader never fails: a value missing at the end of the text reads as empty (and marks
// the text overrun), text without leading digits reads as 0.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class hxCSaveText {
  public:
    hxCSaveText() = default;
    explicit hxCSaveText(std::string text) : text(std::move(text)) {}

    // writing (appends at the end)
    void WriteLine(std::string_view value);
    void WriteInt(int32_t value);
    void WriteUnsigned(uint32_t value);
    void WriteBool(bool value);                    // "1\n" or "0\n"
    void WritePair(int32_t first, int32_t second); // "first,second\n"

    // reading (takes from the front)
    // The text up to the first delimiter, which is consumed as well; the whole rest when there is none.
    std::string_view TakeUpTo(char delimiter);
    std::string_view TakeLine() { return TakeUpTo('\n'); }
    // The text up to the first occurrence of terminator (consumed too); the whole rest when there is none.
    std::string_view TakeRecord(std::string_view terminator);
    int32_t ReadInt(char delimiter = '\n');
    uint32_t ReadUnsigned(char delimiter = '\n');
    bool ReadBool(); // true only when the line's integer value is 1

    // state
    bool IsEmpty() const { return readPosition >= text.size(); }
    // Whether a read found nothing left to take: the text ended before its reader was done.
    bool WasOverrun() const { return overrun; }
    std::string_view GetRemaining() const;
    // The whole text, read or not.
    const std::string& GetText() const { return text; }

    // conversions shared with the scene-file readers
    // Optional blanks, an optional sign and the leading decimal digits; 0 without digits; saturates at the
    // 32-bit limits.
    static int32_t ParseInt(std::string_view text, bool* isNumber = nullptr);
    static uint32_t ParseUnsigned(std::string_view text);

  private:
    std::string text;        // the whole text; reading only advances readPosition
    size_t readPosition = 0; // bytes of text already taken
    bool overrun = false;    // a read found the text used up
};
