#pragma once
// A scene group: the main picture of a scene (group 0) or one of its close-ups (1, 2, ...), with its entities
// in creation order; later entities lie above earlier ones.

#include <cstdint>
#include <memory>
#include <vector>

#include "entity/hxIEntity.h"

struct hxCSceneGroup {
    int32_t id = 0;                                   // 0 for the main picture, 1, 2, ... for close-ups
    std::vector<std::unique_ptr<hxIEntity>> entities; // owned, bottom to top
};
