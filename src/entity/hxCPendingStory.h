#pragma once
// What the story of a scene still owes the player when its state is saved: an intro movie not yet seen to
// its end, the act's opening conversation not yet begun, a conversation left after some of its lines, a
// round end not yet finished, a title's own game (the skill game) not yet awarded. It is saved with the
// scene's state and played back, once, when the scene is restored; a scene saved with nothing owed has no
// entries, so states written before it existed read as owing nothing.

#include <map>
#include <string>

class hxCSaveText;

class hxCPendingStory {
  public:
    // The entries' keys (each a single line of save text after the prefix).
    static constexpr const char* kMovie = "movie";               // the intro movie's path
    static constexpr const char* kOpening = "opening";           // "1": the opening conversation is owed
    static constexpr const char* kConversation = "conversation"; // "<character> <message> <name>"
    static constexpr const char* kRoundEnd = "roundEnd";         // the round-end state to go on from
    // In the save text every entry is a key line "story.<key>" and a value line among the level variables.
    static constexpr const char* kSavePrefix = "story.";

    // An empty value removes the entry.
    void Set(const std::string& key, const std::string& value);
    // The entry's value, empty when nothing of that kind is owed.
    std::string Get(const std::string& key) const;
    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    // A conversation left open: the line on show when the scene was left (its speaker and message number).
    struct Conversation {
        std::string name; // empty when none is owed
        int character = 1;
        int message = 0;
    };
    void SetConversation(const Conversation& conversation);
    Conversation GetConversation() const;

    // Writes every entry as a key line and a value line.
    void Save(hxCSaveText& text) const;
    // Takes a saved key line and its value; false when the key is not one of the story's.
    bool LoadEntry(const std::string& savedKey, const std::string& value);

  private:
    std::map<std::string, std::string> entries; // key -> value, only what is owed
};
