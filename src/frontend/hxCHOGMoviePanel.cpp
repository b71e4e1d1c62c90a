/*
 * Plays a movie full screen over whatever is open. PlayFullScreenMovie silences all sounds, opens
 * the movie layout as a modal window on the root and starts the given file in the layout's movie
 * element. Setup then wires the Skip button, and its action closes that window by name.
 */
#include "frontend/hxCHOGMoviePanel.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCMoviePanel.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCAudioManagerRT.h"

uint32_t hxCHOGMoviePanel::GetTypeId() const {
    // The hash of the class name is worked out on the first call only and kept in a function-local
    // static.
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGMoviePanel::Setup() {
    if (auto* skip = FindElement<hxCButton>(kSkipButton, "Button", true))
        skip->SetAction(&skipAction);
}

void hxCHOGMoviePanel::fncSkipAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(kWindowName);
}

bool hxCHOGMoviePanel::PlayFullScreenMovie(const std::string& path) {
    // With no audio manager, the sounds are simply not stopped and the movie still opens.
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->StopSounds(false);
    hxCWindow* window = hxCFrontEnd::OpenModal(kLayout, nullptr);
    if (window == nullptr)
        return false;
    auto* movie = dynamic_cast<hxCMoviePanel*>(window->FindByName(kMovieElement));
    // A layout without a movie element of the right type only prints a message. The result stays
    // true because the window did open.
    if (movie == nullptr) {
        std::printf("Layout %s: %s expects a MoviePanel named \"%s\"\n", kLayout, kClassName, kMovieElement);
        return true;
    }
    movie->StartMovie(path, true);
    return true;
}
