/*
 * Stores and tests an entity's act value. Init, SetActFromParameters or
 * AttachActTriggerFromParameters fill it, and Save and Load keep it as one line. Accepts splits it
 * at each "-" and lets ElementMatches read the leading digits of each element. IsActiveForAct
 * treats a missing trigger or an empty value as no restriction.
 */
#include "hog/hxCActTriggerComponent.h"

#include <cctype>

#include "core/hxCAttributeSet.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"
#include "hog/hxCRandomSelectionComponent.h"

namespace {
const char* const kActMarker = "ACT";
const char* const kRandomListKey = "randomListSUB";

// One element: "ACT" anywhere in it drops its first three characters; the leading digits give the act.
bool ElementMatches(const std::string& element, int act) {
    std::string digits = element;
    // Wherever "ACT" appears, the first three characters are dropped: "ACT3" becomes "3" and reads
    // as 3, while "2ACT" becomes "T" and reads as 0.
    if (digits.find(kActMarker) != std::string::npos)
        digits.erase(0, 3);
    long number = 0;
    for (char byte : digits) {
        if (!std::isdigit(static_cast<unsigned char>(byte)))
            break;
        number = number * 10 + (byte - '0');
        // Stops growth before a long digit run overflows; such an element never matches.
        if (number > 1000000000L)
            return false; // no act is that large
    }
    // An element with no leading digits leaves number at 0, so it matches act 0.
    return number == act;
}

std::string EntityName(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr ? attributes->GetString("name") : std::string();
}

void AddTrigger(hxIEntity& entity, const std::string& value) {
    // AddComponent may give none. Init runs first, so a layer act value may be read, but
    // SetActValue then overwrites it with value.
    if (hxIComponent* added = entity.AddComponent(hxCActTriggerComponent::TypeId())) {
        added->Init();
        static_cast<hxCActTriggerComponent*>(added)->SetActValue(value);
    }
}
} // namespace

void hxCActTriggerComponent::Init() {
    auto* attributes = owner->GetComponent<hxCAttributeComponent>();
    // Only an empty value is filled, so a value set before Init is kept.
    if (actValue.empty() && attributes != nullptr && attributes->HasString(kLayerActAttribute))
        actValue = attributes->GetString(kLayerActAttribute);
}

void hxCActTriggerComponent::Save(hxCSaveText& text) {
    text.WriteLine(actValue);
}

void hxCActTriggerComponent::Load(hxCSaveText& text) {
    // TakeLine's result is copied into a string so actValue owns its text.
    actValue = std::string(text.TakeLine());
}

std::unique_ptr<hxIComponent> hxCActTriggerComponent::Clone(hxIEntity* newOwner) const {
    auto copy = std::make_unique<hxCActTriggerComponent>(newOwner);
    copy->actValue = actValue;
    return copy;
}

void hxCActTriggerComponent::SetActFromParameters(const hxCAttributeSet& parameters) {
    if (!actValue.empty())
        return;
    const std::string name = EntityName(*owner);
    // Only the part after the last "-" is the key: "PCK-Key" looks up "Key".
    const size_t dash = name.rfind('-');
    actValue = parameters.GetString(dash == std::string::npos ? name : name.substr(dash + 1));
}

bool hxCActTriggerComponent::Accepts(const std::string& value, int act) {
    size_t start = 0;
    while (true) {
        const size_t dash = value.find('-', start);
        // Example: "2-ACT4-5" with act 4. The first element "2" gives 2 and fails; start moves to
        // 2, the element "ACT4" gives 4 and matches.
        if (ElementMatches(value.substr(start, dash == std::string::npos ? std::string::npos : dash - start),
                           act))
            return true;
        // Without this check the empty element after a trailing "-" would read as act 0 and match
        // it.
        if (dash == std::string::npos || dash + 1 == value.size())
            return false; // a trailing "-" leaves nothing more to test
        start = dash + 1;
    }
}

bool hxCActTriggerComponent::IsActiveForAct(const hxIEntity& entity, int act) {
    const auto* trigger = entity.GetComponent<hxCActTriggerComponent>();
    // No trigger or an empty value means active in every act; only a non-empty value is tested.
    return trigger == nullptr || trigger->actValue.empty() || Accepts(trigger->actValue, act);
}

bool hxCActTriggerComponent::IsExcludedFromAct(const hxIEntity& entity, int act) {
    return !IsActiveForAct(entity, act);
}

void hxCActTriggerComponent::AttachActTriggerFromParameters(hxIEntity& entity,
                                                            const hxCAttributeSet& parameters, int groupId) {
    const std::string value = parameters.GetString(EntityName(entity));
    if (!value.empty()) {
        // A parameter that does not start with "ACT" adds no trigger and also skips the
        // random-list lookup.
        if (value.rfind(kActMarker, 0) == 0)
            AddTrigger(entity, value);
        return;
    }
    if (entity.GetComponent<hxCRandomSelectionComponent>() == nullptr)
        return;
    // The key is the marker plus the group number, for example "randomListSUB3" for group 3.
    const std::string listValue = parameters.GetString(kRandomListKey + std::to_string(groupId));
    if (!listValue.empty())
        AddTrigger(entity, listValue);
}
