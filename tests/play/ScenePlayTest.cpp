// The entity manager playing a scene: the road of a click through held items, blocking layers, close-ups,
// navigation, locks and collecting; completion over every group; keys and icons of items of pieces; the save
// records of the scene-area and inventory components.
#include <gtest/gtest.h>

#include <map>

#include "TestSupport.h"
#include "core/hxCAttributeSet.h"
#include "engine/TestFolders.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCEffectFileLookup.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEffectFileComponent.h"
#include "hog/hxCAnimatingSpriteComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCFlyingItem.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryComponent.h"
#include "hog/hxCLockComponent.h"
#include "hog/hxCNavigationComponent.h"
#include "hog/hxCParticleComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "platform/hxIStringTable.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHeldItemController.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
const char* const kSplitFolder = "scenes/shed/split/";

class ScenePlayTest : public testing::Test {
  protected:
    // An entity made from a layer name, set up, with a picture in the scene: a box of size at (x, y).
    hxIEntity* Layer(const std::string& layerName, int32_t groupId, int x, int y, int size = 100) {
        if (layerName == "Background")
            return Layer(layerName, groupId, x, y, size, size * 768 / 1366);
        return Layer(layerName, groupId, x, y, size, size);
    }
    hxIEntity* Layer(const std::string& layerName, int32_t groupId, int x, int y, int width, int height) {
        hxIEntity* entity = manager.CreateEntityInGroup(layerName, groupId, kSplitFolder);
        manager.SetUpEntity(layerName, kSplitFolder);
        auto sprite = std::make_shared<FakeSprite>(width, height);
        auto* picture = entity->GetComponent<hxCSpriteComponent>();
        picture->SetSprite(sprite);
        picture->SetPosition(x, y);
        sprites.push_back(sprite);
        return entity;
    }
    bool IsCollected(const hxIEntity& entity) {
        for (hxIMouseOverComponent* component : entity.GetMouseOverComponents())
            if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
                return collectable->IsCollected();
        return false;
    }
    // An inventory item in the hand, as if taken from the bar.
    hxIEntity* HoldItem(const std::string& layerName) {
        hxIEntity* source = Layer(layerName, manager.GetCurrentGroupId(), 2000, 2000, 10);
        manager.GetHeldItems().PickUp(*source);
        hxIEntity* item = manager.GetHeldItems().GetInventory().back().get();
        item->GetComponent<hxCSpriteComponent>()->SetSprite(std::make_shared<FakeSprite>(10, 10));
        manager.GetHeldItems().SetHeldItem(item);
        return item;
    }
    void Click(int x, int y) {
        testing::internal::CaptureStdout();
        manager.OnMouseUp({x, y});
        output += testing::internal::GetCapturedStdout();
    }

    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager manager{"scenes/shed/shed.txt", parameters, 1};
    std::vector<std::shared_ptr<FakeSprite>> sprites;
    std::string output;
};

