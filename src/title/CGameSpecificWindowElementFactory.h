#pragma once
// Fernwood's window-element factory: the framework's element types and the skill game's
// "FlashingSkillPanel".

#include "gui/hxCWindowElementFactory.h"

class CGameSpecificWindowElementFactory : public hxCWindowElementFactory {
  public:
    void RegisterTitleElements() override;
};
