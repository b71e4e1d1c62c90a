/*
 * Builds entities from layer names through a table that maps kind markers to component classes.
 * The constructor registers every kind name of every row, as hashed type ids, with the attribute
 * and sprite components followed by the row's classes. FindKind picks a kind for a layer name, and
 * CreateEntityFromName asks the component factory for each registered type id. CloneEntity copies
 * through the components themselves. GetKindComponentClasses and GetUnbuiltClasses report a kind's
 * classes by name without creating anything.
 */
#include "entity/hxCHOGEntityFactory.h"

#include "core/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCHOGEntity.h"
#include "entity/hxIComponentFactory.h"
#include "entity/hxTypeHash.h"

namespace {
// One row of the kind table: the kind names sharing a component list, and the classes beyond the attribute
// and sprite components that every kind starts with. Classes are named rather than referred to through their
// TypeId functions because the type id is the hash of the name, so a row is complete before every class in it
// has been built; a class nobody registered is simply not made.
struct KindRow {
    std::vector<const char*> kindNames;
    std::vector<const char*> componentClasses;
};

// The order of the rows and of the names within a row is the matching order.
const std::vector<KindRow>& GetKindTable() {
    // A function-local static, built on first use, so the constructor and the class queries share
    // one table.
    static const std::vector<KindRow> table = {
        {{"INS-"}, {"hxCInstantToolComponent"}},
        {{"TXT-"}, {"hxCTextComponent"}},
        {{"JTD-"}, {"hxCJoinTheDotsComponent"}},
        {{"BNS-"}, {"hxCCollectableComponent", "hxCBonusComponent", "hxCCollectionTrailComponent"}},
        {{"BNSL-"},
         {"hxCCollectableComponent", "hxCBonusComponent", "hxCCollectionTrailComponent",
          "hxCCollectionListComponent"}},
        {{"TUT"}, {"hxCTutorialComponent", "hxCAnimatingSpriteComponent", "hxCParticleComponent"}},
        {{"SKLL-"}, {"hxCRouletteComponent", "hxCCollectionListComponent", "hxCCollectionTrailComponent"}},
        {{"SKL-"}, {"hxCRouletteComponent", "hxCCollectionTrailComponent"}},
        {{"REQ-", "HDN-"},
         {"hxCCollectableComponent", "hxCCollectionListComponent", "hxCCollectionTrailComponent"}},
        {{"DIF-"}, {"hxCSpotTheDiffComponent", "hxCMinigameSparkleComponent"}},
        {{"PRS-"}, {"hxCPairsComponent", "hxCMinigameSparkleComponent"}},
        {{"ANM-"}, {"hxCAnimatingSpriteComponent"}},
        {{"PAR-"}, {"hxCParticleComponent"}},
        {{"ROT-"}, {"hxCRotateComponent", "hxCMinigameSparkleComponent"}},
        {{"FLP-"}, {"hxCFlipsawComponent", "hxCMinigameSparkleComponent"}},
        {{"JIG-"}, {"hxCJigsawComponent", "hxCMinigameSparkleComponent"}},
        {{"MSG-"}, {"hxCHintComponent"}},
        {{"PRE-"}, {"hxCCollectableComponent", "hxCLockComponent"}},
        {{"INV-", "TLZ-"}, {"hxCInventoryComponent"}},
        {{"NAVN-", "NAVNE-", "NAVE-", "NAVSE-", "NAVS-", "NAVSW-", "NAVW-", "NAVNW-", "NAVIN-"},
         {"hxCNavigationComponent"}},
        {{hxCHOGEntityFactory::kPlainPictureKind}, {}},
        {{"PCK-"}, {"hxCRandomSelectionComponent"}},
        {{"SUB", "SUBH"}, {"hxCParticleComponent", "hxCSubSceneComponent"}},
        {{"HOT-"}, {"hxCCollectableComponent", "hxCHotComponent"}},
    };
    return table;
}
} // namespace