TEST_F(ScenePlayTest, ClickRoadTakesEachBranch) {
    parameters.Set("mill", "mill-1ACT01-XACT02");
    Layer("Background", 0, 683, 384, 1366);
    hxIEntity* hidden = Layer("HDN-cup", 0, 100, 100);
    Layer("BLK-books", 0, 100, 100, 60); // scenery in front of the cup's middle
    Layer("HDN-pen", 0, 1100, 600);      // still to find, so no click waits for completion
    hxIEntity* lock = Layer("PRE-key-gate", 0, 400, 100);
    Layer("SUB1-shed_door", 0, 700, 100);
    hxIEntity* area = Layer("NAVN-+-mill", 0, 1000, 100);
    area->GetComponent<hxCNavigationComponent>()->InitLua(parameters);
    Layer("Background", 1, 683, 384, 1366);
    manager.EnterCurrentScene();

    Click(100, 100); // on the blocking layer: the cup behind it stays
    EXPECT_FALSE(IsCollected(*hidden));
    Click(60, 60); // the cup's corner outside the books
    EXPECT_TRUE(IsCollected(*hidden)) << output;

    Click(400, 100); // a lock with an empty hand: its message, not opened
    EXPECT_FALSE(IsCollected(*lock));
    EXPECT_NE(output.find("message hint-key-gate"), std::string::npos) << output;

    hxIEntity* rope = HoldItem("INV-rope");
    Click(400, 100); // the wrong item: a message, and the rope goes back
    EXPECT_FALSE(IsCollected(*lock));
    EXPECT_EQ(manager.GetHeldItems().GetHeldItem(), nullptr);
    EXPECT_NE(output.find("message cantUse"), std::string::npos) << output;
    (void)rope;

    hxIEntity* key = HoldItem("INV-key");
    Click(400, 100); // the right item: the lock opens and the key is used up
    EXPECT_TRUE(IsCollected(*lock));
    EXPECT_TRUE(key->GetComponent<hxCInventoryComponent>()->IsUsed());
    EXPECT_EQ(manager.GetHeldItems().GetHeldItem(), nullptr);

    HoldItem("INV-saw");
    Click(1300, 700); // on nothing but the background: the held item goes back
    EXPECT_EQ(manager.GetHeldItems().GetHeldItem(), nullptr);

    Click(1000, 100); // navigation with advance: the target for act 1, then act 2
    EXPECT_EQ(hxCHOGCore::Get().GetPendingScreen(), "mill-ACT01");
    EXPECT_EQ(manager.GetActNumber(), 2u);

    hxIEntity* held = HoldItem("INV-hook");
    Click(700, 100); // a sub-scene area opens the close-up and the hand stays full
    EXPECT_EQ(manager.GetCurrentGroupId(), 1);
    EXPECT_EQ(manager.GetHeldItems().GetHeldItem(), held);
    hxCHOGCore::Get().TakePendingScreen();
}

TEST_F(ScenePlayTest, ClicksMissTransparentPixelsAndFoundItems) {
    Layer("Background", 0, 683, 384, 1366);
    hxIEntity* lower = Layer("HDN-magnifier", 0, 300, 300);
    hxIEntity* upper = Layer("HDN-stamp", 0, 300, 300);
    manager.EnterCurrentScene();
    sprites.back()->alpha = 0; // the stamp's picture is transparent there
    Click(300, 300);
    EXPECT_FALSE(IsCollected(*upper));
    EXPECT_TRUE(IsCollected(*lower));

    sprites.back()->alpha = 255;
    manager.OnMouseUp({0, 0}); // the completion check pending from the last click ends with the update
    manager.Update(16);
    Click(300, 300); // found at once: the stamp, still fading, takes no more clicks
    EXPECT_TRUE(IsCollected(*upper));
    hxIEntity* under = Layer("HDN-pen", 0, 300, 300);
    (void)under;
}

TEST_F(ScenePlayTest, ACloseUpsItemsKeepTheActOpen) {
    Layer("Background", 0, 683, 384, 1366);
    hxIEntity* cup = Layer("HDN-cup", 0, 100, 100);
    Layer("SUB1-shed_door", 0, 700, 100);
    Layer("Background", 1, 683, 384, 600);
    hxIEntity* saw = Layer("HDN-saw", 1, 683, 384);
    manager.EnterCurrentScene();

    Click(100, 100);
    ASSERT_TRUE(IsCollected(*cup));
    for (int frame = 0; frame < 200; ++frame)
        manager.Update(16);
    EXPECT_EQ(manager.GetActNumber(), 1u) << "the close-up's saw is still to find";

    Click(700, 100);
    ASSERT_EQ(manager.GetCurrentGroupId(), 1);
    Click(683, 384);
    ASSERT_TRUE(IsCollected(*saw));
    testing::internal::CaptureStdout();
    for (int frame = 0; frame < 200; ++frame)
        manager.Update(16);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(manager.GetActNumber(), 2u);
}

