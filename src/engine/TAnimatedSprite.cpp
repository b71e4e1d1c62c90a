/*
 * Draws a sprite's current animation frame, which is derived from the engine animation clock and a
 * start time rather than stepped. Play and SetFrame only move startSeconds so that the clock lands
 * on the wanted frame, and GetFrame, CurrentFrame and DrawContent all read the frame from there.
 */
#include "engine/TAnimatedSprite.h"

#include <cmath>

#include "engine/TEngineInternal.h"
#include "engine/TTexture.h"

namespace RT50 {

TAnimatedSprite::TAnimatedSprite(int layer) : TSprite(layer) {}

void TAnimatedSprite::SetAnimation(const std::shared_ptr<TAnimation>& newAnimation) {
    // The sequence pointed into the previous animation's sequences, so it is cleared along with
    // it.
    animation = newAnimation;
    sequence = nullptr;
    playing = false;
    stoppedFrame = 0;
}

uint64_t TAnimatedSprite::ElapsedMs() const {
    double elapsed = Internal::GetAnimationClock() - startSeconds;
    // The 1e-6 absorbs floating error, so a start set 0.25 s back reads 250 ms rather than 249.
    return elapsed > 0.0 ? static_cast<uint64_t>(std::floor(elapsed * 1000.0 + 1e-6)) : 0;
}

bool TAnimatedSprite::Play(const std::string& name) {
    const TAnimationSequence* found = animation ? animation->Find(name) : nullptr;
    if (found == nullptr) {
        playing = false;
        return false;
    }
    // Replaying the sequence already set keeps the current frame; a different sequence starts at
    // frame 0.
    int from = found == sequence ? GetFrame() : 0;
    sequence = found;
    playing = true;
    // Backdating the start by the frame's start time makes FrameAt return that frame now: with
    // durations 100, 100, 100 and from 2, the start lies 200 ms back.
    startSeconds = Internal::GetAnimationClock() - sequence->StartOfFrame(from) / 1000.0;
    return true;
}

int TAnimatedSprite::GetFrame() const {
    if (sequence == nullptr || sequence->frames.empty())
        return 0;
    if (!playing)
        return stoppedFrame;
    return sequence->FrameAt(ElapsedMs());
}

void TAnimatedSprite::SetFrame(int frame) {
    if (sequence == nullptr || sequence->frames.empty())
        return;
    // Clamped into the frame range, so 7 on a 3-frame sequence shows frame 2.
    frame = std::max(0, std::min(frame, static_cast<int>(sequence->frames.size()) - 1));
    stoppedFrame = frame;
    startSeconds = Internal::GetAnimationClock() - sequence->StartOfFrame(frame) / 1000.0;
}

bool TAnimatedSprite::IsAnimating() const {
    // A non-looping sequence stops counting as animating once totalMs has passed; the children are
    // checked next, so a parent counts as animating while any animated descendant does.
    if (playing && sequence != nullptr && !sequence->frames.empty() &&
        (sequence->loop || ElapsedMs() < sequence->totalMs))
        return true;
    for (const auto& child : GetChildren()) {
        if (auto* animated = dynamic_cast<const TAnimatedSprite*>(child.get());
            animated && animated->IsAnimating())
            return true;
    }
    return false;
}

const TAnimationFrame* TAnimatedSprite::CurrentFrame() const {
    if (sequence == nullptr || sequence->frames.empty())
        return nullptr;
    return &sequence->frames[static_cast<size_t>(GetFrame())];
}

int TAnimatedSprite::GetFrameWidth() const {
    const TAnimationFrame* frame = CurrentFrame();
    return frame != nullptr ? frame->width : 0;
}

int TAnimatedSprite::GetFrameHeight() const {
    const TAnimationFrame* frame = CurrentFrame();
    return frame != nullptr ? frame->height : 0;
}

void TAnimatedSprite::DrawContent(const TTransform& world) {
    const TAnimationFrame* frame = CurrentFrame();
    if (frame == nullptr || !frame->texture || frame->width <= 0 || frame->height <= 0)
        return;
    SDL_Texture* texture = frame->texture->GetRendererTexture();
    if (texture == nullptr)
        return;
    // Centres the frame on the sprite's origin shifted by its offset: a frame 64 pixels wide with
    // dx 10 starts at x -22.
    float left = static_cast<float>(frame->offsetX - frame->width / 2);
    float top = static_cast<float>(frame->offsetY - frame->height / 2);
    TColour colour = GetTint();
    colour.alpha *= GetOpacity();
    Internal::DrawTextureQuad(texture, frame->x, frame->y, frame->width, frame->height, left, top,
                              static_cast<float>(frame->width), static_cast<float>(frame->height), world,
                              colour, GetDrawMode());
}

} // namespace RT50