hxCHOGEntityFactory::hxCHOGEntityFactory() {
    for (const KindRow& row : GetKindTable()) {
        // A fresh list per row, so every kind's list starts with the two shared components.
        std::vector<uint32_t> typeIds = {HashTypeName("hxCAttributeComponent"),
                                         HashTypeName("hxCSpriteComponent")};
        for (const char* className : row.componentClasses)
            typeIds.push_back(HashTypeName(className));
        // Each name in a row is registered on its own, so "REQ-" and "HDN-" entities get identical
        // component lists.
        for (const char* kindName : row.kindNames)
            RegisterKind(kindName, typeIds);
    }
}

std::unique_ptr<hxIEntity> hxCHOGEntityFactory::CreateEmptyEntity() {
    return std::make_unique<hxCHOGEntity>();
}

std::unique_ptr<hxIEntity> hxCHOGEntityFactory::CreateEntityFromName(const std::string& layerName) {
    const std::vector<uint32_t>* typeIds = GetKindComponents(FindKind(layerName));
    if (typeIds == nullptr)
        return nullptr;
    return CreateEntityWithComponents(*typeIds);
}

std::unique_ptr<hxIEntity>
hxCHOGEntityFactory::CreateEntityWithComponents(const std::vector<uint32_t>& typeIds) {
    std::unique_ptr<hxIEntity> entity = CreateEmptyEntity();
    hxIComponentFactory* componentFactory = hxGetComponentFactory();
    // Without a component factory the entity comes back empty rather than null; each component is
    // created with the new entity passed in.
    if (componentFactory == nullptr)
        return entity;
    for (uint32_t typeId : typeIds)
        entity->StoreComponent(componentFactory->Create(typeId, entity.get()));
    return entity;
}

std::unique_ptr<hxIEntity> hxCHOGEntityFactory::CloneEntity(hxIEntity& source) {
    std::unique_ptr<hxIEntity> copy = CreateEmptyEntity();
    // The copy starts empty and the clone action fills it from each of the source's components.
    FncComponentClone clone(*copy);
    source.ForEachComponent(clone);
    return copy;
}

std::vector<std::string> hxCHOGEntityFactory::GetKindComponentClasses(const std::string& kindName) {
    for (const KindRow& row : GetKindTable()) {
        for (const char* name : row.kindNames) {
            // An exact match, unlike FindKind's substring search; a name with no row gives an
            // empty list.
            if (kindName != name)
                continue;
            std::vector<std::string> classes = {"hxCAttributeComponent", "hxCSpriteComponent"};
            classes.insert(classes.end(), row.componentClasses.begin(), row.componentClasses.end());
            return classes;
        }
    }
    return {};
}

std::vector<std::string> hxCHOGEntityFactory::GetUnbuiltClasses(const std::string& kindName,
                                                                const hxIComponentFactory& components) {
    std::vector<std::string> unbuilt;
    for (const std::string& className : GetKindComponentClasses(kindName))
        if (!components.IsRegistered(HashTypeName(className)))
            unbuilt.push_back(className);
    return unbuilt;
}

std::string hxCHOGEntityFactory::FindKind(const std::string& layerName) const {
    // Markers may appear anywhere in the name, and the tutorial marker is tested before all
    // others. The rest go by registration order, not position: "ANM-PAR-fire" is "ANM-" because
    // that row comes first.
    if (layerName.find(kTutorialKind) != std::string::npos)
        return kTutorialKind;
    for (const std::string& kindName : kindOrder)
        if (layerName.find(kindName) != std::string::npos)
            return kindName;
    // A name with no marker becomes a plain picture with only the two shared components.
    return kPlainPictureKind;
}

const std::vector<uint32_t>* hxCHOGEntityFactory::GetKindComponents(const std::string& kindName) const {
    auto found = kinds.find(kindName);
    return found == kinds.end() ? nullptr : &found->second;
}

void hxCHOGEntityFactory::RegisterKind(const std::string& kindName, std::vector<uint32_t> typeIds) {
    // A repeated kind name keeps its first component list and its first place in the matching
    // order.
    if (kinds.emplace(kindName, std::move(typeIds)).second)
        kindOrder.push_back(kindName);
}
