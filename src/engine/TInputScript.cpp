/*
 * Parses a line-oriented script into a multimap from frame number to events. Each line holds a
 * frame, an event kind given by name or number, and the numbers that kind takes. A word starting
 * with '#' ends the line. Malformed lines are reported with the name and line number and skipped
 * while loading goes on. A char line with quoted text spreads its bytes over consecutive frames.
 * GetEventsForFrame returns one frame's events in the order they were loaded.
 */
#include "engine/TInputScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/TEngineInternal.h"
#include "engine/TGamepad.h"

namespace RT50 {

namespace {
// How many numbers follow a kind: none, two (x, y) or one (value).
enum class TFields { None, Point, Value };

struct TKindName {
    const char* name;
    int kind;
    TFields fields;
};

// Event kinds by number or name, and the fields that follow them on a line.
constexpr TKindName kKinds[] = {
    {"close", kEventCloseRequest, TFields::None},     {"leftdown", kEventLeftDown, TFields::Point},
    {"rightdown", kEventRightDown, TFields::Point},   {"leftup", kEventLeftUp, TFields::Point},
    {"move", kEventPointerMove, TFields::Point},      {"leave", kEventPointerLeave, TFields::Point},
    {"rightup", kEventRightUp, TFields::Point},       {"keydown", kEventKeyDown, TFields::Value},
    {"keyup", kEventKeyUp, TFields::Value},           {"char", kEventCharacter, TFields::Value},
    {"middledown", kEventMiddleDown, TFields::Point}, {"middleup", kEventMiddleUp, TFields::Point},
    {"wheel", kEventWheel, TFields::Value},
    // A virtual pad: plugged in, pulled out, a button (number or name) pressed and released, the left stick.
    {"padattach", kScriptPadAttach, TFields::None},   {"paddetach", kScriptPadDetach, TFields::None},
    {"paddown", kScriptPadButtonDown, TFields::Value}, {"padup", kScriptPadButtonUp, TFields::Value},
    {"padstick", kScriptPadStick, TFields::Point},
};

// Accepts only text that strtoll consumes entirely: empty text and trailing characters fail, so
// "12" passes and "12px" fails.
bool ParseNumber(const std::string& text, long long& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end && *end == 0;
}

// A word that parses as a number is matched against the kind values, otherwise against the names;
// "100" finds padattach. The first match in the table wins.
const TKindName* FindKind(const std::string& word) {
    long long number = 0;
    bool numeric = ParseNumber(word, number);
    for (const TKindName& kind : kKinds) {
        if (numeric ? kind.kind == number : word == kind.name)
            return &kind;
    }
    return nullptr;
}
} // namespace

int TInputScript::LoadText(const std::string& text, const std::string& name) {
    int malformed = 0;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Strips a CRLF line ending so that the last word still parses.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string frameWord, kindWord;
        // Blank lines and lines whose first word starts with '#' are skipped without counting as
        // malformed.
        if (!(words >> frameWord) || frameWord[0] == '#')
            continue;
        auto report = [&](const std::string& what) {
            Internal::Report(name + ":" + std::to_string(lineNumber) + ": " + what);
            ++malformed;
        };
        long long frame = 0;
        if (!ParseNumber(frameWord, frame) || frame < 0) {
            report("the frame number \"" + frameWord + "\" is not a whole number");
            continue;
        }
        // No kind name in the table is empty, so a line holding only a frame number is reported as
        // an unknown kind.
        words >> kindWord;
        const TKindName* kind = FindKind(kindWord);
        if (!kind) {
            report("unknown event kind \"" + kindWord + "\"");
            continue;
        }
        // char "text": one character event per byte, one per frame from the given frame on.
        if (kind->kind == kEventCharacter) {
            // Only the quoted form takes this path; a char line without quotes falls through and
            // takes one numeric value, as keydown does. The last quote on the line closes the
            // text, so a line ending in "a"b" types a, ", b.
            size_t open = line.find('"');
            if (open != std::string::npos) {
                size_t close = line.rfind('"');
                if (close == open) {
                    report("the text has no closing quote");
                    continue;
                }
                std::string typed = line.substr(open + 1, close - open - 1);
                for (size_t i = 0; i < typed.size(); ++i) {
                    // Each byte goes out as its unsigned value, so UTF-8 text becomes several
                    // events; "hi" at frame 10 gives h at frame 10 and i at frame 11.
                    TEvent event{kEventCharacter, static_cast<unsigned char>(typed[i]), 0, 0};
                    events.emplace(static_cast<uint64_t>(frame) + i, event);
                }
                continue;
            }
        }
        std::vector<long long> numbers;
        std::string word;
        bool bad = false;
        // Numbers stop at a word beginning with '#', so a trailing comment is allowed.
        while (words >> word && word[0] != '#') {
            long long number = 0;
            // Pad button events also take a button name: "5 paddown b" gives value 1.
            const bool padButton = kind->kind == kScriptPadButtonDown || kind->kind == kScriptPadButtonUp;
            if (padButton && FindPadButton(word) >= 0)
                number = FindPadButton(word);
            else if (!ParseNumber(word, number)) {
                report("\"" + word + "\" is not a whole number");
                bad = true;
                break;
            }
            numbers.push_back(number);
        }
        if (bad)
            continue;
        // Too few or too many numbers reject the line: "3 move 10" has one of the two numbers a
        // point needs.
        size_t wanted = kind->fields == TFields::Point ? 2 : kind->fields == TFields::Value ? 1 : 0;
        if (numbers.size() != wanted) {
            report("event kind " + std::to_string(kind->kind) + " takes " + std::to_string(wanted) +
                   " numbers");
            continue;
        }
        TEvent event{kind->kind, 0, 0, 0};
        if (kind->fields == TFields::Point) {
            event.x = static_cast<int>(numbers[0]);
            event.y = static_cast<int>(numbers[1]);
        } else if (kind->fields == TFields::Value) {
            event.value = static_cast<int>(numbers[0]);
        }
        // A multimap keeps equal keys in insertion order, which is what keeps a frame's events in
        // script order.
        events.emplace(static_cast<uint64_t>(frame), event);
    }
    return malformed;
}

// The malformed count is discarded, so a readable file returns true even when every line was
// reported.
bool TInputScript::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Internal::Report("input script: cannot read " + path);
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    LoadText(text.str(), path);
    return true;
}

std::vector<TEvent> TInputScript::GetEventsForFrame(uint64_t frame) const {
    std::vector<TEvent> found;
    // A frame with no scripted events gives an empty vector.
    auto [first, last] = events.equal_range(frame);
    for (auto it = first; it != last; ++it)
        found.push_back(it->second);
    return found;
}

} // namespace RT50
