#pragma once
// The action a button, check box, slider or menu runs: a functor with one operation. Menus own their
// actions as members and attach them to elements, which never own or delete them.

struct fncButtonAction {
    virtual void Invoke() = 0;
    virtual ~fncButtonAction() = default;
};
