/*
 * Keeps the root window and a pending list of newly built windows, each paired with the parent it
 * should get. Opening a layout resolves the file name, tokenises and builds the window, places it
 * relative to its future parent, adds its sprites and queues it. UpdateGui later runs the updates,
 * deletes windows marked for closing and only then attaches the queue. The updating and
 * dispatchingInput flags make RequestClose defer deletion to the next sweep, so no window is
 * deleted while the tree is being walked. Name lookups and the top layer consult both the tree and
 * the pending list.
 */
#include "gui/hxCWindowManager.h"

#include <algorithm>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "gui/hxCGuiSpriteSourceRT.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCLayoutBuilder.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxIGuiSpriteSource.h"
#include "gui/hxIHOGMenu.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIScene.h"

const char* const hxCWindowManager::kRootWindowName = "RootWindow";
const char* const hxCWindowManager::kScreenFadeName = "ScreenFadeWindow";
const char* const hxCWindowManager::kNoAdvertsMarker = "notPacked/noAds.txt";

namespace {

// The same value GetTopLayer falls back to without a root, so an empty tree reports -2 either way.
const int kRootWindowLayer = -2;

// Replaces the first ".txt" in name by replacement; name unchanged when it has none.
std::string ReplaceTxt(const std::string& name, const char* replacement) {
    size_t at = name.find(".txt");
    if (at == std::string::npos)
        return name;
    // at + 4 skips the four characters of ".txt" and keeps what follows: "menu.txt" becomes
    // "menuNoAd.txt", and "a.txt.bak" becomes "aNoAd.txt.bak".
    return name.substr(0, at) + replacement + name.substr(at + 4);
}

} // namespace

hxCWindowManager::hxCWindowManager(std::shared_ptr<hxIScene> scene)
    : scene(std::move(scene)),
      readFile([](const std::string& path, std::string& contents) { return ReadDataFile(path, contents); }),
      fileExists([](const std::string& path) { return FileExists(path, false); }) {
    // Sprites' AddToGuiScene adds to the scene registered here.
    hxSetGuiScene(dynamic_cast<hxCSceneRT*>(this->scene.get()));
    spriteSource = std::make_unique<hxCGuiSpriteSourceRT>();
    // The root is modal, so it takes every mouse event that reaches it, and FindTopModal can
    // always fall back to it.
    root = new hxCWindow(true);
    root->SetName(kRootWindowName);
    hxIPlatform* platform = hxGetPlatform();
    int width = platform->GetScreenWidth();
    int height = platform->GetScreenHeight();
    root->SetSize(width, height);
    // Positions are centres, so a 1024x768 screen puts the root at (512, 384).
    root->SetPosition({width / 2, height / 2});
    root->SetLayer(kRootWindowLayer);
    hxGetCore().rootWindow.Set(root);
}

hxCWindowManager::~hxCWindowManager() {
    delete hxGetCore().elementFactory.Take();
    // Pending windows belong to nobody's children yet.
    while (!pending.empty()) {
        hxCWindow* window = pending.front().first;
        pending.erase(pending.begin());
        delete window;
    }
    // Root and the registry slot are cleared before the tree is deleted, so code run from the
    // windows' destructors finds no half-destroyed root.
    hxCWindow* oldRoot = root;
    root = nullptr;
    hxGetCore().rootWindow.Set(nullptr);
    delete oldRoot;
    // Unregisters only when the registered scene is still this manager's.
    if (hxGetGuiScene() == scene.get())
        hxSetGuiScene(nullptr);
}

void hxCWindowManager::SetSpriteSource(std::unique_ptr<hxIGuiSpriteSource> source) {
    spriteSource = std::move(source);
}

void hxCWindowManager::SetLayoutFiles(hxCLayoutTokeniser::FileReader reader, FileExistsFunction exists) {
    readFile = std::move(reader);
    fileExists = std::move(exists);
}

std::string hxCWindowManager::ResolveWideScreenName(const std::string& path) {
    if (!hxGetPlatform()->IsWideScreen())
        return path;
    size_t dot = path.rfind('.');
    // "menus/main.txt" becomes "menus/main_ws.txt"; a name without a dot just gets "_ws.txt"
    // appended.
    std::string variant = (dot == std::string::npos ? path : path.substr(0, dot)) + "_ws.txt";
    // Falls back to the plain name when no exists function is set or the variant is missing.
    return fileExists && fileExists(variant) ? variant : path;
}

