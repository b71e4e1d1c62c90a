/*
 * Exercises hxCEntityManager for one scene path: each test builds managers from the fixture's
 * parameters and a starting act, adds entities by layer name through MakeEntity, then checks
 * grouping, save and load round trips, the act rules, hit testing, showing, per-group updates and
 * round ends. Parameters set in a test stay in the fixture for every later manager in that test,
 * which several tests rely on. Save text written by one manager is handed to a fresh manager to
 * prove it reads back the same.
 */
#include "play/hxCEntityManager.h"

#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "hog/hxCActTriggerComponent.h"
#include "play/hxCCollecting.h"
#include "play/hxCSceneLoader.h"

namespace {
// Creation and setup receive this folder, yet the "folder" attribute read back in the first test
// is "scenes/garden/", so the two paths must not be mixed up when either is changed.
const char* const kSplitFolder = "scenes/garden/split/";

class EntityManagerTest : public testing::Test {
  protected:
    // Makes an entity from a layer name the way the scene loader does, in the given group.
    hxIEntity* MakeEntity(hxCEntityManager& manager, const std::string& layerName, int32_t groupId) {
        // Setup is addressed by the layer name, not by the returned pointer, so it must run right
        // after the matching creation; the pointer is kept only for the test to inspect.
        hxIEntity* entity = manager.CreateEntityInGroup(layerName, groupId, kSplitFolder);
        manager.SetUpEntity(layerName, kSplitFolder);
        return entity;
    }
    // Gives an entity a picture in the scene at (x, y) and a clickable component.
    std::shared_ptr<FakeSprite> MakeClickable(hxIEntity& entity, int x, int y, int size = 100) {
        // The sprite is size by size, and SetPosition places its centre: with the default 100 the
        // rectangle at (100,100) spans 50 to 150 on each axis.
        auto sprite = std::make_shared<FakeSprite>(size, size);
        auto* spriteComponent = entity.GetComponent<hxCSpriteComponent>();
        spriteComponent->SetSprite(sprite);
        spriteComponent->SetPosition(x, y);
        // Hit tests skip sprites not in the scene, so this must be true for the entity to be
        // found; the hidden-entity case sets it back to false.
        sprite->inScene = true;
        entity.AddComponent(ClickableComponent::TypeId());
        return sprite;
    }
    std::string NameOf(const hxIEntity& entity) {
        return entity.GetComponent<hxCAttributeComponent>()->GetString("name");
    }

    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
};
} // namespace

TEST_F(EntityManagerTest, SetsEntitiesUpFromTheirNameMarkers) {
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    // The prefix "-+ACT2-" is stripped from the name and turns on unLinked and remain; "2" becomes
    // the act trigger's value, and a "picked" flag is created even though it is unset.
    hxIEntity* key = MakeEntity(manager, "-+ACT2-HDN-key", 0);
    auto* attributes = key->GetComponent<hxCAttributeComponent>();
    EXPECT_EQ(attributes->GetString("name"), "HDN-key");
    EXPECT_EQ(attributes->GetString("folder"), "scenes/garden/");
    EXPECT_TRUE(attributes->GetBool("unLinked"));
    EXPECT_TRUE(attributes->GetBool("remain"));
    EXPECT_FALSE(attributes->GetBool("cmnTex"));
    EXPECT_TRUE(attributes->HasBool("picked"));
    // The act trigger takes the marker's act value.
    ASSERT_NE(key->GetComponent<hxCActTriggerComponent>(), nullptr);
    EXPECT_EQ(key->GetComponent<hxCActTriggerComponent>()->GetActValue(), "2");

    // "-!CMN-" also strips down to the bare name, marks common texture, and adds a journal task
    // instead of an act trigger.
    hxIEntity* apple = MakeEntity(manager, "-!CMN-apple", 0);
    EXPECT_EQ(NameOf(*apple), "apple");
    EXPECT_TRUE(apple->GetComponent<hxCAttributeComponent>()->GetBool("unLinked"));
    EXPECT_TRUE(apple->GetComponent<hxCAttributeComponent>()->GetBool("cmnTex"));
    EXPECT_NE(apple->GetComponent<hxCJournalTaskComponent>(), nullptr);
    EXPECT_EQ(apple->GetComponent<hxCActTriggerComponent>(), nullptr);

    // Without the leading markers only "ACTX-" is removed; an act trigger is still attached even
    // though X is not a number.
    hxIEntity* cup = MakeEntity(manager, "ACTX-HDN-cup", 0);
    EXPECT_EQ(NameOf(*cup), "HDN-cup");
    EXPECT_NE(cup->GetComponent<hxCActTriggerComponent>(), nullptr);
}

