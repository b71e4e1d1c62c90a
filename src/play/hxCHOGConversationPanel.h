#pragma once
// The conversation panel ("hxCHOGConversationPanel", window "ConversationPanel"): the characters of the
// story speak their lines one after another. A conversation named N has its lines under the string-table
// keys "<N>c<character>m<message>" for characters 1 to 25 and messages 1, 2, 3, ...; each message number
// is spoken by one character, found by searching forward from the one who spoke last, and the first
// message number nobody has ends the conversation. A line shows its text in "ConvTxt", its speaker's
// portrait in "MugShot" (and animation in "MugShotAnim", when the layout has one) and plays its voice
// "audio/speech/<N>c<character>m<message>.ogg" (a French copy "..._fr.ogg" while French is chosen).
// While the panel is open the game level stands still.

#include <cstdint>
#include <functional>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCEntityManager;

class hxCHOGConversationPanel : public hxIHOGMenu {
  public:
    static hxIHOGMenu* Create() { return new hxCHOGConversationPanel(); }
    // Pauses the game level; the destructor lets it run again.
    hxCHOGConversationPanel();
    ~hxCHOGConversationPanel() override;

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // The next line: the voice of the last one stops; the next message number's speaker is found; its text,
    // portrait and voice are shown and played. With no speaker the panel closes.
    void ShowNextLine();
    const std::string& GetConversationName() const { return conversationName; }
    int GetCharacter() const { return character; }
    int GetMessage() const { return message; }

    struct fncConversationNextAction : fncButtonAction {
        void Invoke() override;
    };

    // names and paths
    static std::string LineKey(const std::string& name, int character, int message);
    static std::string VoicePath(const std::string& name, int character, int message);
    static std::string PortraitPath(int character);
    static std::string AnimationPath(int character);

    // The text of a key, empty when the table has none.
    using TextLookup = std::function<std::string(const std::string& key)>;
    // The character who speaks message of the conversation: current first, then the ones after it (after 25
    // comes 1) until the search is back at current; 0 when nobody has the message.
    static int FindSpeaker(const TextLookup& lookup, const std::string& name, int current, int message);
    // True when some character has a text for message 1.
    static bool ConversationExists(const TextLookup& lookup, const std::string& name);
    static bool ConversationExists(const std::string& name);
    // Opens the panel modally under the root window and shows the first line; false when the layout makes
    // no conversation panel.
    static bool StartConversation(const std::string& name);

    // The conversations of a scene: "<scene>-pre" at the start of an act (with "ACT<n>-" in front after act
    // 1), "<scene>" or else "<scene>-post" at its end, "chat-<item>" when an item is found.
    static std::string OpeningConversationName(const std::string& scenePath, uint32_t act);
    static std::string ClosingConversationName(const TextLookup& lookup, const std::string& scenePath,
                                               uint32_t act);
    // Starts the act's opening conversation while the manager's act intro is pending; it is then owed no
    // longer (a conversation left half-way is owed as such, from the line on show).
    static void OfferOpeningConversation(hxCEntityManager& manager);
    // Opens the panel on the given line of a conversation left before its end; false when the layout makes
    // no conversation panel or the line no longer exists.
    static bool ResumeConversation(const std::string& name, int character, int message);
    // The conversation on show and its line, when a panel is open and has not ended; empty name otherwise.
    static void FindOpenConversation(std::string& name, int& character, int& message);
    // Starts the act's closing conversation when the scene has one.
    static void OfferClosingConversation(const hxCEntityManager& manager);
    static bool HasClosingConversation(const hxCEntityManager& manager);
    // Starts "chat-" + the name after its first "-" when that conversation exists.
    static void OfferItemConversation(const std::string& entityName);

    static constexpr const char* kClassName = "hxCHOGConversationPanel";
    static constexpr const char* kWindowName = "ConversationPanel";
    static constexpr const char* kLayout = "gui/layouts/game/conversation.txt";
    static constexpr const char* kDoneButton = "ConversatoinPanleDoneButton";
    static constexpr const char* kTextBox = "ConvTxt";
    static constexpr const char* kPortraitPanel = "MugShot";
    static constexpr const char* kPortraitAnimation = "MugShotAnim";
    static constexpr int kCharacterCount = 25;
    static constexpr int kPortraitAnimationLayer = 5;

  private:
    fncConversationNextAction nextAction;
    std::string conversationName = "dialogue";
    int character = 1;
    int message = 0;
    bool ended = false; // the last line has been shown; the panel is closing
};
