#include "engine/TFrameComposer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>

#include "engine/TEngine.h"
#include "engine/TEngineInternal.h"

namespace RT50 {

namespace {
constexpr int kTileSize = 16;      // pixels: changes are gathered on a grid of tiles this wide and high
constexpr size_t kMaxAreas = 24;   // areas drawn again per frame; more are joined, the closest first
constexpr int kCopyMargin = 1;     // pixels around a copy's target that rounding may reach
constexpr int kGeometryMargin = 2; // pixels around a quad's corners that rasterising may reach
constexpr uint64_t kScaledCopyIdleFrames = 300;   // frames a scaled copy is kept unused
constexpr int64_t kScaledCopyBudget = 64LL << 20; // bytes of scaled copies kept at most
constexpr int64_t kScaledCopyMaxScreens = 4;      // a larger stretch (a deep zoom) gets no scaled copy
constexpr uint64_t kUniformContent = 1;           // content stamp: every pixel has the same colour
constexpr uint64_t kOpaqueContent = 2;            // content stamp: every pixel is fully opaque

uint64_t HashBytes(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull; // FNV-1a
    }
    return hash;
}

uint64_t HashOf(const TDrawCall& call) {
    uint64_t hash = 14695981039346656037ull;
    hash = HashBytes(hash, &call.content, sizeof call.content);
    hash = HashBytes(hash, &call.blendMode, sizeof call.blendMode);
    hash = HashBytes(hash, call.colour, sizeof call.colour);
    hash = HashBytes(hash, &call.geometry, sizeof call.geometry);
    if (call.geometry)
        return HashBytes(hash, call.vertices, sizeof call.vertices);
    hash = HashBytes(hash, call.source, sizeof call.source);
    return HashBytes(hash, call.target, sizeof call.target);
}

// Whether two draws change the same pixels in the same way. A texture of unknown content matches nothing.
bool IsSameDraw(const TDrawCall& a, const TDrawCall& b) {
    if (a.content == 0 || a.content != b.content || a.blendMode != b.blendMode || a.geometry != b.geometry ||
        std::memcmp(a.colour, b.colour, sizeof a.colour) != 0)
        return false;
    if (a.geometry)
        return std::memcmp(a.vertices, b.vertices, sizeof a.vertices) == 0;
    return std::memcmp(a.source, b.source, sizeof a.source) == 0 &&
           std::memcmp(a.target, b.target, sizeof a.target) == 0;
}

TScreenRect BoundsOf(const TDrawCall& call, const TScreenRect& screen) {
    float left, top, right, bottom;
    int margin;
    if (call.geometry) {
        left = right = call.vertices[0][0];
        top = bottom = call.vertices[0][1];
        for (const auto& corner : call.vertices) {
            left = std::min(left, corner[0]);
            right = std::max(right, corner[0]);
            top = std::min(top, corner[1]);
            bottom = std::max(bottom, corner[1]);
        }
        margin = kGeometryMargin;
    } else {
        left = std::min(call.target[0], call.target[0] + call.target[2]);
        right = std::max(call.target[0], call.target[0] + call.target[2]);
        top = std::min(call.target[1], call.target[1] + call.target[3]);
        bottom = std::max(call.target[1], call.target[1] + call.target[3]);
        margin = kCopyMargin;
    }
    // Far outside the screen (or not a number): clamped before converting, so nothing overflows.
    auto pixel = [](float value) { return std::isnan(value) ? 0.0f : std::clamp(value, -1e6f, 1e6f); };
    TScreenRect bounds{static_cast<int>(std::floor(pixel(left))) - margin,
                       static_cast<int>(std::floor(pixel(top))) - margin,
                       static_cast<int>(std::ceil(pixel(right))) + margin,
                       static_cast<int>(std::ceil(pixel(bottom))) + margin};
    return bounds.Intersected(screen);
}

// SDL copies an unscaled image pixel for pixel, so clipping it changes nothing inside the clip; a scaled copy
// or a quad samples its texture relative to the clipped part and may differ by a shade, unless every pixel
// of the texture has the same colour (a dimming backing stretched over the screen).
bool IsExactWhenClipped(const TDrawCall& call) {
    if (call.geometry)
        return false;
    const bool unscaled = static_cast<int>(call.target[2]) == call.source[2] &&
                          static_cast<int>(call.target[3]) == call.source[3];
    return unscaled || (call.content & kUniformContent) != 0;
}

// For each position of sequence that is not -1, whether it belongs to one longest strictly increasing run
// of those values: the draws that kept their order.
std::vector<char> LongestIncreasingRun(const std::vector<int>& sequence) {
    std::vector<int> tails;                       // positions: the smallest tail of each length
    std::vector<int> before(sequence.size(), -1); // position of the previous element in the run
    for (int i = 0; i < static_cast<int>(sequence.size()); ++i) {
        if (sequence[i] < 0)
            continue;
        auto place =
            std::lower_bound(tails.begin(), tails.end(), sequence[i],
                             [&sequence](int position, int value) { return sequence[position] < value; });
        if (place != tails.begin())
            before[i] = *(place - 1);
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::vector<char> kept(sequence.size(), 0);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[i])
        kept[i] = 1;
    return kept;
}

// Changed pixels gathered on a grid of tiles, then handed out as the bounding rectangles of connected tiles.
class TChangeGrid {
  public:
    explicit TChangeGrid(const TScreenRect& screen)
        : screen(screen), columns((screen.right + kTileSize - 1) / kTileSize),
          rows((screen.bottom + kTileSize - 1) / kTileSize), tiles(static_cast<size_t>(columns) * rows, 0) {}