TEST_F(EntityManagerTest, EveryBackgroundAfterTheFirstStartsAGroup) {
    EntityTestEnvironment withoutSprites(false);
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    std::vector<hxSLayerRecord> layers = {{"Background.png", 683, 384}, {"HDN-key.png", 10, 20},
                                          {"SUB-door.png", 5, 5},       {"Background.png", 683, 384},
                                          {"HDN-cup-m1.png", 1, 2},     {"Background.png", 600, 300},
                                          {"HDN-cup-m2.png", 3, 4}};
    // Layers are split at each background after the first: group 0 holds the first background, key
    // and door (three entities), group 1 starts at the second background, and group 2 at the
    // third.
    hxCSceneLoader::LoadLayers(layers, kSplitFolder, manager, false);
    const auto& groups = manager.GetGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].id, 0);
    EXPECT_EQ(groups[1].id, 1);
    EXPECT_EQ(groups[2].id, 2);
    EXPECT_EQ(groups[0].entities.size(), 3u);
    // The layers "HDN-cup-m1.png" and "HDN-cup-m2.png" both yield "HDN-cup", so the "-mN" suffix
    // and the extension are left out of the name.
    EXPECT_EQ(NameOf(*groups[1].entities[1]), "HDN-cup");
    EXPECT_EQ(NameOf(*groups[2].entities[1]), "HDN-cup");
}

TEST_F(EntityManagerTest, SaveAndLoadGiveTheSameGroupsAndText) {
    // An empty next-level value is expected to be dropped: it is neither written nor present among
    // the restored level variables.
    parameters.Set("ACT2NextLev", "harbour");
    parameters.Set("ACT7NextLev", "");
    hxCEntityManager grouped("scenes/garden/garden.txt", parameters, 2);
    grouped.ReadNextLevelTable();
    int32_t group = -1;
    // The group counter starts at -1 and advances at each "Background", which gives groups 0
    // {Background, HDN-key, -apple}, 1 {Background, HDN-cup} and 2 {Background, Tree}.
    for (const char* name :
         {"Background", "HDN-key", "-apple", "Background", "HDN-cup", "Background", "Tree"}) {
        if (std::string(name) == "Background")
            ++group;
        MakeEntity(grouped, name, group);
    }
    // Only the cup gets a sprite and the position (250,125), so the restored group 1 entity 1 must
    // carry that position in the loaded data.
    grouped.GetGroups()[1].entities[1]->GetComponent<hxCSpriteComponent>()->SetSprite(
        std::make_shared<FakeSprite>());
    grouped.GetGroups()[1].entities[1]->GetComponent<hxCSpriteComponent>()->SetPosition(250, 125);

    hxCSaveText saved;
    grouped.Save(saved);
    // rfind with start 0 tests for a prefix: the act number, each non-empty next-level pair, then
    // the "nextLevEnd" marker.
    EXPECT_EQ(saved.GetText().rfind("2\nACT2NextLev\nharbour\nnextLevEnd\n", 0), 0u);

    hxCEntityManager restored("scenes/garden/garden.txt", parameters, 2);
    hxCSaveText reading(saved.GetText());
    restored.Load(reading);
    ASSERT_EQ(restored.GetGroups().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(restored.GetGroups()[i].id, static_cast<int32_t>(i));
        EXPECT_EQ(restored.GetGroups()[i].entities.size(), grouped.GetGroups()[i].entities.size());
        EXPECT_EQ(NameOf(*restored.GetGroups()[i].entities[0]), "Background");
    }
    auto* cupSprite = restored.GetGroups()[1].entities[1]->GetComponent<hxCSpriteComponent>();
    EXPECT_EQ(cupSprite->GetLoadedPosition().x, 250);
    EXPECT_EQ(restored.GetLevelVariables().at("ACT2NextLev"), "harbour");
    EXPECT_EQ(restored.GetLevelVariables().count("ACT7NextLev"), 0u);

    // Restored entities get their pictures again from the layer list; then the text is the same.
    restored.GetGroups()[1].entities[1]->GetComponent<hxCSpriteComponent>()->SetSprite(
        std::make_shared<FakeSprite>());
    // The post-load pass has to run after the sprite is reattached; only after that does a second
    // save reproduce the first save byte for byte.
    FncComponentPostLoad postLoad;
    restored.ForEachEntityComponent(postLoad);
    hxCSaveText again;
    restored.Save(again);
    EXPECT_EQ(again.GetText(), saved.GetText());
}

