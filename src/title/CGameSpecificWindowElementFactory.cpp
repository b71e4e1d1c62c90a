/*
 * Adds the skill game's flashing panel element type to the window-element factory.
 */
#include "title/CGameSpecificWindowElementFactory.h"

#include "title/CFlashingSkillPanel.h"

void CGameSpecificWindowElementFactory::RegisterTitleElements() {
    RegisterElement(CFlashingSkillPanel::kTypeName, &CFlashingSkillPanel::Create);
}
