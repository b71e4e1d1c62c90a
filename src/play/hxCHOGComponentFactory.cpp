/*
 * Fills the component factory's list of types: RegisterAll calls the Register template once for
 * each component type named in the headers above, which come from the entity, hog and minigame
 * folders. Register itself is not defined in this class, so what each call records comes from the
 * base side; this method only supplies the types and their order.
 */
#include "play/hxCHOGComponentFactory.h"

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCAnimatingSpriteComponent.h"
#include "hog/hxCBonusComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCCollectionTrailComponent.h"
#include "hog/hxCHintComponent.h"
#include "hog/hxCHotComponent.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryComponent.h"
#include "hog/hxCJournalTaskComponent.h"
#include "hog/hxCLockComponent.h"
#include "hog/hxCNavigationComponent.h"
#include "hog/hxCParticleComponent.h"
#include "hog/hxCRandomSelectionComponent.h"
#include "hog/hxCRouletteComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "hog/hxCTextComponent.h"
#include "hog/hxCTutorialComponent.h"
#include "hog/hxCWebPageComponent.h"
#include "minigames/hxCFlipsawComponent.h"
#include "minigames/hxCJigsawComponent.h"
#include "minigames/hxCJoinTheDotsComponent.h"
#include "minigames/hxCMinigameSparkleComponent.h"
#include "minigames/hxCPairsComponent.h"
#include "minigames/hxCRotateComponent.h"
#include "minigames/hxCSpotTheDiffComponent.h"

// The registration table. Each component class takes its row when it is built; the full table, in order:
// InstantTool, CollectionTrail, Text, WebPage, Bonus, Attribute, ActTrigger, Sprite, Collectable,
// AnimatingSprite, CollectionList, RandomSelection, SubScene, Navigation, Inventory, Lock, Hint, Jigsaw,
// Flipsaw, Rotate, Particle, Pairs, SpotTheDiff, Roulette, Tutorial, JoinTheDots, Hot, MinigameSparkle,
// JournalTask (each "hxC...Component").
void hxCHOGComponentFactory::RegisterAll() {
    // Each line instantiates Register for one concrete type, so adding a component means including
    // its header above, adding one line here and keeping the table comment above the function in
    // step.
    Register<hxCInstantToolComponent>();
    Register<hxCCollectionTrailComponent>();
    Register<hxCTextComponent>();
    Register<hxCWebPageComponent>();
    Register<hxCBonusComponent>();
    // Attribute and Sprite come from the entity folder and the types around them from hog; the
    // list is not grouped by folder.
    Register<hxCAttributeComponent>();
    Register<hxCActTriggerComponent>();
    Register<hxCSpriteComponent>();
    Register<hxCCollectableComponent>();
    Register<hxCAnimatingSpriteComponent>();
    Register<hxCCollectionListComponent>();
    Register<hxCRandomSelectionComponent>();
    Register<hxCSubSceneComponent>();
    Register<hxCNavigationComponent>();
    Register<hxCInventoryComponent>();
    Register<hxCLockComponent>();
    Register<hxCHintComponent>();
    // The minigame types (Jigsaw, Flipsaw, Rotate, Pairs, SpotTheDiff, JoinTheDots,
    // MinigameSparkle) are mixed in among hog types such as Particle, Roulette and Tutorial.
    Register<hxCJigsawComponent>();
    Register<hxCFlipsawComponent>();
    Register<hxCRotateComponent>();
    Register<hxCParticleComponent>();
    Register<hxCPairsComponent>();
    Register<hxCSpotTheDiffComponent>();
    Register<hxCRouletteComponent>();
    Register<hxCTutorialComponent>();
    Register<hxCJoinTheDotsComponent>();
    Register<hxCHotComponent>();
    Register<hxCMinigameSparkleComponent>();
    // JournalTask is registered last, matching the final entry of the table comment.
    Register<hxCJournalTaskComponent>();
}
