/*
 * Keeps what a scene's story still owes as a sorted key-to-value map that never holds an empty
 * value, so an absent key and an empty value read alike. The conversation helpers pack character,
 * message number and name into one space-separated value. Save writes each entry as a prefixed key
 * line and a value line, and LoadEntry takes such pairs back one at a time.
 */
#include "entity/hxCPendingStory.h"

#include <cstring>

#include "entity/hxCSaveText.h"

void hxCPendingStory::Set(const std::string& key, const std::string& value) {
    // Erasing instead of storing an empty string keeps IsEmpty true exactly when nothing is owed.
    if (value.empty())
        entries.erase(key);
    else
        entries[key] = value;
}

std::string hxCPendingStory::Get(const std::string& key) const {
    auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second;
}

void hxCPendingStory::SetConversation(const Conversation& conversation) {
    // A conversation with no name or a message below 1 is stored as nothing owed, clearing any
    // earlier one.
    if (conversation.name.empty() || conversation.message < 1) {
        Set(kConversation, std::string());
        return;
    }
    // Example: character 2, message 5, name "intro" gives "2 5 intro"; the name goes last so it
    // may itself contain spaces.
    Set(kConversation, std::to_string(conversation.character) + " " + std::to_string(conversation.message) +
                           " " + conversation.name);
}

hxCPendingStory::Conversation hxCPendingStory::GetConversation() const {
    Conversation conversation;
    const std::string value = Get(kConversation);
    const size_t first = value.find(' ');
    const size_t second = first == std::string::npos ? std::string::npos : value.find(' ', first + 1);
    // Fewer than two spaces, including a missing entry, give the default: empty name, character 1,
    // message 0.
    if (second == std::string::npos)
        return conversation;
    conversation.character = hxCSaveText::ParseInt(std::string_view(value).substr(0, first));
    conversation.message =
        hxCSaveText::ParseInt(std::string_view(value).substr(first + 1, second - first - 1));
    conversation.name = value.substr(second + 1);
    // A message read as below 1 means nothing owed, matching SetConversation's rule.
    if (conversation.message < 1)
        conversation.name.clear();
    return conversation;
}

void hxCPendingStory::Save(hxCSaveText& text) const {
    for (const auto& [key, value] : entries) {
        text.WriteLine(kSavePrefix + key);
        text.WriteLine(value);
    }
}

bool hxCPendingStory::LoadEntry(const std::string& savedKey, const std::string& value) {
    const size_t prefixLength = std::strlen(kSavePrefix);
    // Example: "story.movie" gives key "movie"; any other key line is left for other readers.
    if (savedKey.compare(0, prefixLength, kSavePrefix) != 0)
        return false;
    // An empty saved value removes the entry rather than storing it.
    Set(savedKey.substr(prefixLength), value);
    return true;
}
