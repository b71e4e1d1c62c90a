#pragma once
// Frame animations read from animation files (".xml", docs/animations.md): named animations, each a list of
// frames with a duration in milliseconds, taken from a sprite sheet cut into equal cells, from a rectangle
// of an image, or from whole images. A file that is missing or damaged gives an animation with no frames and
// one diagnostic line naming the file (and the line, for XML faults).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RT50 {

class TTexture;

struct TAnimationFrame {
    std::string image;                 // engine path of the image the frame is cut from
    std::shared_ptr<TTexture> texture; // that image; none when loaded without images (or missing)
    int x = 0, y = 0;                  // source rectangle in image pixels
    int width = 0, height = 0;         // 0: the whole image
    uint32_t durationMs = 100;         // how long the frame shows, 1 to 60000
    int offsetX = 0, offsetY = 0;      // the frame's centre relative to the sprite's, pixels
};

struct TAnimationSequence {
    std::string name;
    bool loop = true; // false: the last frame stays once reached
    std::vector<TAnimationFrame> frames;
    uint32_t totalMs = 0; // sum of the frame durations

    // The frame shown elapsedMs after the start (the last one for a finished animation that does not
    // loop); 0 for an animation without frames.
    int FrameAt(uint64_t elapsedMs) const;
    // The time from the start at which frame begins.
    uint32_t StartOfFrame(int frame) const;
};

class TAnimation {
  public:
    // The animation file at an engine path, images loaded. Never none: a bad file gives an empty animation.
    static std::shared_ptr<TAnimation> Load(const std::string& path);
    // The animation described by text (name is used in diagnostics). With loadImages false no image is read
    // (fuzzing, format checks); frame sizes then come from the file alone.
    static std::shared_ptr<TAnimation> Parse(const std::string& text, const std::string& name,
                                             bool loadImages);

    // The animation of that name, or none.
    const TAnimationSequence* Find(const std::string& sequenceName) const;
    bool IsEmpty() const { return sequences.empty(); }
    const std::vector<TAnimationSequence>& GetSequences() const { return sequences; }
    // Why the file gave no animation ("" when it did).
    const std::string& GetError() const { return error; }

    // Limits that keep a damaged or hostile file small.
    static constexpr int kMaxFrames = 4096;        // frames in all the file's animations
    static constexpr uint32_t kMaxFrameMs = 60000; // longest frame

  private:
    std::vector<TAnimationSequence> sequences;
    std::string error;
};

} // namespace RT50