    void Mark(const TScreenRect& rect) {
        if (rect.IsEmpty())
            return;
        for (int row = rect.top / kTileSize; row <= (rect.bottom - 1) / kTileSize; ++row)
            for (int column = rect.left / kTileSize; column <= (rect.right - 1) / kTileSize; ++column)
                tiles[static_cast<size_t>(row) * columns + column] = 1;
    }

    std::vector<TScreenRect> Areas() {
        std::vector<TScreenRect> areas;
        std::vector<int> pending;
        for (int start = 0; start < static_cast<int>(tiles.size()); ++start) {
            if (tiles[start] != 1)
                continue;
            TScreenRect area{columns, rows, 0, 0}; // in tiles while growing
            tiles[start] = 2;
            pending.push_back(start);
            while (!pending.empty()) {
                int tile = pending.back();
                pending.pop_back();
                int row = tile / columns, column = tile % columns;
                area = {std::min(area.left, column), std::min(area.top, row),
                        std::max(area.right, column + 1), std::max(area.bottom, row + 1)};
                for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y)
                    for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x)
                        if (tiles[static_cast<size_t>(y) * columns + x] == 1) {
                            tiles[static_cast<size_t>(y) * columns + x] = 2;
                            pending.push_back(y * columns + x);
                        }
            }
            TScreenRect pixels{area.left * kTileSize, area.top * kTileSize, area.right * kTileSize,
                               area.bottom * kTileSize};
            areas.push_back(pixels.Intersected(screen));
        }
        return areas;
    }

  private:
    TScreenRect screen;
    int columns, rows;
    std::vector<char> tiles; // 0 unchanged, 1 changed, 2 changed and already in an area
};

