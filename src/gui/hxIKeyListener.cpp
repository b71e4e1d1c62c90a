/*
 * Adds each listener to the key input handler when it is built and removes it when destroyed,
 * whenever a handler exists at that moment.
 */
#include "gui/hxIKeyListener.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCKeyInputHandler.h"

hxIKeyListener::hxIKeyListener() {
    if (hxCKeyInputHandler* handler = hxGetKeyInputHandler())
        handler->AddListener(this);
}

hxIKeyListener::~hxIKeyListener() {
    if (hxCKeyInputHandler* handler = hxGetKeyInputHandler())
        handler->RemoveListener(this);
}
