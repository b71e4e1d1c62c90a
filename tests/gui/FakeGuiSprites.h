#pragma once
// Sprites without a screen: fake image and text sprites that remember what was done to them, and a sprite
// source that makes them (images sized from a table, hit tests against the box). Used by the GUI tests and
// the layout benchmark.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/hxMenuRegistration.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxIGuiSpriteSource.h"
#include "platform/hxIColour.h"
#include "platform/hxISprite.h"
#include "platform/hxITextSprite.h"

namespace guitest {

// What a fake sprite was told, shared by image and text sprites.
struct SpriteState {
    hxSPoint position;
    int layer = 0;
    bool visible = true;
    bool inScene = false;
    float alpha = 1.0f;
    int width = 0;
    int height = 0;
};

class FakeSprite : public hxISprite {
  public:
    FakeSprite(std::string path, int width, int height, int layer) : path(std::move(path)) {
        state.width = width;
        state.height = height;
        state.layer = layer;
    }
    void SetScale(float) override {}
    int GetHeight() override { return state.height; }
    int GetWidth() override { return state.width; }
    int GetLayer() override { return state.layer; }
    void SetLayer(int layer) override { state.layer = layer; }
    void SetPosition(hxSPoint point) override { state.position = point; }
    hxSPoint GetPosition() override { return state.position; }
    void SetColour(const std::shared_ptr<hxIColour>& colour) override { state.alpha = colour->GetAlpha(); }
    void SetVisible(bool visible) override { state.visible = visible; }
    bool IsVisible() override { return state.visible; }
    bool IsInScene() override { return state.inScene; }
    void RemoveFromScene() override { state.inScene = false; }
    void AddToGuiScene() override { state.inScene = true; }
    void Update(int) override {}
    void DrawNow() override {}
    bool Overlaps(const std::shared_ptr<hxISprite>&) override { return false; }
    void CopyFrom(const std::shared_ptr<hxISprite>&) override {}
    void SetDrawMode(bool) override {}
    void SetSourceRect(int x, int y, int w, int h) override { sourceRect = {x, y, w, h}; }
    void SetImage(const std::string& newPath) override { path = newPath; }
    void Create(const std::string& newPath, int layer, int) override {
        path = newPath;
        state.layer = layer;
    }
    void SetWidthPixels(int w) override { drawnWidth = w; }
    void SetHeightPixels(int h) override { drawnHeight = h; }
    // Box test, as the real sprite does for images without a hit mask and fully opaque pixels.
    bool Contains(const hxSPoint& point) const {
        int left = state.position.x - state.width / 2;
        int top = state.position.y - state.height / 2;
        return point.x >= left && point.x < left + state.width && point.y >= top &&
               point.y < top + state.height;
    }

    std::string path;
    SpriteState state;
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    } sourceRect;
    int drawnWidth = 0;
    int drawnHeight = 0;
};

// The sprite calls an effect (an animation, a particle effect) answers alike in every fake: a fixed size,
// and the layer, position and scene membership it was given.
template <class Interface> class FakeEffectSprite : public Interface {
  public:
    void SetScale(float) override {}
    int GetHeight() override { return 10; }
    int GetWidth() override { return 10; }
    int GetLayer() override { return layer; }
    void SetLayer(int newLayer) override { layer = newLayer; }
    void SetPosition(hxSPoint point) override { position = point; }
    hxSPoint GetPosition() override { return position; }
    void SetColour(const std::shared_ptr<hxIColour>&) override {}
    void SetVisible(bool) override {}
    bool IsVisible() override { return true; }
    bool IsInScene() override { return inScene; }
    void RemoveFromScene() override { inScene = false; }
    void AddToGuiScene() override { inScene = true; }
    void Update(int) override {}
    void DrawNow() override {}

    int layer = 0;
    hxSPoint position;
    bool inScene = false;
};

