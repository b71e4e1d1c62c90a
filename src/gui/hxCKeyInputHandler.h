#pragma once
// Keeps the keys and characters received since the last update and hands them to the listeners, newest
// first, once per update. Core registry slot 8. A key and the character it types travel together as one
// stroke; fast typing gives several strokes in one update, each handed on in the order it arrived.

#include <cstddef>
#include <cstdint>
#include <vector>

class hxIKeyListener;

class hxCKeyInputHandler {
  public:
    void AddListener(hxIKeyListener* listener);
    void RemoveListener(hxIKeyListener* listener);
    bool HasListener(const hxIKeyListener* listener) const;

    // From the application's event callback (the low 8 bits are kept; 0 is no input). Each joins the last
    // stroke when that stroke has no value of its kind yet, else it starts a new stroke.
    void SetPendingKey(int key) { AddToStroke(true, static_cast<uint8_t>(key)); }
    void SetPendingCharacter(int character) { AddToStroke(false, static_cast<uint8_t>(character)); }

    // Once per update, stroke by stroke in the order they arrived: the character, then (unless a listener
    // took the character) the key, each offered to the listeners from the newest until one takes it.
    // Nothing is offered while the screen fade runs or input is blocked, also when a stroke starts either.
    // Every stroke is cleared in every case.
    void Dispatch();

    // Strokes beyond this many in one update are dropped (a stuck key cannot fill memory).
    static constexpr std::size_t kMaxStrokes = 64;

  private:
    struct Stroke {
        uint8_t key = 0;       // key code, 0 = none
        uint8_t character = 0; // character byte, 0 = none
    };

    void AddToStroke(bool key, uint8_t value);
    // Offers to the listeners registered now, newest first, skipping any removed meanwhile.
    bool Offer(bool character, int value);

    std::vector<hxIKeyListener*> listeners; // not owned; in order of registration
    std::vector<Stroke> pending;            // received since the last update, oldest first
};
