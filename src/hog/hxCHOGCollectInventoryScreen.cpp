/*
 * Fills and closes the collect-inventory window: Setup gives the done button its action, ShowItem
 * puts the item's picture and text in place, and the action asks the window manager to close the
 * window found by name.
 */
#include "hog/hxCHOGCollectInventoryScreen.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCPanel.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCInventoryComponent.h"
#include "platform/hxCFileRT.h"

uint32_t hxCHOGCollectInventoryScreen::GetTypeId() const {
    // The hash is computed once on the first call and kept.
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGCollectInventoryScreen::Setup() {
    if (auto* button = FindElement<hxCButton>("CollectInventoryDoneButton", "Button", true))
        button->SetAction(&doneAction);
}

void hxCHOGCollectInventoryScreen::ShowItem(const std::string& key) {
    if (auto* graphic = dynamic_cast<hxCPanel*>(FindByName("CollectInventoryItemGraphic"))) {
        // For key "lamp" this is "inventoryIcons/lampB.png"; when that file is missing the
        // inventory icon path is used.
        const std::string big = "inventoryIcons/" + key + "B.png";
        graphic->ReplaceImage(FileExists(big, false) ? big : hxCInventoryComponent::GetIconPath(key));
    }
    if (auto* text = dynamic_cast<hxCTextBox*>(FindByName("CollectInventoryTxt")))
        text->SetTextKey("collect-" + key);
}

void hxCHOGCollectInventoryScreen::fncDoneAction::Invoke() {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    // Nothing happens without a window manager or when no window of that name is open.
    if (hxCWindow* window = windows->FindWindowNamed(kWindowName))
        windows->RequestClose(window, false);
}