std::string hxCWindowManager::ResolveLayoutName(const std::string& path) {
    std::string name = path;
    // The advert-free variant is tried only while the marker file exists; the wide-screen step
    // then applies to the chosen name, so "main.txt" may become "mainNoAd_ws.txt".
    if (fileExists && fileExists(kNoAdvertsMarker)) {
        std::string variant = ReplaceTxt(path, "NoAd.txt");
        if (fileExists(variant))
            name = variant;
    }
    return ResolveWideScreenName(name);
}

hxCWindow* hxCWindowManager::OpenLayout(const std::string& path, bool modal, hxCWindow* parent) {
    // The hook runs even when the file then cannot be read.
    if (openLayoutHook)
        openLayoutHook();
    std::string fileName = ResolveLayoutName(path);
    std::string contents;
    if (!readFile || !readFile(fileName, contents)) {
        hxReport("Layout %s: cannot be opened; no window opened\n", fileName.c_str());
        return nullptr;
    }
    // Included files get only the wide-screen variant, never the advert-free one.
    hxCLayoutTokeniser tokeniser(readFile,
                                 [this](const std::string& name) { return ResolveWideScreenName(name); });
    tokeniser.Tokenise(contents.data(), contents.size(), fileName);
    return OpenTokens(tokeniser, fileName, modal, parent);
}

hxCWindow* hxCWindowManager::OpenLayoutText(const std::string& text, const std::string& fileName, bool modal,
                                            hxCWindow* parent) {
    if (openLayoutHook)
        openLayoutHook();
    hxCLayoutTokeniser tokeniser(readFile,
                                 [this](const std::string& name) { return ResolveWideScreenName(name); });
    tokeniser.Tokenise(text.data(), text.size(), fileName);
    return OpenTokens(tokeniser, fileName, modal, parent);
}

hxCWindow* hxCWindowManager::OpenTokens(hxCLayoutTokeniser& tokeniser, const std::string& fileName,
                                        bool modal, hxCWindow* parent) {
    // GetTopLayer also scans pending windows, so the builder sees windows opened earlier in this
    // same update.
    hxCLayoutBuilder builder(tokeniser, GetTopLayer());
    hxCWindow* window = builder.Build(modal);
    if (window == nullptr) {
        hxReport("Layout %s: no type word names a registered menu or element; no window opened\n",
                 fileName.c_str());
        return nullptr;
    }
    // Queued before placement and setup, so FindWindowNamed and IsPending already find the window
    // while a menu's Setup runs.
    pending.emplace_back(window, parent);
    PlaceUnder(window, parent);
    if (auto* menu = dynamic_cast<hxIHOGMenu*>(window)) {
        menu->SetLayoutFile(fileName);
        menu->Setup();
        hxReport("Menu: %s opened from %s\n", menu->GetTypeName().c_str(), fileName.c_str());
    }
    // Sprites enter the scene now, although the window joins the tree only at the next
    // AttachPendingWindows.
    window->AddToScene();
    // The style table goes with the tokeniser at the end of this call.
    return window;
}

void hxCWindowManager::PlaceUnder(hxCWindow* window, hxCWindow* target) {
    hxSPoint position = window->GetPosition();
    // Layout positions are relative: a window with a parent is offset by it, otherwise by target;
    // a target at (400, 300) and a window at (10, -20) give (410, 280). Children recurse with no
    // target, so each is offset by its parent, which has just been moved.
    const hxCWindow* origin = window->GetParent() != nullptr ? window->GetParent() : target;
    if (origin != nullptr) {
        hxSPoint offset = origin->GetPosition();
        position.x += offset.x;
        position.y += offset.y;
    }
    window->SetPosition(position);
    for (const auto& child : window->GetChildren())
        PlaceUnder(child.get(), nullptr);
}

bool hxCWindowManager::IsPending(const hxCWindow* window) const {
    return std::any_of(pending.begin(), pending.end(),
                       [window](const auto& pair) { return pair.first == window; });
}

hxCWindow* hxCWindowManager::FindWindowNamed(const std::string& name) {
    if (root != nullptr) {
        if (hxCWindow* found = root->FindByName(name))
            return found;
    }
    // The tree is searched first, so a tree window wins over a pending one of the same name.
    for (const auto& [window, target] : pending) {
        if (hxCWindow* found = window->FindByName(name))
            return found;
    }
    return nullptr;
}