// Joins overlapping areas until none overlap, then the closest pairs until at most kMaxAreas remain.
void JoinAreas(std::vector<TScreenRect>& areas) {
    for (;;) {
        bool joined = false;
        for (size_t i = 0; i < areas.size() && !joined; ++i)
            for (size_t j = i + 1; j < areas.size() && !joined; ++j)
                if (areas[i].Intersects(areas[j])) {
                    areas[i] = areas[i].United(areas[j]);
                    areas.erase(areas.begin() + static_cast<long>(j));
                    joined = true;
                }
        if (joined)
            continue;
        if (areas.size() <= kMaxAreas)
            return;
        if (areas.size() > 4 * kMaxAreas) {
            // Many scattered changes (sparks over the whole picture): neighbours in reading order are joined
            // in pairs first, so that choosing the closest pairs stays cheap.
            std::sort(areas.begin(), areas.end(), [](const TScreenRect& a, const TScreenRect& b) {
                return std::pair(a.top / (8 * kTileSize), a.left) <
                       std::pair(b.top / (8 * kTileSize), b.left);
            });
            for (size_t i = 0; i + 1 < areas.size(); ++i) {
                areas[i] = areas[i].United(areas[i + 1]);
                areas.erase(areas.begin() + static_cast<long>(i + 1));
            }
            continue;
        }
        size_t bestI = 0, bestJ = 1;
        int64_t bestGrowth = -1;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                int64_t growth = areas[i].United(areas[j]).Area() - areas[i].Area() - areas[j].Area();
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        areas[bestI] = areas[bestI].United(areas[bestJ]);
        areas.erase(areas.begin() + static_cast<long>(bestJ));
    }
}

// A copy's target cut to whole pixels, as SDL's software renderer cuts it; false for a target too far out
// (or not a number) to cut.
bool WholePixelTarget(const TDrawCall& call, TScreenRect& target) {
    for (float value : call.target)
        if (!std::isfinite(value) || std::fabs(value) > 1e6f)
            return false;
    const int x = static_cast<int>(call.target[0]), y = static_cast<int>(call.target[1]);
    target = {x, y, x + static_cast<int>(call.target[2]), y + static_cast<int>(call.target[3])};
    return true;
}

// Whether call sets every pixel of area regardless of what is below: a copy at full opacity of a picture
// whose pixels are all opaque, blended or not, whose target (cut to whole pixels) holds area.
bool HidesArea(const TDrawCall& call, const TScreenRect& area) {
    if (call.geometry || !call.texture || (call.content & kOpaqueContent) == 0 || call.colour[3] != 255 ||
        (call.blendMode != SDL_BLENDMODE_BLEND && call.blendMode != SDL_BLENDMODE_NONE))
        return false;
    TScreenRect target;
    if (!WholePixelTarget(call, target))
        return false;
    int width = 0, height = 0;
    if (SDL_QueryTexture(call.texture, nullptr, nullptr, &width, &height) != 0 || call.source[0] < 0 ||
        call.source[1] < 0 || call.source[2] <= 0 || call.source[3] <= 0 ||
        call.source[0] + call.source[2] > width || call.source[1] + call.source[3] > height)
        return false;
    return target.Contains(area) && !area.IsEmpty();
}

// The last of draws that hides all of area; draws.size() when none does.
size_t LastDrawHiding(const std::vector<TDrawCall>& draws, const TScreenRect& area) {
    for (size_t i = draws.size(); i-- > 0;)
        if (draws[i].bounds.Intersects(area) && HidesArea(draws[i], area))
            return i;
    return draws.size();
}

TScreenRect ScreenRect() {
    const Internal::TVideo& video = Internal::GetVideo();
    return {0, 0, video.viewWidth, video.viewHeight};
}
} // namespace

bool TScreenRect::Intersects(const TScreenRect& other) const {
    return !IsEmpty() && !other.IsEmpty() && left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
}

bool TScreenRect::Contains(const TScreenRect& other) const {
    return other.IsEmpty() ||
           (left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom);
}

TScreenRect TScreenRect::United(const TScreenRect& other) const {
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

TScreenRect TScreenRect::Intersected(const TScreenRect& other) const {
    TScreenRect result{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom)};
    return result.IsEmpty() ? TScreenRect() : result;
}

TFrameComposer& TFrameComposer::Get() {
    static TFrameComposer composer;
    return composer;
}

