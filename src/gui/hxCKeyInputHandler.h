#pragma once
// Keeps the key and the character received since the last update and hands them to the listeners, newest
// first, once per update. Core registry slot 8.

#include <cstdint>
#include <vector>

class hxIKeyListener;

class hxCKeyInputHandler {
  public:
    void AddListener(hxIKeyListener* listener);
    void RemoveListener(hxIKeyListener* listener);
    bool HasListener(const hxIKeyListener* listener) const;

    // From the application's event callback (the low 8 bits are kept).
    void SetPendingKey(int key) { pendingKey = static_cast<uint8_t>(key); }
    void SetPendingCharacter(int character) { pendingCharacter = static_cast<uint8_t>(character); }

    // Once per update: the character, then (unless a listener took the character) the key, each offered to
    // the listeners from the newest until one takes it. Nothing is offered while the screen fade runs or
    // input is blocked. Both are cleared in every case.
    void Dispatch();

  private:
    // Offers to the listeners registered now, newest first, skipping any removed meanwhile.
    bool Offer(bool character, int value);

    std::vector<hxIKeyListener*> listeners; // not owned; in order of registration
    uint8_t pendingKey = 0;                 // key code, 0 = none
    uint8_t pendingCharacter = 0;           // character byte, 0 = none
};
