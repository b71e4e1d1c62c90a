/*
 * Paces the application's updates from engine pass 1, and posts the engine quit once the game asks
 * for it.
 */
#include "app/hxUpdateTimerRT.h"

#include "engine/TEngine.h"

hxUpdateTimerRT::hxUpdateTimerRT(Clock clock, Update update, QuitCheck quitRequested)
    : clock(std::move(clock)), update(std::move(update)), quitRequested(std::move(quitRequested)),
      lastTime(this->clock()) {}

bool hxUpdateTimerRT::Run() {
    const uint32_t now = clock();
    const uint32_t elapsed = now - lastTime; // unsigned: right across the clock's wrap
    // Below 16 ms lastTime stays put, so frames 10 ms and 22 ms after the last update give no
    // update and then one update of 22 ms.
    if (elapsed < kMinimumUpdateMs) {
        lastElapsed = 0;
    } else {
        lastElapsed = elapsed;
        update(elapsed);
        lastTime = now;
    }
    if (quitRequested())
        RT50::PostQuit(0);
    return true;
}