TEST_F(EntityManagerTest, TheSavedActNumberAppliesByTheActRules) {
    // Each row is saved act, act the manager was created with, expected act, and the two pending
    // flags after loading.
    const struct {
        uint32_t saved, created, expected;
        bool introPending, recheckPending;
    } cases[] = {
        {3, 2, 3, false, false}, {1, 3, 3, true, true}, {0, 1, 0, true, false}, {2, 2, 2, false, false}};
    for (const auto& c : cases) {
        hxCEntityManager manager("scenes/garden/garden.txt", parameters, c.created);
        // The smallest save text is an act number followed by the end marker for next-level pairs,
        // with no entities after it.
        hxCSaveText text(std::to_string(c.saved) + "\nnextLevEnd\n");
        manager.Load(text);
        EXPECT_EQ(manager.GetActNumber(), c.expected) << c.saved << " into " << c.created;
        EXPECT_EQ(manager.IsActIntroPending(), c.introPending) << c.saved << " into " << c.created;
        EXPECT_EQ(manager.IsActRecheckPending(), c.recheckPending) << c.saved << " into " << c.created;
    }
}

// What the story owes the player travels with the scene's state, beside the level variables but not among
// them: the opening conversation of an act shown but not yet offered, a conversation left on its second line,
// a round end, a title's own entry. Once the opening conversation has been offered it is owed no longer.
TEST_F(EntityManagerTest, WhatTheStoryOwesIsSavedWithTheSceneAndReadBack) {
    parameters.Set("ACT2NextLev", "harbour");
    hxCEntityManager left("scenes/garden/garden.txt", parameters, 1);
    left.ReadNextLevelTable();
    MakeEntity(left, "Background", 0);
    // The intro stays pending because nothing clears it before the save, which is why it reads
    // back as pending.
    left.EnterCurrentScene();
    // The three fields are read back as name, character and message.
    left.GetPendingStory().SetConversation({"chat-bat", 2, 2});
    left.GetPendingStory().Set(hxCPendingStory::kRoundEnd, "11");
    left.GetPendingStory().Set("skillGame", "SKL-crystal ball");
    hxCSaveText saved;
    left.Save(saved);

    hxCEntityManager back("scenes/garden/garden.txt", parameters, 1);
    hxCSaveText reading(saved.GetText());
    back.Load(reading);
    EXPECT_TRUE(back.IsActIntroPending());
    const hxCPendingStory::Conversation conversation = back.GetPendingStory().GetConversation();
    EXPECT_EQ(conversation.name, "chat-bat");
    EXPECT_EQ(conversation.character, 2);
    EXPECT_EQ(conversation.message, 2);
    EXPECT_EQ(back.GetPendingStory().Get(hxCPendingStory::kRoundEnd), "11");
    EXPECT_EQ(back.GetPendingStory().Get("skillGame"), "SKL-crystal ball");
    // The story entries must not leak into the level variables; only the next-level pair read from
    // the parameters appears there.
    EXPECT_EQ(back.GetLevelVariables(), (std::map<std::string, std::string>{{"ACT2NextLev", "harbour"}}));
    ASSERT_EQ(back.GetGroups().size(), 1u);

    // Offered, the opening is heard; a scene saved with nothing owed reads back owing nothing.
    back.EnterCurrentScene();
    back.ClearActIntroPending();
    back.GetPendingStory().Clear();
    hxCSaveText heard;
    back.Save(heard);
    // Once the intro is cleared and the pending story is empty, no "story." text may appear in the
    // save at all.
    EXPECT_EQ(heard.GetText().find("story."), std::string::npos) << heard.GetText();
    hxCEntityManager again("scenes/garden/garden.txt", parameters, 1);
    hxCSaveText rereading(heard.GetText());
    again.Load(rereading);
    EXPECT_FALSE(again.IsActIntroPending());
    EXPECT_TRUE(again.GetPendingStory().IsEmpty());
}

