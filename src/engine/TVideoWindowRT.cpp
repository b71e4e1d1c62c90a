/*
 * Plays a Theora video out of an Ogg file one frame at a time. OpenMovie opens the file, finds the
 * first Theora stream among the beginning-of-stream pages, reads its three headers, then creates
 * the decoder and a streaming texture of the picture size; every failure resets the Decoder and
 * returns false. Advance turns elapsed time into frames, NextFrame pulls packets through the Ogg
 * layers and refills them from the file with ReadBlock, and WritePicture converts the decoded
 * Y'CbCr planes into the texture. When the file runs out, EndOfStream drops texture and decoder
 * and calls OnEnd.
 */
#include "engine/TVideoWindowRT.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"

namespace RT50 {

// Owns the open file and all libogg/libtheora state of one movie. The destructor frees each part
// only if it was set up, so resetting the unique_ptr releases everything whatever stage OpenMovie
// reached.
struct TVideoWindowRT::Decoder {
    TFile file;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false; // stream holds the Theora stream
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    th_ycbcr_buffer picture{}; // the last decoded picture

    // The stream state is not initialised here; it is adopted only once a Theora stream is found,
    // which is why streamOpen guards its clear.
    Decoder() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Decoder() {
        if (context)
            th_decode_free(context);
        if (setup)
            th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamOpen)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

namespace {

// BT.601 integer conversion terms, indexed by the 8-bit sample.
struct TConversionTables {
    std::array<int, 256> luma{};       // 298 (Y - 16) + 128
    std::array<int, 256> redFromV{};   // 409 (V - 128)
    std::array<int, 256> greenFromU{}; // -100 (U - 128)
    std::array<int, 256> greenFromV{}; // -208 (V - 128)
    std::array<int, 256> blueFromU{};  // 516 (U - 128)
    TConversionTables() {
        for (int sample = 0; sample < 256; ++sample) {
            luma[sample] = 298 * (sample - 16) + 128;
            redFromV[sample] = 409 * (sample - 128);
            greenFromU[sample] = -100 * (sample - 128);
            greenFromV[sample] = -208 * (sample - 128);
            blueFromU[sample] = 516 * (sample - 128);
        }
    }
};

// Built once on first use, since a function-local static is initialised only once, and shared by
// every window.
const TConversionTables& Tables() {
    static const TConversionTables tables;
    return tables;
}

// Drops the 8 fraction bits of the fixed-point sum, where the +128 in the luma term rounds, then
// clamps to 0..255. For example, Y=235 with U=V=128 gives 298*219+128 = 65390, which is 255 after
// the shift.
inline uint32_t Clamp8(int value) {
    value >>= 8;
    return static_cast<uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

void ReportMovie(const std::string& file, const std::string& problem) {
    Internal::Report("movie: " + file + ": " + problem);
}

} // namespace

TVideoWindowRT::TVideoWindowRT() = default;

TVideoWindowRT::~TVideoWindowRT() = default;

// Asks libogg for a buffer of kReadBlockBytes, fills it from the file and tells the sync state how
// many bytes arrived. A short final read still counts; only zero bytes or an error returns false.
bool TVideoWindowRT::ReadBlock() {
    char* buffer = ogg_sync_buffer(&decoder->sync, kReadBlockBytes);
    if (buffer == nullptr)
        return false;
    const int64_t read = decoder->file.Read(buffer, kReadBlockBytes);
    if (read <= 0)
        return false;
    ogg_sync_wrote(&decoder->sync, static_cast<long>(read));
    return true;
}

bool TVideoWindowRT::OpenMovie(const std::string& file, bool flag) {
    // A window that already has a texture is playing, and it is left untouched.
    if (texture)
        return false;
    fileName = file;
    // Each attempt gets a fresh Decoder, and each failure below resets it, so a failed open leaves
    // both decoder and texture empty.
    decoder = std::make_unique<Decoder>();
    Decoder& state = *decoder;
    if (!state.file.Open(file, TFile::Mode::Read)) {
        ReportMovie(file, "cannot be opened");
        decoder.reset();
        return false;
    }
    // The first pages of a file are the beginning-of-stream pages of its logical streams: the first whose
    // first packet is a Theora header becomes the video stream.
    int headers = 0;
    ogg_page page;
    ogg_packet packet;
    bool beginningPages = true;
    while (beginningPages) {
        if (!ReadBlock())
            break;
        while (ogg_sync_pageout(&state.sync, &page) > 0) {
            // The first page that does not begin a stream ends the header section. It may already
            // carry later headers, so it goes to the video stream before the loop stops.
            if (!ogg_page_bos(&page)) {
                if (state.streamOpen)
                    ogg_stream_pagein(&state.stream, &page);
                beginningPages = false;
                break;
            }
            // Each beginning page gets a temporary stream state, and its first packet is tried as
            // a Theora identification header. Only the first match is kept: it is copied into
            // state.stream, which then owns its buffers. Any other stream, or a later Theora one,
            // is cleared.
            ogg_stream_state candidate;
            ogg_stream_init(&candidate, ogg_page_serialno(&page));
            ogg_stream_pagein(&candidate, &page);
            if (!state.streamOpen && ogg_stream_packetout(&candidate, &packet) > 0 &&
                th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) > 0) {
                state.stream = candidate;
                state.streamOpen = true;
                headers = 1;
            } else {
                ogg_stream_clear(&candidate);
            }
        }
    }
    // The second and third headers follow in the video stream.
    while (state.streamOpen && headers < 3) {
        // When no packet is buffered, a page is taken from the sync state, and a new block is read
        // only when that is empty too. libogg refuses pages whose serial number differs from the
        // stream's, so pages of other logical streams are dropped. A negative result (a gap)
        // inside the headers gives up.
        const int ready = ogg_stream_packetout(&state.stream, &packet);
        if (ready > 0) {
            if (th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) <= 0)
                break;
            ++headers;
            continue;
        }
        if (ready < 0)
            break;
        if (ogg_sync_pageout(&state.sync, &page) > 0)
            ogg_stream_pagein(&state.stream, &page);
        else if (!ReadBlock())
            break;
    }
    const th_info& info = state.info;
    // headers counts the identification, comment and setup packets. A non-positive result from
    // th_decode_headerin stops the loop early, so fewer than three headers refuses the file.
    if (headers < 3 || state.setup == nullptr) {
        ReportMovie(file, state.streamOpen ? "the Theora headers are incomplete" : "no Theora video stream");
        decoder.reset();
        return false;
    }
    // A zero rate would divide by zero in the frame time below. The encoded frame is the picture
    // padded to whole 16-pixel macroblocks, hence the extra 16. WritePicture handles only the
    // 4:2:0, 4:2:2 and 4:4:4 formats.
    if (info.fps_numerator == 0 || info.fps_denominator == 0 || info.pic_width == 0 || info.pic_height == 0 ||
        info.pic_width > kMaxPictureSide || info.pic_height > kMaxPictureSide ||
        info.frame_width > kMaxPictureSide + 16 || info.frame_height > kMaxPictureSide + 16 ||
        info.pixel_fmt == TH_PF_RSVD) {
        ReportMovie(file, "unplayable Theora stream (" + std::to_string(info.pic_width) + "x" +
                              std::to_string(info.pic_height) + ", " + std::to_string(info.fps_numerator) +
                              "/" + std::to_string(info.fps_denominator) + " fps)");
        decoder.reset();
        return false;
    }
    char message[256];
    std::snprintf(
        message, sizeof(message),
        "Ogg logical stream %lx is Theora %dx%d %.02f fps video\nEncoded frame content is %dx%d with "
        "%dx%d offset",
        static_cast<unsigned long>(static_cast<uint32_t>(state.stream.serialno)), static_cast<int>(info.frame_width),
        static_cast<int>(info.frame_height),
        static_cast<double>(info.fps_numerator) / static_cast<double>(info.fps_denominator),
        static_cast<int>(info.pic_width), static_cast<int>(info.pic_height), static_cast<int>(info.pic_x),
        static_cast<int>(info.pic_y));
    Internal::Report(message);
    state.context = th_decode_alloc(&state.info, state.setup);
    if (state.context == nullptr) {
        ReportMovie(file, "the Theora decoder cannot start");
        decoder.reset();
        return false;
    }
    // The texture holds only the visible picture, not the padded frame; WritePicture reads it from
    // the pic_x, pic_y offset.
    texture = TTexture::CreateStreaming(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    if (!texture || texture->IsEmpty()) {
        ReportMovie(file, "no texture for the frames");
        texture.reset();
        decoder.reset();
        return false;
    }
    openingFlag = flag;
    ended = false;
    frameReady = false;
    frameCount = 0;
    frameAccumulatorMs = 0;
    // At 30000/1001 fps this gives 1000*1001/30000 = 33 ms after truncation. The clamp keeps it at
    // least 1, so Advance always makes progress; 2000 fps would otherwise give 0.
    const uint64_t frameTime = 1000ull * info.fps_denominator / info.fps_numerator;
    frameTimeMs = static_cast<int>(std::clamp<uint64_t>(frameTime, 1, 60000));
    return true;
}

// With a 33 ms frame time, a 50 ms step decodes one frame and keeps 17 ms. A following 16 ms step
// reaches 33 and decodes again. A negative step counts as zero.
bool TVideoWindowRT::Advance(int elapsedMs) {
    if (ended || !texture)
        return false;
    frameAccumulatorMs += std::max(elapsedMs, 0);
    if (frameAccumulatorMs < frameTimeMs)
        return false;
    frameAccumulatorMs -= frameTimeMs;
    return NextFrame();
}

bool TVideoWindowRT::NextFrame() {
    if (!texture || !decoder)
        return false;
    Decoder& state = *decoder;
    // Packets first; pages already read next; a new block from the file only when both have run dry.
    for (;;) {
        ogg_packet packet;
        const int ready = ogg_stream_packetout(&state.stream, &packet);
        if (ready > 0) {
            ogg_int64_t granule = 0;
            // A result of 0 means a new frame and TH_DUPFRAME a repeat of the previous one; either
            // ends the loop with one frame's worth. Any other result moves on to the next packet.
            const int result = th_decode_packetin(state.context, &packet, &granule);
            if (result == 0 || result == TH_DUPFRAME)
                break;
            continue; // a damaged packet is skipped
        }
        if (ready < 0)
            continue; // a gap in the stream: the next packet follows
        ogg_page page;
        if (ogg_sync_pageout(&state.sync, &page) > 0) {
            ogg_stream_pagein(&state.stream, &page);
            continue;
        }
        // The file is exhausted before a frame decoded, so a file cut off inside a frame stops at
        // the last whole one.
        if (!ReadBlock()) {
            EndOfStream();
            return false;
        }
    }
    // If the picture cannot be fetched, the texture keeps its previous frame, and the result says
    // whether any frame was ever shown.
    if (th_decode_ycbcr_out(state.context, state.picture) != 0)
        return frameReady;
    WritePicture();
    frameReady = true;
    ++frameCount;
    return true;
}

void TVideoWindowRT::WritePicture() {
    const th_info& info = decoder->info;
    const th_ycbcr_buffer& planes = decoder->picture;
    int pitch = 0;
    uint32_t* pixels = texture->LockPixels(pitch);
    if (pixels == nullptr)
        return;
    const int width = texture->GetWidth();
    const int height = texture->GetHeight();
    // Chroma is halved horizontally for 4:2:0 and 4:2:2 and vertically only for 4:2:0. Chroma
    // coordinates are frame coordinates shifted right by 1 where halved.
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);
    // The decoder's planes may be smaller than the header claims only in a damaged stream; never read past
    // them.
    const int rows = std::min(height, planes[0].height - top);
    const int columns = std::min(width, planes[0].width - left);
    const TConversionTables& tables = Tables();
    for (int row = 0; row < rows; ++row) {
        const int frameRow = top + row;
        const unsigned char* luma =
            planes[0].data + static_cast<ptrdiff_t>(frameRow) * planes[0].stride + left;
        // Example: in 4:2:0 with pic_y 8, picture row 5 is frame row 13 in luma and chroma row 6.
        const ptrdiff_t chromaRow = static_cast<ptrdiff_t>(frameRow >> chromaShiftY);
        const unsigned char* blueDiff = planes[1].data + chromaRow * planes[1].stride;
        const unsigned char* redDiff = planes[2].data + chromaRow * planes[2].stride;
        uint32_t* out = pixels + static_cast<ptrdiff_t>(row) * pitch;
        for (int column = 0; column < columns; ++column) {
            const int chromaColumn = (left + column) >> chromaShiftX;
            const int y = tables.luma[luma[column]];
            const unsigned char u = blueDiff[chromaColumn];
            const unsigned char v = redDiff[chromaColumn];
            // Alpha is always opaque. Each channel adds the luma term to its chroma terms in 8.8
            // fixed point before Clamp8.
            out[column] = 0xFF000000u | Clamp8(y + tables.redFromV[v]) << 16 |
                          Clamp8(y + tables.greenFromU[u] + tables.greenFromV[v]) << 8 |
                          Clamp8(y + tables.blueFromU[u]);
        }
    }
    texture->UnlockPixels();
}

// Releasing the texture also makes Advance and NextFrame return false. OnEnd runs after ended is
// set, so an override sees the final state.
void TVideoWindowRT::EndOfStream() {
    texture.reset();
    decoder.reset();
    ended = true;
    frameReady = false;
    OnEnd();
}

} // namespace RT50