int hxCWindowManager::GetTopLayer() {
    int highest = root != nullptr ? root->GetMaxLayer() : -2;
    for (const auto& [window, target] : pending)
        highest = std::max(highest, window->GetMaxLayer());
    return highest;
}

hxCWindow* hxCWindowManager::GetInputWindow() {
    // The newest pending modal window is chosen first, then the tree's topmost modal.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (it->first->IsModal())
            return it->first;
    }
    return root != nullptr ? root->FindTopModal() : nullptr;
}

void hxCWindowManager::RequestClose(hxCWindow* window, bool waitForFade) {
    if (window == nullptr)
        return;
    // Deleting the root would leave root and the registry slot dangling.
    if (window == root) {
        hxReport("Window manager: the root window cannot be closed\n");
        return;
    }
    // Deletion mid-walk would free a window the update or event handler may still be using, so it
    // is only marked; a fade that has not yet covered the screen defers it as well.
    if (updating || dispatchingInput || (waitForFade && !IsScreenFullyCovered())) {
        window->MarkForClose(waitForFade);
        return;
    }
    delete window;
}

void hxCWindowManager::AttachPendingWindows() {
    // Taken out first: a window attached here may not open or close others, but be safe if it does.
    auto attaching = std::move(pending);
    // A moved-from vector is valid but unspecified, so clear makes it empty for windows queued
    // while attaching.
    pending.clear();
    for (const auto& [window, target] : attaching) {
        if (target == nullptr) {
            // Opened without a parent: the root window adopts it, so it is owned and swept like the rest.
            if (root != nullptr && window->GetParent() != root)
                root->AddChild(window);
        } else if (window->GetParent() != target) {
            // The parent check keeps AddChild from running twice for a window already attached.
            target->AddChild(window);
        }
    }
}

void hxCWindowManager::UpdateGui(int elapsedMs) {
    if (root == nullptr)
        return;
    updating = true;
    // Updates, then the sweep, then attaching: a window opened during this update is neither
    // updated nor swept until the next one.
    root->Update(elapsedMs);
    root->CloseSweep();
    AttachPendingWindows();
    updating = false;
}

void hxCWindowManager::OnWindowDeleted(hxCWindow* window) {
    std::vector<hxCWindow*> orphans;
    for (auto it = pending.begin(); it != pending.end();) {
        // Entries targeting the deleted window are collected, not deleted in the loop, because
        // each orphan's destructor calls back here and erases from pending while it is being
        // iterated.
        if (it->first == window) {
            it = pending.erase(it);
        } else if (it->second == window) {
            orphans.push_back(it->first);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Windows that were to become children of the deleted one go with it, as attached children would.
    for (hxCWindow* orphan : orphans)
        delete orphan;
}

hxCHOGScreenFade* hxCWindowManager::GetScreenFade() {
    // A window of that name that is not a screen fade gives null, and so counts as no fade.
    return dynamic_cast<hxCHOGScreenFade*>(FindWindowNamed(kScreenFadeName));
}

bool hxCWindowManager::IsScreenFullyCovered() {
    hxCHOGScreenFade* fade = GetScreenFade();
    // With no fade, close-after-fade requests go through at once.
    return fade == nullptr || fade->IsFullyCovered();
}

bool hxCWindowManager::IsFadeInProgress() {
    hxCHOGScreenFade* fade = GetScreenFade();
    return fade != nullptr && fade->IsActive();
}

bool hxCWindowManager::IsPointerInputAllowed() {
    return !inputBlocked && !IsFadeInProgress();
}

void hxCWindowManager::OnMouseDown(const hxSPoint& point) {
    if (root == nullptr || !IsPointerInputAllowed())
        return;
    // RequestClose sees this flag and only marks windows closed by actions during the event.
    dispatchingInput = true;
    root->OnMouseDown(point);
    dispatchingInput = false;
}

void hxCWindowManager::OnMouseMove(const hxSPoint& point) {
    if (root == nullptr || !IsPointerInputAllowed())
        return;
    dispatchingInput = true;
    root->OnMouseMove(point);
    dispatchingInput = false;
}

void hxCWindowManager::OnMouseUp(const hxSPoint& point) {
    if (root == nullptr || !IsPointerInputAllowed())
        return;
    dispatchingInput = true;
    root->OnMouseUp(point);
    dispatchingInput = false;
}
