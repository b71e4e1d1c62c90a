/*
 * Keeps pointers to the movies in play without owning them, either as one exclusive movie or as a
 * list. Movies put themselves in through Add or SetExclusive and take themselves out through
 * Remove. The level drives all of them through UpdateMovies.
 */
#include "platform/hxCMovieRegistry.h"

#include <algorithm>

#include "platform/hxIMovie.h"

void hxCMovieRegistry::Add(hxIMovie* movie) {
    movies.push_back(movie);
}

void hxCMovieRegistry::SetExclusive(hxIMovie* movie) {
    exclusive = movie;
}

void hxCMovieRegistry::Remove(hxIMovie* movie) {
    if (exclusive == movie) {
        exclusive = nullptr;
        return;
    }
    movies.erase(std::remove(movies.begin(), movies.end(), movie), movies.end());
}

void hxCMovieRegistry::UpdateMovies(int elapsedMs) {
    if (exclusive != nullptr) {
        exclusive->Update(elapsedMs);
        return;
    }
    // A copy: a movie may leave the list while it is updated.
    const std::vector<hxIMovie*> listed = movies;
    // The find in the live list skips a movie that an earlier movie's update removed.
    for (hxIMovie* movie : listed)
        if (std::find(movies.begin(), movies.end(), movie) != movies.end())
            movie->Update(elapsedMs);
}
