// Feeds arbitrary bytes to the animation file reader: damaged files must give an empty animation with a
// diagnostic, never a crash, and a sprite playing whatever was read must answer sanely.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/TAnimatedSprite.h"
#include "engine/TAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto animation = RT50::TAnimation::Parse(text, "fuzz.xml", false);
    for (const RT50::TAnimationSequence& sequence : animation->GetSequences()) {
        for (uint64_t elapsed : {0ull, 1ull, 99ull, 100000ull, 1ull << 40})
            if (sequence.FrameAt(elapsed) >= static_cast<int>(sequence.frames.size()) &&
                !sequence.frames.empty())
                __builtin_trap();
    }
    RT50::TAnimatedSprite sprite;
    sprite.SetAnimation(animation);
    sprite.Play("main");
    sprite.SetFrame(3);
    (void)sprite.GetFrameWidth();
    (void)sprite.IsAnimating();
    return 0;
}
