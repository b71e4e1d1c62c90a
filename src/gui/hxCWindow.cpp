/*
 * Base of the window tree. Each window owns its children through unique_ptrs and knows its parent,
 * and it holds a position, size, layer and an optional translucent backing sprite. Scene, update
 * and mouse calls are passed to the children; mouse events go from the last child to the first,
 * the first taker ends the search, and a modal window takes any event none of them took. Closing
 * takes two steps: MarkForClose only sets flags, and the parent's CloseSweep deletes the window
 * later, either at once or once the screen is fully covered.
 */
#include "gui/hxCWindow.h"

#include <algorithm>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIGuiSpriteSource.h"
#include "platform/hxCColourRT.h"
#include "platform/hxISprite.h"

const char* const hxCWindow::kBackingImage = "gui/graphics/misc/fade.png";

hxCWindow::hxCWindow(bool modal) : modal(modal) {}

hxCWindow::~hxCWindow() {
    // Order matters: the sprites leave the scene, the children are deleted, this window is
    // detached from its parent, and the manager is told last, when nothing of the window is left
    // in the tree.
    RemoveFromScene();
    DeleteChildren();
    if (parent != nullptr) {
        // Unlinking hands back the owning pointer to this very object: release it so it is not freed twice.
        std::unique_ptr<hxCWindow> self = parent->DetachChild(this);
        (void)self.release();
    }
    backingSprite.reset();
    if (hxCWindowManager* manager = hxGetWindowManager())
        manager->OnWindowDeleted(this);
}

void hxCWindow::RemoveFromScene() {
    if (backingSprite)
        backingSprite->RemoveFromScene();
    for (auto& child : children)
        child->RemoveFromScene();
}

void hxCWindow::AddToScene() {
    if (backingSprite)
        backingSprite->AddToGuiScene();
    for (auto& child : children)
        child->AddToScene();
}

void hxCWindow::Update(int elapsedMs) {
    // A child's update may open windows (they stay pending) but never deletes a sibling while updating,
    // so indexing stays valid; the size is read again each step in case a child was appended.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->Update(elapsedMs);
}

void hxCWindow::MoveTo(const hxSPoint& point) {
    // Children move by the same offset through SetPosition, so their overrides place their
    // sprites. Example: moving from (100,50) to (120,40) shifts a child at (130,60) to (150,50).
    int deltaX = point.x - x;
    int deltaY = point.y - y;
    x = point.x;
    y = point.y;
    if (backingSprite)
        backingSprite->SetPosition(point);
    for (auto& child : children) {
        hxSPoint childPosition = child->GetPosition();
        child->SetPosition({childPosition.x + deltaX, childPosition.y + deltaY});
    }
}

bool hxCWindow::OfferMouseDownToChildren(const hxSPoint& point) {
    // The index is checked against the current size in case a handler shrank the list.
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size() && children[i]->OnMouseDown(point))
            return true;
    }
    return false;
}

bool hxCWindow::OfferMouseUpToChildren(const hxSPoint& point) {
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size() && children[i]->OnMouseUp(point))
            return true;
    }
    return false;
}

// Every child gets the move here; no taker stops the walk.
void hxCWindow::OfferMouseMoveToChildren(const hxSPoint& point) {
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size())
            children[i]->OnMouseMove(point);
    }
}

bool hxCWindow::OnMouseDown(const hxSPoint& point) {
    // A modal window swallows a press that none of its children took.
    return OfferMouseDownToChildren(point) || modal;
}

bool hxCWindow::OnMouseMove(const hxSPoint& point) {
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size() && children[i]->OnMouseMove(point))
            return true;
    }
    return modal;
}

bool hxCWindow::OnMouseUp(const hxSPoint& point) {
    return OfferMouseUpToChildren(point) || modal;
}

void hxCWindow::ReadAttributes(const hxCAttributeSet& attributes) {
    name = attributes.GetString("name");
    // SetPosition is virtual, so a subclass's override places its own sprites here.
    SetPosition({attributes.GetCoordinate("xPos", 0), attributes.GetCoordinate("yPos", 0)});
    // A width a subclass has already set is kept, and the height is not read either.
    if (width == 0) {
        width = attributes.GetCoordinate("width", 0);
        height = attributes.GetCoordinate("height", 0);
    }
    int percent = attributes.GetInt("fadeAlphaPercentage", 0);
    // Any percentage of 1 or more gives a backing; 0 or less gives none.
    if (percent >= 1)
        CreateBacking(percent);
}

void hxCWindow::SetPosition(const hxSPoint& point) {
    x = point.x;
    y = point.y;
    if (backingSprite)
        backingSprite->SetPosition(point);
}

void hxCWindow::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

