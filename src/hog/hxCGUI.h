#pragma once
// The in-game GUI controller, one per level: opens the scene's GUI layout as a window under the root
// window, finds its panels and owns the find list shown in it.

#include <memory>
#include <string>

#include "hog/hxCFindList.h"
#include "hog/hxCInventoryBar.h"
#include "platform/hxIPlatform.h"

class hxCAttributeSet;
class hxCWindow;
class hxIFont;

class hxCGUI {
  public:
    // Opens layoutPath, not modal, under the root window; a missing layout leaves a list without slots.
    hxCGUI(const std::string& layoutPath, std::shared_ptr<hxIFont> listFont, const hxCAttributeSet& settings);
    // Closes the GUI window.
    ~hxCGUI();
    hxCGUI(const hxCGUI&) = delete;
    hxCGUI& operator=(const hxCGUI&) = delete;

    hxCFindList& GetFindList() { return *findList; }
    hxCInventoryBar& GetInventoryBar() { return *inventoryBar; }

    // panels
    // The find list's panel shows; the inventory bar is hidden and inactive.
    void ShowListPanel();
    // The inventory panel shows and the bar with it (without an inventory panel the bar stays hidden).
    void ShowInventoryPanel();
    // True when the point lies on the background or the inventory panel, where the bar takes the pointer
    // and the scene under it gets no clicks; the list panel lets clicks through.
    bool IsPointOverPanel(const hxSPoint& point) const;
    hxCWindow* GetWindow() const { return window; }
    // The number of list slots, or the default capacity before any slot exists.
    size_t GetCapacity() const;

    static constexpr const char* kInventoryPanelName = "HOGGUIInvPanel";
    static constexpr const char* kListPanelName = "HOGGUIListPanel";
    static constexpr const char* kBackgroundName = "HOGGUIBackground";

  private:
    // Takes every "invCount%d" element and its "invCount%dPanel" out of the scene.
    void HideInventoryCounts();

    hxCWindow* window = nullptr;                   // the GUI window (owned by its parent window)
    hxCWindow* inventoryPanel = nullptr;           // "HOGGUIInvPanel", or none
    hxCWindow* listPanel = nullptr;                // "HOGGUIListPanel", or none
    hxCWindow* background = nullptr;               // "HOGGUIBackground", or none
    std::shared_ptr<hxIFont> listFont;             // "fonts/HOGList.ttf" at 24, from the level
    std::unique_ptr<hxCFindList> findList;         // the list in the window's slots
    std::unique_ptr<hxCInventoryBar> inventoryBar; // the inventory items in the window's slots
};
