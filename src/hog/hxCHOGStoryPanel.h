#pragma once
// The story panel ("hxCHOGStoryPanel", window "StoryPanel"): a plain dialog of the story whose
// "StoryPanelDoneButton" closes it.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGStoryPanel : public hxIHOGMenu {
  public:
    static hxIHOGMenu* Create() { return new hxCHOGStoryPanel(); }

    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    struct fncStoryDoneAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGStoryPanel";
    static constexpr const char* kWindowName = "StoryPanel";
    static constexpr const char* kDoneButton = "StoryPanelDoneButton";

  private:
    fncStoryDoneAction doneAction;
};