TEST(InventoryKeys, PiecesGiveKeysAndIconsByCompleteness) {
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager manager("scenes/shed/shed.txt", parameters, 1);
    struct Case {
        const char* layer;
        int32_t collected; // -1: leave as Init set it
        int32_t useCount;
        const char* key;
        const char* icon;
        const char* heldIcon;
    };
    const Case cases[] = {
        {"INV-coin-3", -1, 3, "coin-3", "inventoryIcons/coin-3.png", "inventoryIcons/coin-3C.png"},
        {"INV-coin-3", 3, 3, "coin", "inventoryIcons/coin.png", "inventoryIcons/coinC.png"},
        {"INV-red-key", -1, -1, "red-key", "inventoryIcons/red-key.png", "inventoryIcons/red-keyC.png"},
        {"TLZ-saw", -1, -1, "saw", "inventoryIcons/saw.png", "inventoryIcons/sawC.png"},
        {"INV-bag-0", -1, 0, "bag", "inventoryIcons/bag.png", "inventoryIcons/bagC.png"},
    };
    for (const Case& c : cases) {
        hxIEntity* item = manager.CreateEntityInGroup(c.layer, 0, kSplitFolder);
        manager.SetUpEntity(c.layer, kSplitFolder);
        auto* inventory = item->GetComponent<hxCInventoryComponent>();
        ASSERT_NE(inventory, nullptr) << c.layer;
        EXPECT_EQ(inventory->GetUseCount(), c.useCount) << c.layer;
        if (c.collected >= 0)
            inventory->SetCollectedCount(c.collected);
        const std::string key = hxCInventoryComponent::GetKey(*item);
        EXPECT_EQ(key, c.key) << c.layer;
        EXPECT_EQ(hxCInventoryComponent::GetIconPath(key), c.icon) << c.layer;
        EXPECT_EQ(hxCInventoryComponent::GetHeldIconPath(key), c.heldIcon) << c.layer;
    }
    // A piece can open nothing until every piece is found; then its cut key fits.
    hxIEntity* purse = manager.CreateEntityInGroup("PRE-coin-purse", 0, kSplitFolder);
    manager.SetUpEntity("PRE-coin-purse", kSplitFolder);
    hxIEntity* coins = manager.GetGroups()[0].entities[0].get();
    coins->GetComponent<hxCInventoryComponent>()->SetCollectedCount(2);
    EXPECT_FALSE(hxCLockComponent::CanOpen(*purse, *coins));
    coins->GetComponent<hxCInventoryComponent>()->SetCollectedCount(3);
    EXPECT_TRUE(hxCLockComponent::CanOpen(*purse, *coins));
}

TEST(SceneComponentRecords, EachSavesWhatItLoads) {
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    parameters.Set("garden2", "mill-2ACT05");
    hxCEntityManager manager("scenes/shed/shed.txt", parameters, 1);
    for (const char* layer : {"INV-coin-3", "TLZ-saw", "INS-knife", "PRE-key-rope-gate", "NAVNW-+-garden2",
                              "SUBH12-shelf", "HOT-bell"}) {
        hxIEntity* entity = manager.CreateEntityInGroup(layer, 0, kSplitFolder);
        manager.SetUpEntity(layer, kSplitFolder);
        if (auto* navigation = entity->GetComponent<hxCNavigationComponent>())
            navigation->InitLua(parameters);
        if (auto* inventory = entity->GetComponent<hxCInventoryComponent>()) {
            inventory->SetCollectedCount(2);
            inventory->SetUsed(true);
            inventory->SetCollected(true);
        }
    }
    hxCSaveText saved;
    manager.Save(saved);
    hxCEntityManager restored("scenes/shed/shed.txt", parameters, 1);
    hxCSaveText reading(saved.GetText());
    restored.Load(reading);
    ASSERT_EQ(restored.GetGroups().size(), 1u);
    const auto& entities = restored.GetGroups()[0].entities;
    ASSERT_EQ(entities.size(), 7u);
    auto* coins = entities[0]->GetComponent<hxCInventoryComponent>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetUseCount(), 3);
    EXPECT_EQ(coins->GetCollectedCount(), 2);
    EXPECT_TRUE(coins->IsUsed());
    EXPECT_TRUE(coins->IsCollected());
    EXPECT_FALSE(coins->IsReusable());
    EXPECT_TRUE(entities[1]->GetComponent<hxCInventoryComponent>()->IsReusable());
    EXPECT_NE(entities[2]->GetComponent<hxCInstantToolComponent>(), nullptr);
    EXPECT_NE(entities[3]->GetComponent<hxCLockComponent>(), nullptr);
    auto* navigation = entities[4]->GetComponent<hxCNavigationComponent>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->GetTarget(), "mill-2ACT05");
    EXPECT_EQ(navigation->GetDirection(), hxCNavigationComponent::kNorthWest);
    EXPECT_TRUE(navigation->IsAdvance());
    EXPECT_EQ(navigation->ResolveTarget(1), "mill");
    EXPECT_EQ(entities[5]->GetComponent<hxCSubSceneComponent>()->GetNumber(), 12);
    // The whole text is read back to its end, so every record consumed exactly what it wrote.
    hxCSaveText again;
    restored.Save(again);
    EXPECT_EQ(again.GetText(), saved.GetText());
}

