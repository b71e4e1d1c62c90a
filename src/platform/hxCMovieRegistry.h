#pragma once
// The movies in play (core registry slot 14): the level advances them every update. An exclusive movie (a
// cut scene in the movie panel) is advanced alone while it is set. The registry never owns a movie: each
// movie adds itself when it starts and leaves when it is deleted.

#include <vector>

class hxIMovie;

class hxCMovieRegistry {
  public:
    // listing
    void Add(hxIMovie* movie);
    void SetExclusive(hxIMovie* movie);
    // Clears the exclusive movie when it is this one, otherwise erases the movie from the list.
    void Remove(hxIMovie* movie);

    // Updates the exclusive movie alone when one is set, otherwise every listed movie in list order.
    void UpdateMovies(int elapsedMs);

    // questions
    hxIMovie* GetExclusive() const { return exclusive; }
    const std::vector<hxIMovie*>& GetMovies() const { return movies; }
    // A movie is in play: an exclusive one, or any listed one.
    bool HasMovieInPlay() const { return exclusive != nullptr || !movies.empty(); }

  private:
    std::vector<hxIMovie*> movies; // not owned, in the order they started
    hxIMovie* exclusive = nullptr; // not owned; none when no exclusive movie plays
};
