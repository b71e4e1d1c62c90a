/*
 * Follows the tutorial's active step in the current scene. It is in front while a level is up and
 * the tutorial is enabled, not skipped and has steps. Each play waits for the text-set state and
 * the note window's text box, then finds the step's target among the current group's entities,
 * prints the note's text and clicks a point on the target. Any missing piece returns false, so the
 * auto-player's update counts that time as idle.
 */
#include "app/hxCAutoPlayTutorialStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindow.h"
#include "hog/hxCTutorialComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCTutorialManager.h"

std::string hxCAutoPlayTutorialStrategy::GetScreenName(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    // With no entities the name is just "tutorial"; otherwise the scene name taken from the scene
    // path, and a blank, come before it.
    return (entities != nullptr ? hxCHOGGameLevel::SceneNameFromPath(entities->GetScenePath()) + " " : "") +
           "tutorial";
}

bool hxCAutoPlayTutorialStrategy::IsInFront(hxCAutoPlayContext& context) {
    if (!context.IsLevelInFront())
        return false;
    const hxCTutorialManager& tutorial = context.GetEntities()->GetTutorial();
    return tutorial.IsEnabled() && !tutorial.IsSkipped() && !tutorial.GetSteps().empty();
}

hxIEntity* hxCAutoPlayTutorialStrategy::FindTarget(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    if (entities == nullptr)
        return nullptr;
    const hxCTutorialManager& tutorial = entities->GetTutorial();
    for (hxIEntity* entity : context.CurrentGroupEntities())
        if (entity->GetComponent<hxCTutorialComponent>() == nullptr && tutorial.IsCurrentTarget(*entity))
            return entity;
    return nullptr;
}

bool hxCAutoPlayTutorialStrategy::Play(hxCAutoPlayContext& context) {
    // The step is read before it is followed: its note is up and holds the step's text.
    const hxCTutorialManager& tutorial = context.GetEntities()->GetTutorial();
    if (tutorial.GetState() != hxCTutorialManager::kTextSet)
        return false;
    hxCWindow* note = context.FindWindow(hxCTutorialManager::kDialogueWindow);
    auto* text = note != nullptr
                     ? dynamic_cast<hxCTextBox*>(note->FindByName(hxCTutorialManager::kDialogueTextBox))
                     : nullptr;
    hxIEntity* target = FindTarget(context);
    if (text == nullptr || target == nullptr)
        return false;
    // A target with no point a click can reach means no click in this update, and the picture is
    // left to later strategies only once IsInFront turns false.
    std::optional<hxSPoint> at = context.FindPointOn(*target);
    if (!at)
        return false;
    hxCAutoPlayContext::Say(GetScreenName(context) + ": reads \"" + text->GetText() + "\"");
    context.Click(GetScreenName(context), hxCAutoPlayContext::NameOf(*target), *at);
    return true;
}
