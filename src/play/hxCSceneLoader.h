#pragma once
// The scene loader: turns the layer list of a scene into entities of the entity manager. On a fresh start
// every layer becomes an entity (every "Background" layer after the first starts a new close-up group); on a
// restore the entities already exist from the save and each layer gives its picture to the first matching
// entity that has none yet.

#include <string>
#include <vector>

#include "entity/hxCSceneFiles.h"

class hxCEntityManager;
class hxIEntity;

class hxCSceneLoader {
  public:
    // Loads the layers in list order into the manager; splitFolder is the scene's split folder.
    static void LoadLayers(const std::vector<hxSLayerRecord>& layers, const std::string& splitFolder,
                           hxCEntityManager& manager, bool restoring);

  private:
    static void LoadFresh(const std::vector<hxSLayerRecord>& layers, const std::string& splitFolder,
                          hxCEntityManager& manager);
    static void LoadRestored(const std::vector<hxSLayerRecord>& layers, const std::string& splitFolder,
                             hxCEntityManager& manager);
    // Gives the entity's sprite component the layer's picture at the layer's position.
    static void PlaceLayerPicture(hxIEntity& entity, const hxSLayerRecord& layer,
                                  const std::string& splitFolder);
};