TEST_F(EntityManagerTest, LoadingAnEmptyTextChangesNothing) {
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 4);
    hxCSaveText text;
    // The text is empty, so the constructor's state stays: act 4, intro pending, no groups.
    manager.Load(text);
    EXPECT_EQ(manager.GetActNumber(), 4u);
    EXPECT_TRUE(manager.IsActIntroPending());
    EXPECT_TRUE(manager.GetGroups().empty());
}

TEST_F(EntityManagerTest, DamagedEntityRecordsAreDroppedAndTheRestRestored) {
    // The attribute component's type id is followed by the string section; strings end with
    // "strEnd" and flags with "boolEnd", and "*ENT*" ends each entity.
    const std::string attributes = "1520932431\nname\n";
    const struct {
        const char* what;
        std::string record;
        const char* diagnostic;
    } cases[] = {
        {"unknown type", "12345\n1\n", "names the unknown component type 12345"},
        {"type id is text", "sprite\n0,0\n", "names the unknown component type 0"},
        {"ends inside the attributes", attributes + "HDN-key\nstrEnd\nremain\n",
         "ends inside its hxCAttributeComponent"},
        {"ends inside the sprite pair", "792983314\n17", "ends inside its hxCSpriteComponent"},
        {"component twice", "792983314\n1,2\n792983314\n3,4\n", "holds component type 792983314 twice"},
    };
    for (const auto& c : cases) {
        // Entity 1 is a good background, entity 2 is the damaged record, and entity 3 is a good
        // cup whose sprite pair is the text "x,y"; only entity 2 may be dropped.
        std::string text = "1\nnextLevEnd\n" + attributes + "Background\nstrEnd\nboolEnd\n*ENT*\n" +
                           c.record + "*ENT*\n" + attributes +
                           "HDN-cup\nstrEnd\nboolEnd\n792983314\nx,y\n*ENT*\n";
        hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
        hxCSaveText saveText(text);
        // Load reports damage on standard output, prefixed with the scene path and the entity's
        // number counted from 1.
        testing::internal::CaptureStdout();
        manager.Load(saveText);
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find("scenes/garden/garden.txt: saved entity 2 "), std::string::npos) << c.what;
        EXPECT_NE(output.find(c.diagnostic), std::string::npos) << c.what << ": " << output;
        ASSERT_EQ(manager.GetGroups().size(), 1u) << c.what;
        ASSERT_EQ(manager.GetGroups()[0].entities.size(), 2u) << c.what;
        EXPECT_EQ(NameOf(*manager.GetGroups()[0].entities[1]), "HDN-cup") << c.what;
    }
}

