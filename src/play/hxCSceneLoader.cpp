/*
 * Creates or refills a scene's entities from its layer records. LoadLayers picks one of two paths.
 * On a fresh load the manager creates one entity per layer with a group id, then the layer's
 * picture is placed and the entity is set up. On a restore nothing is created: each layer only
 * hands its picture and position to an existing entity whose sprite component has no sprite yet.
 * PlaceLayerPicture is the last step of both paths.
 */
#include "play/hxCSceneLoader.h"

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "platform/hxCFileRT.h"
#include "play/hxCEntityManager.h"

void hxCSceneLoader::LoadLayers(const std::vector<hxSLayerRecord>& layers, const std::string& splitFolder,
                                hxCEntityManager& manager, bool restoring) {
    if (restoring)
        LoadRestored(layers, splitFolder, manager);
    else
        LoadFresh(layers, splitFolder, manager);
}

void hxCSceneLoader::LoadFresh(const std::vector<hxSLayerRecord>& layers, const std::string& splitFolder,
                               hxCEntityManager& manager) {
    int32_t groupId = 0;
    for (const hxSLayerRecord& layer : layers) {
        std::string name = hxCSceneFiles::NormaliseLayerName(layer.fileName);
        // A layer whose normalised name contains the background name moves it and every later
        // layer to the next group id, but only once the manager already holds a group. So a
        // background layer met while the manager has no group stays in group 0.
        if (!manager.GetGroups().empty() && name.find(hxCEntityManager::kBackgroundName) != std::string::npos)
            ++groupId;
        hxIEntity* entity = manager.CreateEntityInGroup(name, groupId, splitFolder);
        // A layer the manager does not create an entity for is neither placed nor set up. A
        // background layer skipped this way has still advanced groupId.
        if (entity == nullptr)
            continue;
        // The picture and position are in place before SetUpEntity runs for that name.
        PlaceLayerPicture(*entity, layer, splitFolder);
        manager.SetUpEntity(name, splitFolder);
    }
}

void hxCSceneLoader::LoadRestored(const std::vector<hxSLayerRecord>& layers, const std::string& splitFolder,
                                  hxCEntityManager& manager) {
    for (const hxSLayerRecord& layer : layers) {
        // Unlike the fresh path, the restored path compares the name that ReadMarkers gives for
        // the normalised layer name.
        std::string name = hxCSceneFiles::ReadMarkers(hxCSceneFiles::NormaliseLayerName(layer.fileName)).name;
        hxIEntity* match = nullptr;
        for (const hxCSceneGroup& group : manager.GetGroups()) {
            for (const auto& entity : group.entities) {
                auto* spriteComponent = entity->GetComponent<hxCSpriteComponent>();
                auto* attributes = entity->GetComponent<hxCAttributeComponent>();
                // Only entities with a sprite component that holds no sprite and with an attribute
                // component are candidates. An entity that already has a sprite is passed over.
                if (spriteComponent == nullptr || spriteComponent->GetSprite() != nullptr ||
                    attributes == nullptr)
                    continue;
                if (hxCSceneFiles::NamesMatch(attributes->GetString("name"), name)) {
                    match = entity.get();
                    break;
                }
            }
            // The search stops at the first match, in group order and then entity order.
            if (match != nullptr)
                break;
        }
        // A layer with no matching entity is dropped without a report.
        if (match != nullptr)
            PlaceLayerPicture(*match, layer, splitFolder);
    }
}

void hxCSceneLoader::PlaceLayerPicture(hxIEntity& entity, const hxSLayerRecord& layer,
                                       const std::string& splitFolder) {
    auto* spriteComponent = entity.GetComponent<hxCSpriteComponent>();
    if (spriteComponent == nullptr)
        return;
    // A missing image is reported by the texture loader; the entity keeps a sprite without a picture, so
    // that it stays in its place among the scene's entities.
    spriteComponent->SetImage(hxCSceneFiles::GetLayerImagePath(splitFolder, layer.fileName));
    spriteComponent->SetScenePosition(layer.x, layer.y);
    spriteComponent->SetPosition(layer.x, layer.y);
}