TEST(InventoryTexts, SaveAndLoadKeepEveryItemsState) {
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager manager("scenes/shed/shed.txt", parameters, 1);
    for (const char* layer : {"INV-coin-3", "TLZ-saw"}) {
        hxIEntity* entity = manager.CreateEntityInGroup(layer, 0, kSplitFolder);
        manager.SetUpEntity(layer, kSplitFolder);
        manager.GetHeldItems().PickUp(*entity);
    }
    const auto [inventory, pending] = manager.GetHeldItems().SaveTexts();
    hxCEntityManager next("scenes/garden/garden.txt", parameters, 1);
    next.GetHeldItems().LoadInventoryText(inventory);
    next.GetHeldItems().LoadPendingText(pending);
    ASSERT_EQ(next.GetHeldItems().GetInventory().size(), 2u);
    EXPECT_TRUE(next.GetHeldItems().GetPending().empty());
    auto* coins = next.GetHeldItems().GetInventory()[0]->GetComponent<hxCInventoryComponent>();
    EXPECT_EQ(coins->GetUseCount(), 3);
    EXPECT_EQ(coins->GetCollectedCount(), 1);
    EXPECT_TRUE(next.GetHeldItems().GetInventory()[1]->GetComponent<hxCInventoryComponent>()->IsReusable());
    EXPECT_EQ(next.GetHeldItems().SaveTexts().first, inventory);
}

TEST(ComponentNames, DirectionsSubSceneNumbersAndTargets) {
    const std::pair<const char*, int> directions[] = {
        {"NAVNW-attic", 7}, {"NAVS-cellar", 4}, {"NAVIN-door", 8}, {"NAVE-road", 2}, {"NAVSE-x", 3},
        {"NAVN-x", 0},      {"NAVNE-x", 1},     {"NAVSW-x", 5},    {"NAVQ-x", 4}};
    for (const auto& [name, direction] : directions)
        EXPECT_EQ(hxCNavigationComponent::ReadDirection(name), direction) << name;
    EXPECT_EQ(hxCSubSceneComponent::ReadNumber("SUBH12-shelf"), 12);
    EXPECT_EQ(hxCSubSceneComponent::ReadNumber("SUB-shelf"), -1);
    EXPECT_EQ(hxCSubSceneComponent::ReadNumber("ACT2-SUB1-shed_door"), 1);
    EXPECT_EQ(hxCNavigationComponent::ResolveTarget("mill-1ACT01-XACT02", 1), "mill-ACT01");
    EXPECT_EQ(hxCNavigationComponent::ResolveTarget("mill-1ACT01-XACT02", 3), "mill-ACT02");
    EXPECT_EQ(hxCNavigationComponent::ResolveTarget("mill-2ACT05", 1), "mill");
    EXPECT_EQ(hxCNavigationComponent::ResolveTarget("garden", 4), "garden");
}

} // namespace

namespace {

// A stand-in for an entity's animation or effect: a fake sprite on the effects' layer that shows while
// the component is active.
class FakeEffect : public hxIEffectFileComponent {
  public:
    static uint32_t TypeId() { return HashTypeName(hxCEffectFileLookup::kParticleComponent); }
    using hxIEffectFileComponent::hxIEffectFileComponent;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override {
        return std::make_unique<FakeEffect>(newOwner);
    }
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return hxCEffectFileLookup::kParticleComponent; }
    bool IsInScene() override { return sprite.inScene; }
    void RemoveFromScene() override { sprite.RemoveFromScene(); }
    void AddToScene() override {
        if (active)
            sprite.AddToGuiScene();
    }
    void SetFile(const std::string&) override {}
    void SetActive(bool on) override { active = on; }
    bool IsActive() const override { return active; }
    bool HasContent() const override { return true; }

    FakeSprite sprite;
    bool active = true;
};

