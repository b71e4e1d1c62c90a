/*
 * Bodies of the two for-each actions that reach beyond the component: saving its type-id and
 * record, and cloning into the target.
 */
#include "entity/FncForEachComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"

void FncComponentSave::operator()(hxIComponent& component) {
    text.WriteUnsigned(component.GetTypeId());
    component.Save(text);
}

void FncComponentClone::operator()(hxIComponent& component) {
    target.StoreComponent(component.Clone(&target));
}
