#pragma once
// Something that takes key presses and typed characters from the key input handler. A listener joins the
// handler's list when constructed and leaves it when destroyed; the newest listener is asked first.

class hxIKeyListener {
  public:
    hxIKeyListener();
    hxIKeyListener(const hxIKeyListener&) = delete;
    hxIKeyListener& operator=(const hxIKeyListener&) = delete;
    virtual ~hxIKeyListener();
    // True when the key was taken.
    virtual bool OnKeyDown(int key) { return false; }
    // True when the character was taken.
    virtual bool OnChar(int character) { return false; }
};
