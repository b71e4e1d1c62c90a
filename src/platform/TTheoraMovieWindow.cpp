#include "platform/TTheoraMovieWindow.h"

#include "platform/hxCMovieRT.h"

// Tells the owning movie, if there is one, that its stream has ended.
void TTheoraMovieWindow::OnEnd() {
    if (owner != nullptr)
        owner->OnWindowEnded();
}
