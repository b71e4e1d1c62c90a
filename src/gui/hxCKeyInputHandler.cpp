#include "gui/hxCKeyInputHandler.h"

#include <algorithm>

#include "core/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIKeyListener.h"

void hxCKeyInputHandler::AddListener(hxIKeyListener* listener) {
    listeners.push_back(listener);
}

void hxCKeyInputHandler::RemoveListener(hxIKeyListener* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

bool hxCKeyInputHandler::HasListener(const hxIKeyListener* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

bool hxCKeyInputHandler::Offer(bool character, int value) {
    // A listener may open or close windows while it handles the input: work on a copy and skip listeners
    // that left the list meanwhile.
    std::vector<hxIKeyListener*> snapshot = listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!HasListener(*it))
            continue;
        if (character ? (*it)->OnChar(value) : (*it)->OnKeyDown(value))
            return true;
    }
    return false;
}

void hxCKeyInputHandler::AddToStroke(bool key, uint8_t value) {
    if (value == 0)
        return;
    if (pending.empty() || (key ? pending.back().key : pending.back().character) != 0) {
        if (pending.size() >= kMaxStrokes)
            return;
        pending.emplace_back();
    }
    (key ? pending.back().key : pending.back().character) = value;
}

void hxCKeyInputHandler::Dispatch() {
    std::vector<Stroke> strokes;
    strokes.swap(pending);
    for (const Stroke& stroke : strokes) {
        // A stroke may start a fade or block input (Return on a dialog): the strokes after it are lost.
        hxCWindowManager* manager = hxGetWindowManager();
        if (manager != nullptr && (manager->IsInputBlocked() || manager->IsFadeInProgress()))
            return;
        if (manager != nullptr)
            manager->SetDispatchingInput(true);
        const bool characterTaken = stroke.character != 0 && Offer(true, stroke.character);
        if (stroke.key != 0 && !characterTaken)
            Offer(false, stroke.key);
        if (hxCWindowManager* after = hxGetWindowManager())
            after->SetDispatchingInput(false);
    }
}