TEST_F(EntityManagerTest, TheTopmostEntityUnderThePointWins) {
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    hxIEntity* background = MakeEntity(manager, "Background", 0);
    hxIEntity* lower = MakeEntity(manager, "HDN-key", 0);
    hxIEntity* upper = MakeEntity(manager, "HDN-cup", 0);
    hxIEntity* hidden = MakeEntity(manager, "HDN-ring", 0);
    MakeClickable(*background, 683, 384, 2000);
    MakeClickable(*lower, 100, 100);
    MakeClickable(*upper, 140, 140);
    MakeClickable(*hidden, 100, 100)->inScene = false;

    // (120,120) lies inside both key (50..150) and cup (90..190); the cup was created later, so it
    // is on top and wins.
    EXPECT_EQ(manager.GetEntityUnderPoint({120, 120}, 1, nullptr), upper);
    EXPECT_EQ(manager.GetEntityUnderPoint({60, 60}, 1, nullptr), lower);
    // The third argument excludes an entity, so the next one down under the same point is
    // returned.
    EXPECT_EQ(manager.GetEntityUnderPoint({120, 120}, 1, upper), lower);
    // Only the 2000-pixel background centred at (683,384) reaches (1000,700).
    EXPECT_EQ(manager.GetEntityUnderPoint({1000, 700}, 1, nullptr), background);
    manager.SetCurrentGroupId(1);
    // Group 1 has no entities, so once it is current nothing is found under any point.
    EXPECT_EQ(manager.GetEntityUnderPoint({120, 120}, 1, nullptr), nullptr);
}

TEST_F(EntityManagerTest, EnteringAGroupShowsItsLinkedEntities) {
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    hxIEntity* shown = MakeEntity(manager, "HDN-key", 0);
    // The leading "-" marks the entity unlinked, so entering the scene leaves it out of view.
    hxIEntity* unlinked = MakeEntity(manager, "-HDN-cup", 0);
    auto shownSprite = std::make_shared<FakeSprite>();
    auto unlinkedSprite = std::make_shared<FakeSprite>();
    shown->GetComponent<hxCSpriteComponent>()->SetSprite(shownSprite);
    unlinked->GetComponent<hxCSpriteComponent>()->SetSprite(unlinkedSprite);
    manager.EnterCurrentScene();
    EXPECT_TRUE(shownSprite->inScene);
    EXPECT_FALSE(unlinkedSprite->inScene);

    manager.SetEntityShown(*shown, false, true);
    EXPECT_FALSE(shownSprite->inScene);
    // With a false third argument the entity is not shown again: it stays hidden after the earlier
    // call.
    manager.SetEntityShown(*shown, true, false);
    EXPECT_FALSE(shownSprite->inScene);
}

TEST_F(EntityManagerTest, AdvancingAnActWithANextLevelLeavesTheLevel) {
    parameters.Set("ACT1NextLev", "harbour");
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    manager.ReadNextLevelTable();
    // Act 1 has a next level, so advancing moves to act 2 and also starts leaving for "harbour".
    manager.AdvanceAct();
    EXPECT_EQ(manager.GetActNumber(), 2u);
    EXPECT_TRUE(manager.IsLeaving());
    EXPECT_EQ(manager.GetNextLevel(), "harbour");

    hxCEntityManager stays("scenes/garden/garden.txt", parameters, 2);
    stays.ReadNextLevelTable();
    // Act 2 has no next-level entry, so advancing stays in the scene and makes act 3's intro
    // pending.
    stays.AdvanceAct();
    EXPECT_EQ(stays.GetActNumber(), 3u);
    EXPECT_TRUE(stays.IsActIntroPending());
    EXPECT_FALSE(stays.IsLeaving());
}