void TFrameComposer::StampNewContent(SDL_Texture* texture, bool uniform, bool opaque) {
    static uint64_t last = 0;
    const uint64_t stamp = ++last << 2 | (opaque ? kOpaqueContent : 0) | (uniform ? kUniformContent : 0);
    if (texture != nullptr)
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(stamp)));
}

uint64_t TFrameComposer::ContentOf(SDL_Texture* texture) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)));
}

void TFrameComposer::BeginFrame() {
    recording = true;
    current.clear();
}

void TFrameComposer::Submit(TDrawCall call) {
    if (!recording) {
        Execute(call);
        return;
    }
    const TScreenRect screen = ScreenRect();
    if (usingScaledCopies && Internal::GetVideo().software)
        UseScaledCopy(call, screen);
    call.bounds = BoundsOf(call, screen);
    call.exactWhenClipped = IsExactWhenClipped(call);
    call.hash = HashOf(call);
    current.push_back(call);
}

void TFrameComposer::EndFrame() {
    if (!recording)
        return;
    recording = false;
    const TScreenRect screen = ScreenRect();
    if (wholeScreen)
        redrawn = {screen};
    else {
        redrawn = FindChangedAreas(screen);
        EncloseInexactDraws(redrawn);
    }
    const bool composed = !wholeScreen;
    wholeScreen = false;
    Redraw(redrawn, screen);
    if (checking && composed)
        CheckAgainstWholeFrame(screen);
    // The next frame compares with these draws; their textures may be gone by then and are never used.
    for (TDrawCall& call : current)
        call.texture = nullptr;
    previous.swap(current);
    current.clear();
    stretchesAskedBefore.swap(stretchesAsked);
    stretchesAsked.clear();
    ++frameCount;
    TrimScaledCopies();
    if (!overFrame.empty()) {
        for (const std::function<void()>& draw : overFrame)
            draw();
        overFrame.clear();
        wholeScreen = true;
    }
}

void TFrameComposer::DrawOverFrame(std::function<void()> draw) {
    if (recording)
        overFrame.push_back(std::move(draw));
    else
        draw();
}

void TFrameComposer::DestroyTexture(SDL_Texture* texture) {
    if (texture == nullptr)
        return;
    TFrameComposer& composer = Get();
    for (size_t i = composer.scaledCopies.size(); i-- > 0;)
        if (composer.scaledCopies[i].stretch.texture == texture)
            composer.DestroyScaledCopy(i);
    auto isOfTexture = [texture](const TStretch& stretch) { return stretch.texture == texture; };
    std::erase_if(composer.stretchesAsked, isOfTexture);
    std::erase_if(composer.stretchesAskedBefore, isOfTexture);
    if (composer.recording)
        std::erase_if(composer.current, [texture](const TDrawCall& call) { return call.texture == texture; });
    SDL_DestroyTexture(texture);
}

void TFrameComposer::Reset() {
    ReleaseScaledCopies();
    usingScaledCopies = true;
    recording = false;
    overFrame.clear();
    wholeScreen = true;
    previous.clear();
    current.clear();
    redrawn.clear();
}

bool TFrameComposer::TStretch::operator==(const TStretch& other) const {
    return texture == other.texture && content == other.content &&
           std::memcmp(source, other.source, sizeof source) == 0 && width == other.width &&
           height == other.height;
}

