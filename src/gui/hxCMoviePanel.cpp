/*
 * Plays a movie inside a panel-sized blank sprite. ReadAttributes reads the movie path, makes the
 * movie and the sprite, and centres the position on the screen. AddToScene starts the movie at
 * most once, through the started flag shared with StartMovie, and shows the sprite. Update watches
 * for the finish and then asks the window manager to close the window named "MoviePanel".
 */
#include "gui/hxCMoviePanel.h"

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "platform/hxIMovie.h"
#include "platform/hxISprite.h"

const char* const hxCMoviePanel::kTypeName = "MoviePanel";

hxCMoviePanel::hxCMoviePanel(hxCWindow* parent, bool modal) : hxCPanel(parent, modal) {}

// The sprite leaves the scene before the sprite and movie are released.
hxCMoviePanel::~hxCMoviePanel() {
    if (movieSprite)
        movieSprite->RemoveFromScene();
    movieSprite.reset();
    movie.reset();
}

uint32_t hxCMoviePanel::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

// The path is read before the base read; the blank sprite is made after it, taking the width,
// height and layer as they stand then.
void hxCMoviePanel::ReadAttributes(const hxCAttributeSet& attributes) {
    moviePath = attributes.GetString(kMovieKey);
    hxCWindow::ReadAttributes(attributes);
    movie = hxGuiCreateMovie();
    movieSprite = hxGuiCreateBlank(width, height, layer);
    hxIPlatform* platform = hxGetPlatform();
    // xPos is an offset from the screen's middle: a 640 wide screen and xPos -100 give x 220.
    x = static_cast<int>(static_cast<float>(platform->GetScreenWidth()) * 0.5f + static_cast<float>(x));
    y = static_cast<int>(static_cast<float>(platform->GetScreenHeight()) * 0.5f + static_cast<float>(y));
    if (movieSprite)
        movieSprite->SetPosition({x, y});
}

void hxCMoviePanel::RemoveFromScene() {
    if (movieSprite && movieSprite->IsInScene())
        movieSprite->RemoveFromScene();
}

void hxCMoviePanel::AddToScene() {
    // The layout's path is used only if no screen started a movie first.
    StartMovie(moviePath, true);
    if (movieSprite && !movieSprite->IsInScene())
        movieSprite->AddToGuiScene();
}

void hxCMoviePanel::StartMovie(const std::string& path, bool flag) {
    // The movie is missing until ReadAttributes has run, so an earlier call starts nothing and
    // leaves started false.
    if (started || path.empty() || !movie)
        return;
    started = true;
    playFlag = flag;
    movie->Play(path, flag);
    if (movieSprite)
        movieSprite->ShowMovie(movie);
}

void hxCMoviePanel::Update(int elapsedMs) {
    if (!movie || !movie->IsFinished())
        return;
    // The close request is made on each update once the movie has finished.
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->RequestClose(windows->FindWindowNamed(kClosingWindowName), false);
}