FakeEffect* GiveEffect(hxIEntity& entity, bool active) {
    auto effect = std::make_unique<FakeEffect>(&entity);
    effect->active = active;
    FakeEffect* given = effect.get();
    entity.RemoveComponent(FakeEffect::TypeId());
    entity.StoreComponent(std::move(effect));
    return given;
}

class TableOfTexts : public hxIStringTable {
  public:
    std::string GetString(const std::string& key) override {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : "#####";
    }
    std::map<std::string, std::string> texts;
};

std::string NameOf(const hxIEntity& entity) {
    return entity.GetComponent<hxCAttributeComponent>()->GetString("name");
}

// Each use takes one item's part off the lock's name; the lock opens when no part is left, and a lock whose
// name leaves no room for an item never opens.
TEST_F(ScenePlayTest, LocksTakeTheirItemsOneAtATime) {
    struct Use {
        const char* item;
        const char* lockAfter;
        bool opened;
    };
    struct Case {
        const char* lock;
        std::vector<Use> uses;
    };
    const Case cases[] = {
        {"PRE-key-rope-gate", {{"INV-key", "PRE-rope-gate", false}, {"INV-rope", "PRE-gate", true}}},
        {"PRE-hook-chain-door", {{"INV-chain", "PRE-hook-door", false}, {"INV-hook", "PRE-door", true}}},
        {"PRE-bolt", {{"INV-bolt", "PRE-bolt", false}}}, // "-bolt" never holds an item key "-bolt-"
    };
    Layer("Background", 0, 683, 384, 1366);
    Layer("HDN-pen", 0, 1100, 600); // still to find, so no click waits for completion
    manager.EnterCurrentScene();
    int x = 100;
    for (const Case& c : cases) {
        hxIEntity* lock = Layer(c.lock, 0, x, 100);
        lock->GetComponent<hxCSpriteComponent>()->AddToScene();
        for (const Use& use : c.uses) {
            hxIEntity* item = HoldItem(use.item);
            Click(x, 100);
            EXPECT_EQ(NameOf(*lock), use.lockAfter) << c.lock << " with " << use.item;
            EXPECT_EQ(IsCollected(*lock), use.opened) << c.lock << " with " << use.item;
            // A part that fits uses the item up; an item that fits nothing goes back to the bar.
            EXPECT_EQ(item->GetComponent<hxCInventoryComponent>()->IsUsed(), NameOf(*lock) != c.lock)
                << c.lock << " with " << use.item;
            EXPECT_EQ(manager.GetHeldItems().GetHeldItem(), nullptr);
        }
        x += 150;
    }
}

TEST_F(ScenePlayTest, AWrongItemShowsTheLocksOwnTextOrACantUseText) {
    TableOfTexts table;
    hxGetCore().stringTable.Set(&table);
    Layer("Background", 0, 683, 384, 1366);
    Layer("HDN-pen", 0, 1100, 600);
    hxIEntity* lock = Layer("PRE-key-gate", 0, 400, 100);
    manager.EnterCurrentScene();
    struct Case {
        const char* text; // the string table's text for "gate-saw", or none
        const char* message;
    };
    for (const Case& c :
         {Case{nullptr, "message cantUse"}, Case{"Too blunt.", "message gate-saw: Too blunt."}}) {
        table.texts.clear();
        if (c.text != nullptr)
            table.texts["gate-saw"] = c.text;
        for (int use = 1; use <= 4; ++use)
            table.texts["cantUse" + std::to_string(use)] = "No.";
        output.clear();
        HoldItem("INV-saw");
        Click(400, 100);
        EXPECT_FALSE(IsCollected(*lock));
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_EQ(output.find("message gate-saw: \n"), std::string::npos) << output;
    }
    hxGetCore().stringTable.Set(nullptr);
}