// SDL's software renderer stretches a copy from its whole picture; clipped, it stretches the clipped part
// alone and samples it differently. A scaled copy holds the stretched picture whole, and an unscaled copy of
// it clips exactly. It blends the same pixels as the stretched copy where SDL blends a stretched picture
// the way it blends an unscaled one: for a copy over the screen's edge SDL itself scales first, into a
// picture of the target's size, and so it does for any blended copy when it scales smoothly (the engine's
// setting). Scaling to the nearest pixel, SDL blends in the stretch itself: the same as an unscaled blend
// for an untinted copy, except one at full opacity whose picture has pixels between opaque and transparent
// (rounded differently). Only copies that are alike either way are drawn from scaled copies.
void TFrameComposer::UseScaledCopy(TDrawCall& call, const TScreenRect& screen) {
    if (call.geometry || !call.texture || call.content == 0 || (call.content & kUniformContent) != 0)
        return; // a quad, a picture of unknown content, or one colour (exact when clipped anyway)
    TScreenRect target;
    if (!WholePixelTarget(call, target))
        return;
    const int x = target.left, y = target.top;
    const int width = target.right - target.left, height = target.bottom - target.top;
    if (width <= 0 || height <= 0 || call.source[2] <= 0 || call.source[3] <= 0)
        return;
    if (width == call.source[2] && height == call.source[3])
        return; // unscaled
    if (int64_t(width) * height > kScaledCopyMaxScreens * screen.Area())
        return;
    if (call.blendMode != SDL_BLENDMODE_NONE && call.blendMode != SDL_BLENDMODE_BLEND &&
        call.blendMode != SDL_BLENDMODE_ADD)
        return;
    const bool overEdge = x < screen.left || y < screen.top || int64_t(x) + width > screen.right ||
                          int64_t(y) + height > screen.bottom;
    const bool untinted = call.colour[0] == 255 && call.colour[1] == 255 && call.colour[2] == 255;
    if (!overEdge && !untinted)
        return;
    // A movie's frames change too often for a scaled copy to pay.
    int access = SDL_TEXTUREACCESS_STATIC;
    if (SDL_QueryTexture(call.texture, nullptr, &access, nullptr, nullptr) != 0 ||
        access == SDL_TEXTUREACCESS_STREAMING)
        return;
    TStretch stretch;
    stretch.texture = call.texture;
    stretch.content = call.content;
    std::copy(std::begin(call.source), std::end(call.source), stretch.source);
    stretch.width = width;
    stretch.height = height;
    const TScaledCopy* copy = FindScaledCopy(stretch);
    if (!copy)
        return;
    if (!overEdge && call.blendMode == SDL_BLENDMODE_BLEND && call.colour[3] == 255 && !copy->binaryAlpha)
        return;
    call.texture = copy->scaled;
    call.content = ContentOf(copy->scaled);
    const int source[4] = {0, 0, width, height};
    std::copy(std::begin(source), std::end(source), call.source);
    call.target[2] = static_cast<float>(width);
    call.target[3] = static_cast<float>(height);
}

TFrameComposer::TScaledCopy* TFrameComposer::FindScaledCopy(const TStretch& stretch) {
    for (TScaledCopy& copy : scaledCopies) {
        if (copy.stretch == stretch) {
            copy.lastUsed = frameCount;
            return &copy;
        }
    }
    if (std::find(stretchesAskedBefore.begin(), stretchesAskedBefore.end(), stretch) !=
        stretchesAskedBefore.end())
        return MakeScaledCopy(stretch);
    if (std::find(stretchesAsked.begin(), stretchesAsked.end(), stretch) == stretchesAsked.end())
        stretchesAsked.push_back(stretch);
    return nullptr;
}

TFrameComposer::TScaledCopy* TFrameComposer::MakeScaledCopy(const TStretch& stretch) {
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    Uint32 format = 0;
    if (!renderer || SDL_QueryTexture(stretch.texture, &format, nullptr, nullptr, nullptr) != 0)
        return nullptr;
    static bool hooked = false;
    if (!hooked) {
        Internal::AddRendererReleaseHook([] { Get().ReleaseScaledCopies(); });
        hooked = true;
    }
    SDL_Texture* scaled =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, stretch.width, stretch.height);
    if (!scaled)
        return nullptr;
    // Scaled as SDL scales a copy over the screen's edge: the picture's pixels as they are, nothing blended.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, scaled);
    SDL_SetTextureBlendMode(stretch.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(stretch.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(stretch.texture, 255);
    const SDL_Rect source = {stretch.source[0], stretch.source[1], stretch.source[2], stretch.source[3]};
    std::vector<uint32_t> pixels(static_cast<size_t>(stretch.width) * stretch.height);
    const bool made = SDL_RenderCopy(renderer, stretch.texture, &source, nullptr) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           stretch.width * 4) == 0;
    SDL_SetRenderTarget(renderer, target);
    if (!made) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    // A picture scaled from opaque pixels is opaque.
    StampNewContent(scaled, false, (stretch.content & kOpaqueContent) != 0);
    TScaledCopy copy;
    copy.stretch = stretch;
    copy.scaled = scaled;
    copy.binaryAlpha = std::all_of(pixels.begin(), pixels.end(),
                                   [](uint32_t pixel) { return pixel >> 24 == 0 || pixel >> 24 == 255; });
    copy.lastUsed = frameCount;
    scaledCopies.push_back(copy);
    return &scaledCopies.back();
}

