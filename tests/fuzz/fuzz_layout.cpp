// Feeds arbitrary bytes to the layout reader: the tokeniser, the include and style commands, the builder
// with every framework element and menu type, then a GUI update, a click and a key on the result. Any
// "include" reads the input itself again, so include chains are fuzzed without files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "../gui/FakeGuiSprites.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIGuiSpriteSource.h"

namespace {
std::string currentInput;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader reports every problem on stdout; the fuzzer does not need to see them.
    (void)std::freopen("/dev/null", "w", stdout);
    hxCCoreRegistry& core = hxGetCore();
    guitest::InstallGuiFactories();
    auto* manager = new hxCWindowManager(nullptr);
    // No drawing: every element copes without sprites, and the fuzzer needs no engine.
    manager->SetSpriteSource(nullptr);
    manager->SetLayoutFiles(
        [](const std::string&, std::string& contents) {
            contents = currentInput;
            return true;
        },
        [](const std::string&) { return false; });
    core.windowManager.Set(manager);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    currentInput.assign(reinterpret_cast<const char*>(data), size);
    hxCWindowManager* manager = hxGetWindowManager();
    hxCWindow* root = manager->GetRootWindow();
    manager->OpenLayoutText(currentInput, "fuzz.txt", true, root);
    manager->UpdateGui(16);
    manager->OnMouseDown(root->GetPosition());
    manager->OnMouseUp(root->GetPosition());
    hxGetKeyInputHandler()->SetPendingCharacter('a');
    hxGetKeyInputHandler()->SetPendingKey('Q');
    hxGetKeyInputHandler()->Dispatch();
    manager->UpdateGui(500);
    root->DeleteChildren();
    manager->SetInputBlocked(false);
    return 0;
}