// Applying an item starts the effects the lock's remaining name gives ("gate": the scene folder's
// "gate.xml" and the data folder's "gate.lua"); the opened lock and a found hot spot fade out of the
// picture, the hot spot playing its animation, instead of vanishing at once.
TEST_F(ScenePlayTest, OpenedLocksAndHotSpotsPlayTheirEffectsAndFadeOut) {
    TestFolders folders;
    const std::string animation = TestFolders::Read(fernwood_test::DataFolder() / "animations/candle.xml");
    const std::string particles = TestFolders::Read(fernwood_test::DataFolder() / "particles/sparkle.lua");
    TestFolders::Write(folders.Data() / "scenes/shed/gate.xml", animation);
    TestFolders::Write(folders.Data() / "gate.lua", particles);
    TestFolders::Write(folders.Data() / "scenes/shed/bell.xml", animation);
    Layer("Background", 0, 683, 384, 1366);
    Layer("HDN-pen", 0, 1100, 600);
    hxIEntity* lock = Layer("PRE-key-rope-gate", 0, 400, 100);
    hxIEntity* bell = Layer("HOT-bell", 0, 700, 100);
    manager.EnterCurrentScene();
    auto* bellAnimation = bell->GetComponent<hxCAnimatingSpriteComponent>();
    ASSERT_NE(bellAnimation, nullptr) << "the look-up gives the bell its animation";
    EXPECT_FALSE(bellAnimation->IsActive());

    HoldItem("INV-key");
    Click(400, 100);
    auto* unlock = lock->GetComponent<hxCAnimatingSpriteComponent>();
    auto* sparks = lock->GetComponent<hxCParticleComponent>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(unlock->GetFile(), "scenes/shed/gate.xml");
    EXPECT_TRUE(unlock->IsActive());
    EXPECT_NE(unlock->GetAnimation(), nullptr);
    EXPECT_EQ(sparks->GetFile(), "gate.lua");
    EXPECT_TRUE(sparks->IsActive());
    EXPECT_NE(sparks->GetEffect(), nullptr);
    EXPECT_FALSE(IsCollected(*lock));

    HoldItem("INV-rope");
    Click(400, 100); // the last part: the lock opens
    Click(700, 100); // the hot spot
    ASSERT_TRUE(IsCollected(*lock));
    ASSERT_TRUE(IsCollected(*bell));
    EXPECT_TRUE(bellAnimation->IsActive());
    for (hxIEntity* faded : {lock, bell})
        EXPECT_TRUE(faded->GetComponent<hxCSpriteComponent>()->IsInScene()) << NameOf(*faded) << " fades";
    EXPECT_EQ(manager.GetFlyingItemCount(), 2u);
    testing::internal::CaptureStdout();
    for (uint32_t elapsed = 0; elapsed <= hxCFlyingItem::kLastKeyMs; elapsed += 100)
        manager.Update(100);
    testing::internal::GetCapturedStdout();
    for (hxIEntity* faded : {lock, bell})
        EXPECT_FALSE(faded->GetComponent<hxCSpriteComponent>()->IsInScene()) << NameOf(*faded) << " gone";
}

// An entity's animation and effect lie just above its own picture: under the layers in front of it and
// under a close-up opened over the main picture, and they leave with their group.
TEST_F(ScenePlayTest, EffectsLieJustAboveTheirPictureAndLeaveWithTheirGroup) {
    Layer("Background", 0, 683, 384, 1366);
    hxIEntity* lamp = Layer("lamp", 0, 300, 300);
    Layer("shelf", 0, 300, 300); // in front of the lamp
    Layer("SUB1-box", 0, 700, 100);
    Layer("SUB2-cellar", 0, 900, 100);
    Layer("Background", 1, 683, 384, 600); // a small close-up over the main picture
    Layer("Background", 2, 683, 384, 1366);
    FakeEffect* flame = GiveEffect(*lamp, true);
    const int effectLayer = hxIEffectFileComponent::kSceneEffectLayer;
    FakeSprite& lampPicture = *sprites[1];
    FakeSprite& shelf = *sprites[2];
    FakeSprite& closeUp = *sprites[5];
    manager.EnterCurrentScene();
    ASSERT_TRUE(flame->IsInScene());
    EXPECT_TRUE(flame->sprite.IsDrawnOver(lampPicture, effectLayer, 0));
    EXPECT_TRUE(shelf.IsDrawnOver(flame->sprite, 0, effectLayer));

    manager.ChangeGroup(1);
    ASSERT_TRUE(flame->IsInScene()) << "the main picture shows under the small close-up";
    EXPECT_TRUE(flame->sprite.IsDrawnOver(lampPicture, effectLayer, 0));
    EXPECT_TRUE(closeUp.IsDrawnOver(flame->sprite, 0, effectLayer));

    manager.ChangeGroup(2);
    EXPECT_FALSE(flame->IsInScene());
}