void TFrameComposer::TrimScaledCopies() {
    for (size_t i = scaledCopies.size(); i-- > 0;)
        if (frameCount - scaledCopies[i].lastUsed > kScaledCopyIdleFrames)
            DestroyScaledCopy(i);
    auto bytes = [this] {
        int64_t total = 0;
        for (const TScaledCopy& copy : scaledCopies)
            total += int64_t(copy.stretch.width) * copy.stretch.height * 4;
        return total;
    };
    while (!scaledCopies.empty() && bytes() > kScaledCopyBudget) {
        auto oldest = std::min_element(
            scaledCopies.begin(), scaledCopies.end(),
            [](const TScaledCopy& a, const TScaledCopy& b) { return a.lastUsed < b.lastUsed; });
        DestroyScaledCopy(static_cast<size_t>(oldest - scaledCopies.begin()));
    }
}

void TFrameComposer::DestroyScaledCopy(size_t index) {
    SDL_Texture* scaled = scaledCopies[index].scaled;
    scaledCopies.erase(scaledCopies.begin() + static_cast<long>(index));
    DestroyTexture(scaled);
}

void TFrameComposer::ReleaseScaledCopies() {
    while (!scaledCopies.empty())
        DestroyScaledCopy(scaledCopies.size() - 1);
    stretchesAsked.clear();
    stretchesAskedBefore.clear();
}

int64_t TFrameComposer::GetRedrawnPixels() const {
    int64_t pixels = 0;
    for (const TScreenRect& area : redrawn)
        pixels += area.Area();
    return pixels;
}

std::vector<TScreenRect> TFrameComposer::FindChangedAreas(const TScreenRect& screen) const {
    TChangeGrid grid(screen);
    // Each draw of this frame is paired with an equal draw of the previous one (equal draws in their order).
    std::vector<int> byHash(previous.size());
    std::iota(byHash.begin(), byHash.end(), 0);
    std::stable_sort(byHash.begin(), byHash.end(),
                     [this](int a, int b) { return previous[a].hash < previous[b].hash; });
    std::vector<char> paired(previous.size(), 0);
    std::vector<int> partner(current.size(), -1);
    for (size_t i = 0; i < current.size(); ++i) {
        const TDrawCall& call = current[i];
        auto first =
            std::lower_bound(byHash.begin(), byHash.end(), call.hash,
                             [this](int index, uint64_t hash) { return previous[index].hash < hash; });
        for (auto it = first; it != byHash.end() && previous[*it].hash == call.hash; ++it) {
            if (!paired[*it] && IsSameDraw(call, previous[*it])) {
                paired[*it] = 1;
                partner[i] = *it;
                break;
            }
        }
        if (partner[i] < 0)
            grid.Mark(call.bounds); // new, moved or changed: where it is now
    }
    for (size_t j = 0; j < previous.size(); ++j)
        if (!paired[j])
            grid.Mark(previous[j].bounds); // gone, moved or changed: where it was
    // A draw that kept its place but changed its order among the others may now cover or be covered.
    std::vector<char> kept = LongestIncreasingRun(partner);
    for (size_t i = 0; i < current.size(); ++i)
        if (partner[i] >= 0 && !kept[i])
            grid.Mark(current[i].bounds);
    return grid.Areas();
}

