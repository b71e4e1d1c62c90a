#include "gui/hxCKeyInputHandler.h"

#include <algorithm>

#include "app/hxCoreRegistry.h"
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

void hxCKeyInputHandler::Dispatch() {
    int key = pendingKey;
    int character = pendingCharacter;
    pendingKey = 0;
    pendingCharacter = 0;
    hxCWindowManager* manager = hxGetWindowManager();
    if (manager != nullptr && (manager->IsInputBlocked() || manager->IsFadeInProgress()))
        return;
    if (manager != nullptr)
        manager->SetDispatchingInput(true);
    bool characterTaken = character != 0 && Offer(true, character);
    if (key != 0 && !characterTaken)
        Offer(false, key);
    if (hxCWindowManager* after = hxGetWindowManager())
        after->SetDispatchingInput(false);
}
