#pragma once
// A text button that cannot be pressed until its fill bar has filled ("DelayedTextButton"), for example the
// hint button. The bar is drawn over the button's pictures; a click while it fills plays the refusal sound.
// The bar stands still while the game level is paused; players not in casual mode wait 1.5 times as long.

#include <memory>
#include <string>

#include "gui/hxCTextButton.h"

class hxISprite;

class hxCDelayedTextButton : public hxCTextButton {
  public:
    // The longest fill delay; longer ones (from "fillDelaySecs" or a caller) are cut to it, so the delay
    // and its non-casual 1.5 times stay inside int milliseconds.
    static constexpr int kMaxDelayMs = 1000000000;

    hxCDelayedTextButton(hxCWindow* parent, bool modal);
    ~hxCDelayedTextButton() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void Update(int elapsedMs) override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    bool OnMouseDown(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }
    bool OnKeyDown(int key) override;

    // the fill bar
    // Starts the bar: full width or height stay whole, delay in milliseconds (1.5 times for players not in
    // casual mode), starting full or empty, growing from the top (invert) or the bottom.
    void ConfigureFill(bool fullWidth, bool fullHeight, int delay, bool startsFull, bool invertBar);
    bool IsFilling() const { return elapsedMs < delayMs; }
    // The bar goes back to empty and fills again over the delay (after a hint was given).
    void RestartFill();
    int GetElapsedMs() const { return elapsedMs; }
    int GetDelayMs() const { return delayMs; }
    const std::shared_ptr<hxISprite>& GetFillSprite() const { return fillSprite; }

    static const char* const kTypeName;
    // Played when the button is clicked while its bar is still filling.
    static const char* const kRefusedSound;

  private:
    void AdvanceFill(int stepMs);
    void PlaceFill();
    bool IsGamePaused();

    std::shared_ptr<hxISprite> fillSprite; // the bar; none without an image
    int fillOffsetX = 0;                   // bar centre relative to the button centre, pixels
    int fillOffsetY = 0;
    int fillX = 0; // bar centre, screen pixels
    int fillY = 0;
    int fillWidth = 0; // the fill image's size, pixels
    int fillHeight = 0;
    int elapsedMs = 0;           // time filled so far
    int delayMs = 0;             // time to fill
    bool fillFullWidth = false;  // the bar keeps its whole width
    bool fillFullHeight = false; // the bar keeps its whole height
    bool invert = false;         // empties instead of filling, anchored at the top
    int shownWidth = 0;          // part of the image shown now, pixels
    int shownHeight = 0;
};
