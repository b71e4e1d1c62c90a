/*
 * Reads a navigation area's target scene, its cursor direction and its act-advance flag from the
 * owner's name and the level parameters. InitLua fills all three. Save and Load write and read
 * them in one fixed order. The static ResolveTarget picks the act variant out of a target string.
 * Clone copies only the target, so a clone keeps the default direction and advance until InitLua
 * or Load runs.
 */
#include "hog/hxCNavigationComponent.h"

#include "core/hxCAttributeSet.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"

void hxCNavigationComponent::InitLua(const hxCAttributeSet& parameters) {
    auto* attributes = owner->GetComponent<hxCAttributeComponent>();
    const std::string name = attributes != nullptr && attributes->HasString("name")
                                 ? attributes->GetString("name")
                                 : std::string();
    const size_t dash = name.find('-');
    // The parameter key is the name after its prefix: "NAVN-mill" looks up "mill". A name without
    // a dash gets an empty key.
    const std::string key = dash == std::string::npos ? std::string() : name.substr(dash + 1);
    target = parameters.GetString(key);
    // A key that finds nothing falls back to its last part: "+-mill" is tried as "mill".
    if (target.empty() && key.find('-') != std::string::npos)
        target = parameters.GetString(key.substr(key.rfind('-') + 1));
    advance = name.find(kAdvanceMarker) != std::string::npos;
    direction = ReadDirection(name);
}

int hxCNavigationComponent::ReadDirection(const std::string& name) {
    // Only the part before the first dash is read, so "NAVNW-x" gives the letters "NW".
    const std::string prefix = name.substr(0, name.find('-'));
    const size_t nav = prefix.find("NAV");
    if (nav == std::string::npos)
        return kSouth;
    const std::string letters = prefix.substr(nav + 3);
    if (letters == "IN")
        return kIn;
    if (letters == "W")
        return kWest;
    if (letters == "E")
        return kEast;
    // The second letter onward picks the diagonal: "NW" gives rest "W", so kNorthWest.
    const std::string rest = letters.empty() ? std::string() : letters.substr(1);
    // Letters with neither N nor S, or an unknown combination such as "SX", fall back to kSouth.
    if (letters.find('N') == std::string::npos) {
        if (letters.find('S') == std::string::npos)
            return kSouth;
        if (letters.size() == 1)
            return kSouth;
        if (rest == "W")
            return kSouthWest;
        if (rest == "E")
            return kSouthEast;
        return kSouth;
    }
    if (letters.size() == 1)
        return kNorth;
    if (rest == "W")
        return kNorthWest;
    if (rest == "E")
        return kNorthEast;
    return kSouth;
}

std::string hxCNavigationComponent::ResolveTarget(uint32_t act) const {
    return ResolveTarget(target, act);
}

std::string hxCNavigationComponent::ResolveTarget(const std::string& target, uint32_t act) {
    const size_t dash = target.find('-');
    if (dash == std::string::npos)
        return target;
    const std::string base = target.substr(0, dash);
    std::string tail = target.substr(dash);
    // Target "mill-1ACT01-XACT02" with act 1 finds "-1ACT". Act 2 finds no "-2ACT" and falls back
    // to "-XACT".
    std::string marker = "-" + std::to_string(act) + "ACT";
    if (tail.find(marker) == std::string::npos)
        marker = "-XACT";
    const size_t at = tail.find(marker);
    // A target with a dash but no act marker resolves to its base alone: "mill-x" gives "mill".
    if (at == std::string::npos)
        return base;
    tail = tail.substr(at);
    // The variant ends at the next dash, so "-1ACT01-XACT02" is cut to "-1ACT01".
    const size_t next = tail.find('-', 1);
    if (next != std::string::npos)
        tail = tail.substr(0, next);
    // Act 1 gives "mill-ACT01", and act 2 gives "mill-ACT02" through the "-XACT" fallback.
    return base + "-ACT" + tail.substr(marker.size());
}

void hxCNavigationComponent::Save(hxCSaveText& text) {
    text.WriteLine(target);
    text.WriteInt(direction);
    text.WriteBool(advance);
}

// Fields are read in the order Save wrote them: target, direction, advance.
void hxCNavigationComponent::Load(hxCSaveText& text) {
    target = std::string(text.TakeLine());
    direction = text.ReadInt();
    advance = text.ReadBool();
}

std::unique_ptr<hxIComponent> hxCNavigationComponent::Clone(hxIEntity* newOwner) const {
    auto copy = std::make_unique<hxCNavigationComponent>(newOwner);
    copy->target = target;
    return copy;
}