TEST_F(EntityManagerTest, UpdateDrivesTheCurrentGroupOnly) {
    hxCEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    hxIEntity* main = MakeEntity(manager, "Tree", 0);
    hxIEntity* closeUp = MakeEntity(manager, "Tree", 1);
    for (hxIEntity* entity : {main, closeUp}) {
        auto* spriteComponent = entity->GetComponent<hxCSpriteComponent>();
        spriteComponent->SetSprite(std::make_shared<FakeSprite>());
        spriteComponent->SetTurnSpeed(0.001f);
        spriteComponent->SetTargetAngle(1.0f);
    }
    // Both sprites turn toward 1.0 radian at the same speed, but only group 0 is current, so only
    // its angle moves.
    manager.Update(16);
    EXPECT_GT(main->GetComponent<hxCSpriteComponent>()->GetAngle(), 0.0f);
    EXPECT_EQ(closeUp->GetComponent<hxCSpriteComponent>()->GetAngle(), 0.0f);
    EXPECT_FALSE(manager.IsCompletionCheckPending());

    // A scene without groups has no work: its completion check becomes pending and the round ends.
    hxCEntityManager empty("scenes/garden/garden.txt", parameters, 1);
    empty.Update(16);
    EXPECT_NE(empty.GetRoundEndState(), 0);
}

// A round ends when the act's last item is found; a scene entered again after its story moved on, or with
// nothing left to do, is only looked at: clicks in it start no second round end.
TEST_F(EntityManagerTest, OnlyAnActWithWorkOnEnteringEndsItsRound) {
    // The key is collected before entering or after it, the order that decides whether the act
    // already had no work when it was entered.
    auto enterWithKey = [&](hxCEntityManager& manager, bool foundBefore) {
        hxIEntity* key = MakeEntity(manager, "HDN-key", 0);
        MakeEntity(manager, "Shelf", 0);
        if (foundBefore)
            hxCCollecting::Collect(*key, nullptr);
        manager.EnterCurrentScene();
        if (!foundBefore)
            hxCCollecting::Collect(*key, nullptr);
        manager.CheckGroupDone();
        manager.Update(16);
    };
    hxCEntityManager played("scenes/garden/garden.txt", parameters, 1);
    enterWithKey(played, false);
    EXPECT_FALSE(played.IsActDoneOnEntry());
    EXPECT_NE(played.GetRoundEndState(), 0);

    hxCEntityManager revisited("scenes/garden/garden.txt", parameters, 1);
    enterWithKey(revisited, true);
    EXPECT_TRUE(revisited.IsActDoneOnEntry());
    EXPECT_EQ(revisited.GetRoundEndState(), 0);
    EXPECT_EQ(revisited.GetActNumber(), 1u);

    // Act 1 led out of the scene: in act 2 an item left lying about (active in every act) is picked up
    // without a second round end.
    parameters.Set("ACT1NextLev", "scenes/kitchen/kitchen.txt");
    hxCEntityManager pastItsEnd("scenes/garden/garden.txt", parameters, 2);
    pastItsEnd.ReadNextLevelTable();
    enterWithKey(pastItsEnd, false);
    // Act 1's next level leads out, so act 2 counts as already done on entry; collecting the key
    // ends no round and leaves nowhere.
    EXPECT_TRUE(pastItsEnd.IsActDoneOnEntry());
    EXPECT_EQ(pastItsEnd.GetRoundEndState(), 0);
    EXPECT_FALSE(pastItsEnd.IsLeaving());
    // A scene left after act 1 and again after act 3 still has act 2 to play.
    parameters.Set("ACT3NextLev", "scenes/kitchen/kitchen.txt");
    hxCEntityManager comeBack("scenes/garden/garden.txt", parameters, 2);
    comeBack.ReadNextLevelTable();
    // Acts 1 and 3 lead out, so act 2 is still within the scene's acts; act 4 is past the last
    // one.
    EXPECT_FALSE(comeBack.IsPastLastAct());
    comeBack.SetActNumber(4);
    EXPECT_TRUE(comeBack.IsPastLastAct());
}