// Showing or hiding an entity sets its animation and effect running or not wherever it lies, so that the
// group shows them when it is entered; a fading item is finished when its group leaves the screen.
TEST_F(ScenePlayTest, UsedUpItemsSetTheEffectsOfOtherGroupsAndGroupChangesFinishFadingItems) {
    Layer("Background", 0, 683, 384, 1366);
    hxIEntity* cup = Layer("HDN-cup", 0, 100, 100);
    Layer("HDN-pen", 0, 1100, 600);
    Layer("PRE-key-gate", 0, 400, 100);
    Layer("SUB1-box", 0, 700, 100);
    Layer("SUB2-shelf", 0, 900, 100);
    Layer("Background", 1, 683, 384, 1366);
    hxIEntity* lamp = Layer("-HDN-key-lamp", 1, 300, 300); // waits for the key
    hxIEntity* door = Layer("ANM-key-door", 1, 500, 300);  // goes with the key
    Layer("Background", 2, 683, 384, 600);
    FakeEffect* glow = GiveEffect(*lamp, false);
    FakeEffect* swing = GiveEffect(*door, true);
    manager.EnterCurrentScene();

    HoldItem("INV-key");
    Click(400, 100);
    EXPECT_TRUE(glow->IsActive());
    EXPECT_FALSE(swing->IsActive());

    Click(100, 100); // the cup fades on its way to the list, as the opened lock fades
    ASSERT_EQ(manager.GetFlyingItemCount(), 2u);
    manager.ChangeGroup(2); // a small close-up: the main picture, the cup with it, stays on the screen
    EXPECT_EQ(manager.GetFlyingItemCount(), 2u);
    EXPECT_TRUE(cup->GetComponent<hxCSpriteComponent>()->IsInScene());
    manager.ChangeGroup(1); // a close-up that covers the screen
    EXPECT_EQ(manager.GetFlyingItemCount(), 0u);
    EXPECT_FALSE(cup->GetComponent<hxCSpriteComponent>()->IsInScene());
    EXPECT_TRUE(glow->IsInScene());
    EXPECT_FALSE(swing->IsInScene());
}

// The map: the marker stands on the area that leads back where the player came from.
TEST_F(ScenePlayTest, TheMapsMarkerStandsWhereThePlayerCameFrom) {
    hxCProfileManager profiles;
    hxGetCore().profileManager.Set(&profiles);
    profiles.SetUserSettings(std::make_unique<hxCUserSettings>(std::string()));
    profiles.GetUserSettings()->SetPreviousLocation("scenes/garden/garden.txt");
    parameters.Set("map_study", "scenes/study/study.txt");
    parameters.Set("map_garden", "scenes/garden/garden.txt");
    hxCEntityManager map("scenes/map/map.lua", parameters, 1);
    auto layer = [&](const std::string& name, int x, int y) {
        hxIEntity* entity = map.CreateEntityInGroup(name, 0, "scenes/map/split/");
        map.SetUpEntity(name, "scenes/map/split/");
        auto sprite = std::make_shared<FakeSprite>(name == "Background" ? 1366 : 50, 50);
        entity->GetComponent<hxCSpriteComponent>()->SetSprite(sprite);
        entity->GetComponent<hxCSpriteComponent>()->SetPosition(x, y);
        sprites.push_back(sprite);
        if (auto* navigation = entity->GetComponent<hxCNavigationComponent>())
            navigation->InitLua(parameters);
        return entity;
    };
    layer("Background", 683, 384);
    layer("NAVN-map_study", 445, 252);
    layer("NAVN-map_garden", 880, 330);
    layer("NAVIN-exit", 1100, 580);
    hxIEntity* marker = layer("ANM-myPos", 445, 190);
    testing::internal::CaptureStdout();
    map.EnterCurrentScene();
    testing::internal::GetCapturedStdout();
    const hxSPoint at = marker->GetComponent<hxCSpriteComponent>()->GetPosition();
    EXPECT_EQ(at.x, 880);
    EXPECT_EQ(at.y, 330);
    EXPECT_EQ(map.FindEntityByName("NAVIN-exit")->GetComponent<hxCNavigationComponent>()->GetTarget(),
              "scenes/garden/garden.txt");
    hxGetCore().profileManager.Set(nullptr);
}

} // namespace
