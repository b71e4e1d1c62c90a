#pragma once
// The engine's video window: reads an Ogg file, decodes its first Theora stream one frame at a time with
// libtheora and libogg, converts each picture from Y'CbCr to RGB (the ITU-R BT.601 integer conversion) and
// writes it into a streaming texture that sprites show. Pages of other logical streams (a Vorbis track muxed
// into the same file) are dropped; the soundtrack is played separately.
//
// Damaged input never crashes: a file that is missing, empty, truncated inside its headers or holds no
// Theora stream opens as ended, with one diagnostic line naming the file; a file truncated in its frames ends
// at the last whole frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/TTexture.h"

namespace RT50 {

class TVideoWindowRT {
  public:
    TVideoWindowRT();
    virtual ~TVideoWindowRT();
    TVideoWindowRT(const TVideoWindowRT&) = delete;
    TVideoWindowRT& operator=(const TVideoWindowRT&) = delete;

    // opening
    // Opens the movie at an engine path (TFile.h) and reads its Theora headers; does nothing when a texture
    // exists already. False (the window stays ended) when the file holds no playable Theora stream.
    bool OpenMovie(const std::string& file, bool flag);

    // frames
    // Adds elapsed milliseconds to the frame accumulator; once it reaches the frame time, one frame time is
    // taken off and one frame decoded. At most one frame per call: a backlog stays in the accumulator.
    // True when a frame was decoded.
    bool Advance(int elapsedMs);
    // Decodes the next frame into the texture. At the end of the stream the texture is released, the window
    // ends and the end operation runs; false then, and whenever there is no texture.
    bool NextFrame();
    // The end operation: runs once when the stream ends (and when the owner stops the movie).
    virtual void OnEnd() {}

    // state
    bool IsEnded() const { return ended; }
    bool IsFrameReady() const { return frameReady; }
    int GetFrameTimeMs() const { return frameTimeMs; }
    int GetFrameAccumulatorMs() const { return frameAccumulatorMs; }
    int GetFrameCount() const { return frameCount; }
    const std::string& GetFileName() const { return fileName; }
    // The texture the frames are written into (picture width x height); none before opening and after the
    // end.
    const std::shared_ptr<TTexture>& GetTexture() const { return texture; }

    // The largest picture side accepted, pixels: larger headers are refused rather than allocated.
    static constexpr int kMaxPictureSide = 4096;
    // Bytes read from the file each time the stream runs dry.
    static constexpr int kReadBlockBytes = 131072;

  private:
    struct Decoder;
    // Reads a block into the sync state; false at the end of the file.
    bool ReadBlock();
    // Converts the decoder's current picture into the texture.
    void WritePicture();
    void EndOfStream();

    int frameTimeMs = 0;               // milliseconds per frame
    int frameAccumulatorMs = 0;        // milliseconds not yet spent on frames
    int frameCount = 0;                // frames decoded so far
    std::string fileName;              // engine path of the movie
    bool openingFlag = false;          // as passed to OpenMovie
    bool frameReady = false;           // a frame has been written to the texture
    bool ended = true;                 // no file open, or its stream has ended
    std::shared_ptr<TTexture> texture; // picture width x height; none until opened
    std::unique_ptr<Decoder> decoder;  // the open file and the Ogg/Theora state
};

} // namespace RT50