class FakeTextSprite : public hxITextSprite {
  public:
    explicit FakeTextSprite(const hxSGuiTextDescription& description) : description(description) {
        text = description.text;
        state.layer = description.layer;
        state.position = description.position;
        state.width = description.boxWidth;
        state.height = description.boxHeight;
    }
    void SetScale(float) override {}
    int GetHeight() override { return state.height; }
    int GetWidth() override { return state.width; }
    int GetLayer() override { return state.layer; }
    void SetLayer(int layer) override { state.layer = layer; }
    void SetPosition(hxSPoint point) override { state.position = point; }
    hxSPoint GetPosition() override { return state.position; }
    void SetColour(const std::shared_ptr<hxIColour>& newColour) override {
        state.alpha = newColour->GetAlpha();
        colour = newColour;
    }
    void SetVisible(bool visible) override { state.visible = visible; }
    bool IsVisible() override { return state.visible; }
    bool IsInScene() override { return state.inScene; }
    void RemoveFromScene() override { state.inScene = false; }
    void AddToGuiScene() override { state.inScene = true; }
    void Update(int) override {}
    void DrawNow() override {}
    void SetText(const std::string& newText) override { text = newText; }
    std::string GetText() override { return text; }
    // 8 pixels a byte at the layout's size, scaled with the size; lines wrap at the box width, each as high
    // as the size.
    int GetTextWidth() override {
        const int unwrapped = UnwrappedWidth();
        return description.boxWidth > 0 && unwrapped > description.boxWidth ? description.boxWidth
                                                                            : unwrapped;
    }
    int GetTextHeight() override {
        const int unwrapped = UnwrappedWidth();
        const int lines = description.boxWidth > 0
                              ? std::max(1, (unwrapped + description.boxWidth - 1) / description.boxWidth)
                              : 1;
        return lines * pointSize;
    }
    void SetPointSize(int size) override { pointSize = size; }
    void SetJustification(int justification) override { description.justification = justification; }
    int UnwrappedWidth() const {
        const int width = static_cast<int>(text.size()) * 8;
        return description.lineSize > 0 ? width * pointSize / description.lineSize : width;
    }

    hxSGuiTextDescription description;
    int pointSize = description.lineSize; // the size drawn now
    std::string text;
    SpriteState state;
    std::shared_ptr<hxIColour> colour; // the last colour given
};

class FakeSpriteSource : public hxIGuiSpriteSource {
  public:
    std::shared_ptr<hxISprite> CreateImageSprite(const std::string& path, int layer) override {
        if (missing.count(path) != 0)
            return nullptr;
        auto size = sizes.find(path);
        int w = size != sizes.end() ? size->second.first : 100;
        int h = size != sizes.end() ? size->second.second : 50;
        ++imagesMade;
        made.push_back(std::make_shared<FakeSprite>(path, w, h, layer));
        return made.back();
    }
    std::shared_ptr<hxITextSprite> CreateTextSprite(const hxSGuiTextDescription& description) override {
        return std::make_shared<FakeTextSprite>(description);
    }
    bool HitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point) override {
        return static_cast<FakeSprite*>(sprite.get())->Contains(point);
    }

    std::map<std::string, std::pair<int, int>> sizes; // image path -> width, height (default 100 x 50)
    std::map<std::string, bool> missing;              // image paths that cannot be made
    int imagesMade = 0;
    std::vector<std::shared_ptr<hxISprite>> made; // every image sprite made, in order
};

inline FakeSprite* Fake(const std::shared_ptr<hxISprite>& sprite) {
    return static_cast<FakeSprite*>(sprite.get());
}
inline FakeTextSprite* FakeText(const std::shared_ptr<hxITextSprite>& sprite) {
    return static_cast<FakeTextSprite*>(sprite.get());
}

// Installs what the layout reader needs in the core registry: the key input handler and the menu and
// element factories with the framework's types registered.
inline void InstallGuiFactories() {
    hxCCoreRegistry& core = hxGetCore();
    core.keyInputHandler.Set(new hxCKeyInputHandler());
    auto* menus = new hxCHOGMenuFactory();
    hxRegisterFrameworkMenus(*menus);
    core.menuFactory.Set(menus);
    auto* elements = new hxCWindowElementFactory();
    elements->RegisterFrameworkElements();
    core.elementFactory.Set(elements);
}

} // namespace guitest
