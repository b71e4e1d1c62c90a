#pragma once
// The journal ("hxCHOGJournal", window "JournalWindow"): one page per journal entry the player has
// unlocked, in the order they were unlocked. A page is a fresh window of the entry's own layout
// "gui/layouts/journal/entry<n>.txt", or of "gui/layouts/journal/journal.txt" when the entry has none; its
// picture "gui/graphics/journal/entry<n>.png" goes into "JournalOverlay". Every other panel of the page
// (besides "JournalBackground") is a journal task's mark: its backing shows once the player has done the
// task of the panel's name. The page shown is kept in the player's settings ("jrnCurrPg").

#include <cstdint>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCUserSettings;

class hxCHOGJournal : public hxIHOGMenu {
  public:
    static hxIHOGMenu* Create() { return new hxCHOGJournal(); }

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Opens the journal at the player's journal page; false when there is no player, no entry at that page
    // or no journal window.
    static bool OpenJournal();
    // Opens the journal at the page of the entry (the scene's own, from the in-game bar), which becomes the
    // player's journal page; at the player's page when the entry is not unlocked.
    static bool OpenJournalAtEntry(int entry);
    // The layout of an entry: its own when the file exists, else the shared one.
    static std::string LayoutFor(int entry, bool (*exists)(const std::string& path));
    static std::string PictureFor(int entry);

    // Previous (-1) or next (+1) page: this page closes and the other opens.
    struct fncPageChangeAction : fncButtonAction {
        explicit fncPageChangeAction(int step) : step(step) {}
        void Invoke() override;
        int step;
    };
    struct fncExitAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGJournal";
    static constexpr const char* kWindowName = "JournalWindow";
    static constexpr const char* kSharedLayout = "gui/layouts/journal/journal.txt";
    static constexpr const char* kPrevButton = "JournalPrevPageButton";
    static constexpr const char* kNextButton = "JournalNextPageButton";
    static constexpr const char* kExitButton = "JournalExitButton";
    static constexpr const char* kBackground = "JournalBackground";
    static constexpr const char* kOverlay = "JournalOverlay";

  private:
    static hxCUserSettings* GetSettings();
    // The page becomes the player's journal page, kept in the settings ("jrnCurrPg").
    static void StorePage(hxCUserSettings& settings, int page);

    fncPageChangeAction previousAction{-1};
    fncPageChangeAction nextAction{+1};
    fncExitAction exitAction;
};
