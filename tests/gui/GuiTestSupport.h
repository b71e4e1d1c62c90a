#pragma once
// A GUI without a screen: the fake sprites, layout files from memory, and a fixture that builds the core
// services the GUI needs.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "FakeGuiSprites.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIGuiSpriteSource.h"
#include "platform/hxCPlatformRT.h"
#include "platform/hxIColour.h"
#include "platform/hxIScene.h"
#include "platform/hxISprite.h"
#include "platform/hxITextSprite.h"

namespace guitest {

// The desktop platform with the display mode under the test's control.
class FakePlatform : public hxCPlatformRT {
  public:
    bool IsWideScreen() override { return wideScreen; }
    int GetSaveMessageMinTime() override { return saveMessageMinTimeMs; }
    std::string GetSaveMessageText() override { return "Saving..."; }
    bool HasPointerHover() override { return true; }
    bool wideScreen = false;
    int saveMessageMinTimeMs = 0;
};

// The core services of the GUI, with layout files served from memory.
class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hxCCoreRegistry& core = hxGetCore();
        platform = new FakePlatform();
        delete core.platform.Take();
        core.platform.Set(platform);
        guitest::InstallGuiFactories();
        manager = new hxCWindowManager(std::make_shared<hxIScene>());
        core.windowManager.Set(manager);
        auto source = std::make_unique<FakeSpriteSource>();
        sprites = source.get();
        manager->SetSpriteSource(std::move(source));
        manager->SetLayoutFiles(
            [this](const std::string& path, std::string& contents) {
                auto found = files.find(path);
                if (found == files.end())
                    return false;
                contents = found->second;
                return true;
            },
            [this](const std::string& path) { return files.count(path) != 0; });
    }

    void TearDown() override {
        hxCCoreRegistry& core = hxGetCore();
        delete core.windowManager.Take();
        delete core.menuFactory.Take();
        delete core.keyInputHandler.Take();
        delete core.platform.Take();
    }

    hxCWindow* Open(const std::string& text, bool modal = true, hxCWindow* parent = nullptr) {
        return manager->OpenLayoutText(text, "test.txt", modal,
                                       parent != nullptr ? parent : manager->GetRootWindow());
    }
    hxCWindow* Root() { return manager->GetRootWindow(); }

    std::map<std::string, std::string> files; // layout files by path
    hxCWindowManager* manager = nullptr;
    FakeSpriteSource* sprites = nullptr;
    FakePlatform* platform = nullptr;
};

} // namespace guitest
