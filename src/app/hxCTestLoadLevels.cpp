/*
 * An unattended run that loads the game's scenes one after another. The list is built once, at
 * construction, from the act chain or the scene folders, whichever is longer. Update first waits
 * for the main menu with the fade clear, starts the first scene and closes the menu; after that,
 * each next scene starts only once no screen is pending and the fade is clear again, and after the
 * last one the run quits.
 */
#include "app/hxCTestLoadLevels.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/hxCTestLogicFactory.h"
#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCSceneFiles.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCFileListRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxSettingsText.h"
#include "play/hxCMiniGameController.h"

namespace {
// The visit count picks the key: a scene's second visit reads "ACT2NextLev".
constexpr const char* kNextLevelFormat = "ACT%dNextLev";

// For a chain A, B, A, C the second visit of A reads its second key, and the result is A, B, C in
// the order of the first visits.
std::vector<std::string> ActChain(const std::string& folder) {
    std::vector<std::string> chain;
    std::string name = hxCSceneFiles::ReduceToSceneName(GetFirstSceneName(folder));
    // Each visit of a scene reads the next key of its file, so the chain ends when a file runs out of them.
    while (!name.empty()) {
        const std::string stem = folder + "scenes/" + name + "/" + name;
        std::string parameterFile = stem + ".lua";
        // The .lua file is tried first and .txt second; a scene with neither ends the chain and is
        // left out.
        if (!FileExists(parameterFile, false)) {
            parameterFile = stem + ".txt";
            if (!FileExists(parameterFile, false))
                break;
        }
        hxCAttributeSet parameters;
        LoadSettingsFile(parameters, parameterFile);
        chain.push_back(name);
        const int visits = static_cast<int>(std::count(chain.begin(), chain.end(), name));
        char key[32];
        std::snprintf(key, sizeof key, kNextLevelFormat, visits);
        name = hxCSceneFiles::ReduceToSceneName(parameters.GetString(key));
    }
    std::vector<std::string> unique;
    for (const std::string& scene : chain) {
        if (std::find(unique.begin(), unique.end(), scene) == unique.end())
            unique.push_back(scene);
    }
    return unique;
}

std::vector<std::string> SceneFolders(const std::string& folder) {
    const std::string scenes = folder + "scenes";
    hxCFileListRT list;
    list.BuildList(scenes, "", false);
    std::vector<std::string> names;
    for (const hxIFileList::Entry& entry : list.entries) {
        // Folders below a scene folder (its split folder) are recorded too; only the scene folders count.
        if (!entry.isFolder || entry.directory != scenes)
            continue;
        // Mini-game scenes are entered from their parent scenes and never loaded alone.
        if (!hxCMiniGameController::IsMiniGameScene(entry.name))
            names.push_back(entry.name);
    }
    return names;
}

bool IsFadeClear(const hxCHOGScreenFade* fade) {
    // Clear means both the current level and the target are clear, so a fade that is starting or
    // ending does not count; no fade counts as clear.
    return fade == nullptr ||
           (fade->GetLevel() == hxCHOGScreenFade::kClear && fade->GetTarget() == hxCHOGScreenFade::kClear);
}
} // namespace

hxCTestLoadLevels::hxCTestLoadLevels() : levels(LevelList("")) {}

std::vector<std::string> hxCTestLoadLevels::LevelList(const std::string& folder) {
    std::vector<std::string> chain = ActChain(folder);
    std::vector<std::string> folders = SceneFolders(folder);
    // On a tie the act chain is kept; 12 folders against a chain of 9 scenes gives the folders, in
    // listing order.
    return folders.size() > chain.size() ? folders : chain;
}

void hxCTestLoadLevels::Update(uint32_t) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    hxCHOGScreenFade* fade = windows->GetScreenFade();
    if (fade != nullptr && fade->IsActive())
        return;
    hxCHOGCore& core = hxCHOGCore::Get();
    // next is the index of the next scene to load; 0 means that none has started yet.
    if (next == 0) {
        if (!IsFadeClear(fade) || windows->FindWindowNamed(hxCFrontEnd::kMainMenuWindow) == nullptr)
            return;
        if (levels.empty()) {
            hxReport("Automated test: no scene to load; quitting\n");
            core.quit = true;
            SwitchOffSoftwareCursor();
            return;
        }
        hxReport("Automated test: loading %s\n", levels[next].c_str());
        core.GoToScene(levels[next++]);
        hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kMainMenuWindow);
        return;
    }
    // Each scene must have finished switching in before the next one is asked for.
    if (!core.GetPendingScreen().empty() || !IsFadeClear(fade))
        return;
    if (next >= levels.size()) {
        if (!core.quit)
            hxReport("Automated test: every scene is loaded; quitting\n");
        core.quit = true;
        SwitchOffSoftwareCursor();
        return;
    }
    hxReport("Automated test: loading %s\n", levels[next].c_str());
    core.GoToScene(levels[next++]);
}
