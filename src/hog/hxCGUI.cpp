#include "hog/hxCGUI.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCAskedItems.h"
#include "platform/hxISprite.h"

hxCGUI::hxCGUI(const std::string& layoutPath, std::shared_ptr<hxIFont> font, const hxCAttributeSet& settings)
    : listFont(std::move(font)) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows != nullptr) {
        window = windows->OpenLayout(layoutPath, false, windows->GetRootWindow());
        // The slots must be found now, so the window joins the tree at once rather than at the next update.
        if (window != nullptr)
            windows->AttachPendingWindows();
    }
    if (window != nullptr) {
        inventoryPanel = window->FindByName(kInventoryPanelName);
        listPanel = window->FindByName(kListPanelName);
        background = window->FindByName(kBackgroundName);
        for (hxCWindow* panel : {inventoryPanel, listPanel})
            if (panel != nullptr)
                panel->SetBackingVisible(false);
        HideInventoryCounts();
    }
    findList = std::make_unique<hxCFindList>(window, settings);
    inventoryBar = std::make_unique<hxCInventoryBar>(window);
}

void hxCGUI::ShowListPanel() {
    inventoryBar->Hide();
    if (inventoryPanel != nullptr)
        inventoryPanel->SetBackingVisible(false);
    if (listPanel != nullptr)
        listPanel->SetBackingVisible(true);
}

void hxCGUI::ShowInventoryPanel() {
    if (inventoryPanel != nullptr)
        inventoryPanel->SetBackingVisible(true);
    if (listPanel != nullptr)
        listPanel->SetBackingVisible(false);
    if (inventoryPanel != nullptr)
        inventoryBar->Show();
    else
        inventoryBar->Hide();
}

bool hxCGUI::IsPointOverPanel(const hxSPoint& point) const {
    // The backing picture is stretched over its window, so the window's box is where it lies (the sprite
    // hit test would use the unstretched picture).
    auto hits = [&point](const hxCWindow* panel) {
        if (panel == nullptr || !panel->GetBackingSprite() || !panel->GetBackingSprite()->IsVisible())
            return false;
        const hxSPoint centre = panel->GetPosition();
        const int left = centre.x - panel->GetWidth() / 2;
        const int top = centre.y - panel->GetHeight() / 2;
        return point.x >= left && point.x < left + panel->GetWidth() && point.y >= top &&
               point.y < top + panel->GetHeight();
    };
    if (hits(listPanel))
        return false;
    return hits(background) || hits(inventoryPanel);
}

hxCGUI::~hxCGUI() {
    inventoryBar.reset();
    findList.reset();
    hxCWindowManager* windows = hxGetWindowManager();
    if (window != nullptr && windows != nullptr)
        windows->RequestClose(window, false);
}

void hxCGUI::HideInventoryCounts() {
    // The inventory bar shows a slot's count only while that slot holds several of an item.
    for (int slot = 1;; ++slot) {
        const std::string count = "invCount" + std::to_string(slot);
        hxCWindow* text = window->FindByName(count);
        if (text == nullptr)
            break;
        text->RemoveFromScene();
        if (hxCWindow* panel = window->FindByName(count + "Panel"))
            panel->RemoveFromScene();
    }
}

size_t hxCGUI::GetCapacity() const {
    return findList->GetSlotCount() != 0 ? findList->GetSlotCount() : hxCAskedItems::kDefaultCapacity;
}
