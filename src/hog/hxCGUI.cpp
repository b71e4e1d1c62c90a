#include "hog/hxCGUI.h"

#include "app/hxCoreRegistry.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCAskedItems.h"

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
    }
    findList = std::make_unique<hxCFindList>(window, settings);
}

hxCGUI::~hxCGUI() {
    findList.reset();
    hxCWindowManager* windows = hxGetWindowManager();
    if (window != nullptr && windows != nullptr)
        windows->RequestClose(window, false);
}

size_t hxCGUI::GetCapacity() const {
    return findList->GetSlotCount() != 0 ? findList->GetSlotCount() : hxCAskedItems::kDefaultCapacity;
}