void hxCWindow::MarkForClose(bool afterFade) {
    closeRequested = true;
    closeAfterFade = afterFade;
}

void hxCWindow::CreateBacking(int percent) {
    // The flag is set even when no sprite could be made.
    hasBacking = true;
    hxCWindowManager* manager = hxGetWindowManager();
    hxIGuiSpriteSource* source = manager != nullptr ? manager->GetSpriteSource() : nullptr;
    if (source != nullptr)
        backingSprite = source->CreateImageSprite(kBackingImage, layer);
    if (backingSprite) {
        backingSprite->SetLayer(layer);
        backingSprite->SetPosition({x, y});
        backingSprite->SetWidthPixels(width);
        backingSprite->SetHeightPixels(height);
    }
    // Example: 50 gives white at alpha 0.5.
    SetBackingAlphaPercent(percent);
}

void hxCWindow::SetBackingAlphaPercent(int percent) {
    backingAlphaPercent = percent;
    if (backingSprite)
        backingSprite->SetColour(MakeColour(1.0f, 1.0f, 1.0f, static_cast<float>(percent) / 100.0f));
}

void hxCWindow::SetBackingVisible(bool visible) {
    if (backingSprite)
        backingSprite->SetVisible(visible);
}

// Depth-first search, this window before its children; the first match is returned.
hxCWindow* hxCWindow::FindByName(const std::string& wanted) {
    if (name == wanted)
        return this;
    for (auto& child : children) {
        if (hxCWindow* found = child->FindByName(wanted))
            return found;
    }
    return nullptr;
}

bool hxCWindow::IsWithin(const hxCWindow* ancestor) const {
    for (const hxCWindow* window = this; window != nullptr; window = window->parent) {
        if (window == ancestor)
            return true;
    }
    return false;
}

hxCWindow* hxCWindow::FindTopModal() {
    hxCWindow* candidate = modal ? this : nullptr;
    // The highest-layered modal window in the subtree wins. Because children are scanned from last
    // to first with >=, on equal layers an earlier child beats a later one, and a descendant beats
    // this window.
    for (size_t i = children.size(); i-- > 0;) {
        hxCWindow* found = children[i]->FindTopModal();
        if (found != nullptr && (candidate == nullptr || found->layer >= candidate->layer))
            candidate = found;
    }
    return candidate;
}

int hxCWindow::GetMaxLayer() const {
    // The answer -2 covers the whole subtree, so an overlay or a window being closed never raises
    // its parent's result. Example: layer 3 with a child at 7 gives 7.
    if (overlay || closeRequested)
        return -2;
    int highest = layer;
    for (const auto& child : children)
        highest = std::max(highest, child->GetMaxLayer());
    return highest;
}

void hxCWindow::CloseSweep() {
    hxCWindowManager* manager = hxGetWindowManager();
    // This is read once per call; nested sweeps read it again.
    bool covered = manager != nullptr && manager->IsScreenFullyCovered();
    size_t i = 0;
    while (i < children.size()) {
        hxCWindow* child = children[i].get();
        // Unmarked children are swept in turn, and marked children are deleted unless they still
        // wait for a fade while the screen is not covered.
        if (!child->closeRequested) {
            child->CloseSweep();
            ++i;
        } else if (!child->closeAfterFade || covered) {
            // Detaching first clears the child's parent, so its destructor does not try to unlink
            // itself again.
            std::unique_ptr<hxCWindow> doomed = DetachChild(child);
            doomed.reset();
            i = 0; // the walk restarts after a deletion
        } else {
            ++i; // waits for the fade; its subtree is left alone
        }
    }
}

void hxCWindow::DeleteChildren() {
    while (!children.empty()) {
        // Each child is out of the list with its parent cleared before it is destroyed, so its
        // destructor does not look for itself here.
        std::unique_ptr<hxCWindow> first = std::move(children.front());
        children.erase(children.begin());
        first->parent = nullptr;
        first.reset();
    }
}

void hxCWindow::AddChild(hxCWindow* child) {
    if (child == nullptr)
        return;
    // This takes ownership: the child is freed with this window, or handed back by DetachChild.
    children.emplace_back(child);
    child->parent = this;
}

std::unique_ptr<hxCWindow> hxCWindow::DetachChild(hxCWindow* child) {
    auto found =
        std::find_if(children.begin(), children.end(),
                     [child](const std::unique_ptr<hxCWindow>& held) { return held.get() == child; });
    // A child that is not held here, such as one already detached, gives null.
    if (found == children.end())
        return nullptr;
    std::unique_ptr<hxCWindow> detached = std::move(*found);
    children.erase(found);
    detached->parent = nullptr;
    return detached;
}