void TFrameComposer::EncloseInexactDraws(std::vector<TScreenRect>& areas) const {
    for (bool grown = true; grown;) {
        JoinAreas(areas);
        grown = false;
        for (const TDrawCall& call : current) {
            if (call.exactWhenClipped || call.bounds.IsEmpty())
                continue;
            bool touched = false, inside = false;
            for (const TScreenRect& area : areas) {
                inside = inside || area.Contains(call.bounds);
                touched = touched || area.Intersects(call.bounds);
            }
            if (!touched || inside)
                continue;
            areas.push_back(call.bounds);
            JoinAreas(areas); // the areas it touched and the draw become one
            grown = true;
        }
    }
}

void TFrameComposer::Redraw(const std::vector<TScreenRect>& areas, const TScreenRect& screen) const {
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    if (!renderer)
        return;
    for (const TScreenRect& area : areas) {
        if (area.IsEmpty())
            continue;
        const bool whole = area.Contains(screen);
        const SDL_Rect rect = {area.left, area.top, area.right - area.left, area.bottom - area.top};
        // (The software renderer cuts a target to whole pixels; a graphics card covers the pixels whose
        // centres lie inside it, so there a target's edges are not known closely enough to rely on.)
        const size_t hiding = Internal::GetVideo().software ? LastDrawHiding(current, area) : current.size();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        if (hiding < current.size()) {
            // what lies below the draw hiding the area is not drawn, nor cleared
            if (!whole)
                SDL_RenderSetClipRect(renderer, &rect);
        } else if (whole) {
            SDL_RenderClear(renderer);
        } else {
            SDL_RenderSetClipRect(renderer, &rect);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &rect);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        for (size_t i = hiding < current.size() ? hiding : 0; i < current.size(); ++i)
            if (current[i].bounds.Intersects(area))
                Execute(current[i]);
        if (!whole)
            SDL_RenderSetClipRect(renderer, nullptr);
    }
}

void TFrameComposer::CheckAgainstWholeFrame(const TScreenRect& screen) const {
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    const int width = screen.right, height = screen.bottom;
    if (!renderer || width <= 0 || height <= 0)
        return;
    std::vector<uint32_t> composed(static_cast<size_t>(width) * height), whole(composed.size());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, composed.data(), width * 4) != 0)
        return;
    Redraw({screen}, screen);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), width * 4) != 0)
        return;
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        if (composed[i] != whole[i] && differing++ == 0)
            first = i;
    if (differing != 0)
        Internal::Report("engine: composed frame " + std::to_string(GetFrameNumber()) +
                         " differs from the whole frame at " + std::to_string(first % width) + "," +
                         std::to_string(first / width) + " (" + std::to_string(differing) + " pixels)");
}

void TFrameComposer::Execute(const TDrawCall& call) {
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    if (!renderer || !call.texture)
        return;
    SDL_SetTextureBlendMode(call.texture, static_cast<SDL_BlendMode>(call.blendMode));
    if (!call.geometry) {
        SDL_SetTextureColorMod(call.texture, call.colour[0], call.colour[1], call.colour[2]);
        SDL_SetTextureAlphaMod(call.texture, call.colour[3]);
        const SDL_Rect source = {call.source[0], call.source[1], call.source[2], call.source[3]};
        const SDL_FRect target = {call.target[0], call.target[1], call.target[2], call.target[3]};
        SDL_RenderCopyF(renderer, call.texture, &source, &target);
        return;
    }
    SDL_SetTextureColorMod(call.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(call.texture, 255);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {call.vertices[i][0], call.vertices[i][1]};
        vertices[i].color = {call.colour[0], call.colour[1], call.colour[2], call.colour[3]};
        vertices[i].tex_coord = {call.vertices[i][2], call.vertices[i][3]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, call.texture, vertices, 4, indices, 6);
}

} // namespace RT50
