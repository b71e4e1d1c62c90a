/*
 * Passes the splash window with one click on its position, then rests so the next picture can fade
 * in before the next click; it is in front whenever that window exists.
 */
#include "app/hxCAutoPlaySplashStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "gui/hxCWindow.h"

namespace {
constexpr uint32_t kPictureRestMs = 300; // a picture fades in before the next click
}

bool hxCAutoPlaySplashStrategy::IsInFront(hxCAutoPlayContext& context) {
    return context.FindWindow(kWindowName) != nullptr;
}

bool hxCAutoPlaySplashStrategy::Play(hxCAutoPlayContext& context) {
    hxCWindow* window = context.FindWindow(kWindowName);
    if (window == nullptr)
        return false;
    context.Click("splash", "the picture", window->GetPosition());
    context.Rest(kPictureRestMs);
    return true;
}
