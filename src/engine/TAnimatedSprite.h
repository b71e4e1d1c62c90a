#pragma once
// A sprite that plays a frame animation (TAnimation) on the engine's shared animation clock, which advances
// with the application's updates. The frame shown is worked out from the clock whenever it is drawn or
// asked for, so an animation costs nothing while it is not looked at.

#include <memory>
#include <string>

#include "engine/TAnimation.h"
#include "engine/TSprite.h"

namespace RT50 {

class TAnimatedSprite : public TSprite {
  public:
    explicit TAnimatedSprite(int layer = 0);

    // animation
    void SetAnimation(const std::shared_ptr<TAnimation>& newAnimation);
    const std::shared_ptr<TAnimation>& GetAnimation() const { return animation; }
    // Starts the named animation from its current frame; false (and nothing plays) when there is none.
    bool Play(const std::string& name);
    void Stop() { playing = false; }
    // The frame shown now; 0 without frames.
    int GetFrame() const;
    // Shows frame from now on (the animation goes on from there while playing).
    void SetFrame(int frame);
    // Playing and not at the end of an animation that does not loop, here or in any descendant.
    bool IsAnimating() const;

    // size of the current frame, pixels (0 without frames)
    int GetFrameWidth() const;
    int GetFrameHeight() const;

  protected:
    void DrawContent(const TTransform& world) override;

  private:
    // Milliseconds of the animation clock since the current frame 0 would have started.
    uint64_t ElapsedMs() const;
    const TAnimationFrame* CurrentFrame() const;

    std::shared_ptr<TAnimation> animation;        // none: draws nothing
    const TAnimationSequence* sequence = nullptr; // in animation; none until Play
    bool playing = false;
    double startSeconds = 0.0; // animation clock when frame 0 (virtually) started
    int stoppedFrame = 0;      // frame shown while not playing
};

} // namespace RT50
