#pragma once
// A picture of a fixed size that is always in the scene and hit anywhere inside its box (centred on its
// position); it draws nothing. The entity benchmarks give their entities one each.

#include <memory>
#include <string>

#include "platform/hxISprite.h"

class BenchBoxSprite : public hxISprite {
  public:
    BenchBoxSprite(int width, int height) : width(width), height(height) {}
    void SetScale(float) override {}
    int GetHeight() override { return height; }
    int GetWidth() override { return width; }
    int GetLayer() override { return 0; }
    void SetLayer(int) override {}
    void SetPosition(hxSPoint point) override { position = point; }
    hxSPoint GetPosition() override { return position; }
    void SetColour(const std::shared_ptr<hxIColour>&) override {}
    void SetVisible(bool) override {}
    bool IsVisible() override { return true; }
    bool IsInScene() override { return true; }
    void RemoveFromScene() override {}
    void AddToGuiScene() override {}
    void Update(int) override {}
    void DrawNow() override {}
    bool Overlaps(const std::shared_ptr<hxISprite>&) override { return false; }
    void CopyFrom(const std::shared_ptr<hxISprite>&) override {}
    void SetDrawMode(bool) override {}
    void SetImage(const std::string&) override {}
    void Create(const std::string&, int, int) override {}
    bool HitTest(hxSPoint point, int) override {
        return point.x >= position.x - width / 2 && point.x < position.x + width / 2 &&
               point.y >= position.y - height / 2 && point.y < position.y + height / 2;
    }
    hxSPoint position;

  private:
    int width;
    int height;
};
