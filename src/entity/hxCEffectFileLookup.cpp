/*
 * Turns a layer name into effect file paths and hands each file that exists to the entity's
 * matching component. The kind segment, and a "TUT" step prefix, is cut from the name. Apply then
 * tests the ".xml" animation paths in order and the ".lua" particle path through the caller's
 * exists function. GiveFile reuses the entity's component of the class or adds one, and Start then
 * activates, initialises and shows it.
 */
#include "entity/hxCEffectFileLookup.h"

#include <algorithm>

#include "entity/hxIEffectFileComponent.h"
#include "entity/hxIEntity.h"
#include "entity/hxTypeHash.h"

namespace {
// Where the name's "TUT" step prefix ends: just after its first "-" for tutorial steps, else 0.
size_t StartAfterTutorialPrefix(const std::string& name) {
    if (name.rfind("TUT", 0) != 0)
        return 0;
    size_t dash = name.find('-');
    return dash == std::string::npos ? name.size() : dash + 1;
}

// The name without the kind segment that follows start (everything up to and including the next "-").
std::string WithoutKind(const std::string& name) {
    size_t start = StartAfterTutorialPrefix(name);
    // Example: "TUT1-ANM-lamp" starts at 5, finds the dash at 8 and yields "lamp"; a name with no
    // further dash comes back whole.
    size_t dash = name.find('-', start);
    return dash == std::string::npos ? name : name.substr(dash + 1);
}

std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void GiveFile(hxIEntity& entity, const char* className, const std::string& file, bool activateExisting) {
    uint32_t typeId = HashTypeName(className);
    if (auto* existing = dynamic_cast<hxIEffectFileComponent*>(entity.GetComponent(typeId))) {
        if (activateExisting)
            existing->SetActive(true);
        existing->SetFile(file);
        return;
    }
    if (auto* made = dynamic_cast<hxIEffectFileComponent*>(entity.AddComponent(typeId)))
        made->SetFile(file); // inactive until something starts it (or its Init loads the effect)
}
} // namespace

std::vector<std::string> hxCEffectFileLookup::AnimationCandidates(const std::string& name,
                                                                  const std::string& folder) {
    std::string base = WithoutKind(name);
    std::vector<std::string> candidates = {folder + Underscored(base) + ".xml"};
    std::string second = base;
    // The second path strips one more dash-ended segment and anything up to a "+", and keeps
    // spaces: "HDN-old clock" tries "old_clock.xml" then "old clock.xml". Both paths are always
    // pushed, so they can be equal.
    if (second.find('-') != std::string::npos) {
        size_t start = StartAfterTutorialPrefix(second);
        size_t dash = second.find('-', start);
        if (dash != std::string::npos)
            second = second.substr(dash + 1);
    }
    size_t plus = second.find('+');
    if (plus != std::string::npos)
        second = second.substr(plus + 1);
    candidates.push_back(folder + second + ".xml");
    return candidates;
}

std::string hxCEffectFileLookup::ParticleCandidate(const std::string& name, const std::string& folder) {
    // Only the first dash counts, with no tutorial handling: "TUT1-ANM-lamp" gives "ANM-lamp.lua".
    size_t dash = name.find('-');
    return folder + (dash == std::string::npos ? name : name.substr(dash + 1)) + ".lua";
}

void hxCEffectFileLookup::Apply(hxIEntity& entity, const std::string& name, const std::string& folder,
                                const FileExistsFunction& exists) {
    if (folder.empty())
        return;
    // Only the first existing animation path is given; the particle test below runs regardless, so
    // one layer may get both.
    for (const std::string& candidate : AnimationCandidates(name, folder)) {
        if (exists(candidate)) {
            GiveFile(entity, kAnimatingSpriteComponent, candidate, true);
            break;
        }
    }
    std::string script = ParticleCandidate(name, folder);
    if (exists(script))
        GiveFile(entity, kParticleComponent, script, true);
}

bool hxCEffectFileLookup::Start(hxIEntity& entity, const char* className, const std::string& file) {
    GiveFile(entity, className, file, true);
    auto* component = dynamic_cast<hxIEffectFileComponent*>(entity.GetComponent(HashTypeName(className)));
    if (component == nullptr)
        return false;
    component->SetActive(true);
    component->Init();
    // When Init loaded nothing, the component is not shown but stays active and keeps its file.
    if (!component->HasContent())
        return false;
    component->AddToScene();
    return true;
}
