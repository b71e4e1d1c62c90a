/*
 * Composes 2D transforms, keeps each sprite's children sorted by layer with consistent parent
 * pointers, walks the tree to draw it, and turns each image into a draw call for the frame
 * composer. Draw composes a node's transform with its parent's and passes the result to
 * DrawContent, whose image path ends in DrawTextureQuad. DrawTextureQuad uses a plain scaled copy
 * for axis-aligned, unmirrored transforms and four transformed vertices with texture coordinates
 * for any other.
 */
#include "engine/TSprite.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/TEngineInternal.h"
#include "engine/TFrameComposer.h"

namespace RT50 {

// The matrix product this·inner, so a point goes through inner first. Example: this translates by
// (5,0) and inner scales by 2; the result has a = 2 and tx = 5, so x = 1 maps to 7.
TTransform TTransform::operator*(const TTransform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// With b = sin and c = -sin, 90 degrees maps (1,0) to (0,1), which is clockwise when y points
// down, as in SDL's render coordinates.
TTransform TTransform::Rotation(float radians) {
    float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

TSprite::TSprite(int layer) : layer(layer) {}

// Children held elsewhere may outlive this node; clearing their back pointer keeps them from
// reaching it after destruction.
TSprite::~TSprite() {
    for (auto& child : children)
        child->parent = nullptr;
}

void TSprite::AddChild(const std::shared_ptr<TSprite>& child) {
    // Null and the node itself are ignored, and a child already here keeps its place.
    if (!child || child.get() == this)
        return;
    if (child->parent == this)
        return;
    // Detaching from the old parent first keeps the sprite out of two children lists at once.
    if (child->parent)
        child->parent->RemoveChild(child.get());
    child->parent = this;
    // Placed after every child of the same or a lower layer: equal layers keep the order of addition.
    auto after =
        std::upper_bound(children.begin(), children.end(), child->layer,
                         [](int newLayer, const std::shared_ptr<TSprite>& c) { return newLayer < c->layer; });
    // Example: with layers [0, 1, 1, 3], a new child of layer 1 goes in at index 3, after both
    // existing 1s.
    children.insert(after, child);
}

void TSprite::RemoveChild(TSprite* child) {
    auto found =
        std::find_if(children.begin(), children.end(), [child](const auto& c) { return c.get() == child; });
    if (found == children.end())
        return;
    std::shared_ptr<TSprite> keep = *found; // alive until detached
    children.erase(found);
    keep->parent = nullptr;
}

void TSprite::SetLayer(int newLayer) {
    if (newLayer == layer)
        return;
    layer = newLayer;
    // A stable sort keeps equal layers in their previous order, so the moved node sits among its
    // new layer by its old position, not last as AddChild would put it.
    if (parent)
        parent->SortChildren();
}

void TSprite::SortChildren() {
    std::stable_sort(children.begin(), children.end(),
                     [](const std::shared_ptr<TSprite>& x, const std::shared_ptr<TSprite>& y) {
                         return x->layer < y->layer;
                     });
}

void TSprite::SetTexture(const std::shared_ptr<TTexture>& texture) {
    image = texture;
    // The source rectangle becomes the whole new texture, or 0×0 for none, which DrawContent
    // skips.
    sourceX = sourceY = 0;
    sourceWidth = texture ? texture->GetWidth() : 0;
    sourceHeight = texture ? texture->GetHeight() : 0;
}

void TSprite::SetSourceRect(int x, int y, int width, int height) {
    sourceX = x;
    sourceY = y;
    // Negative sizes become 0, which DrawContent treats as nothing to draw.
    sourceWidth = std::max(width, 0);
    sourceHeight = std::max(height, 0);
}

void TSprite::Draw(const TTransform& parentTransform, int depth) {
    // Returning before the transform is composed skips the whole subtree.
    if (!visible)
        return;
    TTransform world = parentTransform * transform;
    // Children may change the tree while drawing (an effect leaving its scene): draw from a copy of the list.
    size_t firstInFront = 0;
    // Because children are sorted by layer, the leading negative-layer children are exactly those
    // drawn behind the node's own content.
    if (depth != 0) {
        while (firstInFront < children.size() && children[firstInFront]->layer < 0)
            ++firstInFront;
    }
    // The copy holds shared_ptrs, so a child removed during the walk stays alive until it has been
    // drawn; at depth 0 the copy stays empty.
    std::vector<std::shared_ptr<TSprite>> drawn;
    if (depth != 0)
        drawn = children;
    // Children get depth - 1, so from depth 1 they draw only their own content. From -1 the count
    // only falls further below 0, so the whole tree is drawn.
    for (size_t i = 0; i < firstInFront && i < drawn.size(); ++i)
        drawn[i]->Draw(world, depth - 1);
    DrawContent(world);
    for (size_t i = firstInFront; i < drawn.size(); ++i)
        drawn[i]->Draw(world, depth - 1);
}

void TSprite::DrawContent(const TTransform& world) {
    if (!image || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    SDL_Texture* texture = image->GetRendererTexture();
    if (!texture)
        return;
    // The image is centred on the origin: it covers -floor(w/2) ... -floor(w/2) + w - 1.
    float left = -static_cast<float>(sourceWidth / 2);
    float top = -static_cast<float>(sourceHeight / 2);
    TColour colour = tint;
    colour.alpha = opacity; // an image's alpha comes from the opacity; the tint gives its colour
    Internal::DrawTextureQuad(texture, sourceX, sourceY, sourceWidth, sourceHeight, left, top,
                              static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), world,
                              colour, drawMode);
}

namespace Internal {

namespace {
// Any unknown mode blends like kDrawBlend.
SDL_BlendMode BlendModeFor(int drawMode) {
    switch (drawMode) {
    case kDrawAdd:
        return SDL_BLENDMODE_ADD;
    case kDrawOpaque:
        return SDL_BLENDMODE_NONE;
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

Uint8 ToByte(float value) {
    // Clamps to 0..1 and rounds to nearest: 0.5 gives 128 (127.5 + 0.5), and 1.2 gives 255.
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

void DrawTextureQuad(SDL_Texture* texture, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                     float left, float top, float width, float height, const TTransform& world,
                     const TColour& colour, int drawMode) {
    TVideo& video = GetVideo();
    if (!video.renderer || !texture)
        return;
    Uint8 alpha = ToByte(colour.alpha);
    // Alpha rounding to byte 0 (below about 0.002) drops the quad, except in opaque mode, which
    // still writes its pixels.
    if (alpha == 0 && drawMode != kDrawOpaque)
        return;
    TDrawCall call;
    call.texture = texture;
    call.content = TFrameComposer::ContentOf(texture);
    call.blendMode = BlendModeFor(drawMode);
    call.colour[3] = alpha;
    // The view offset is added after the world transform, so it shifts every quad equally whatever
    // its rotation or scale.
    float offsetX = static_cast<float>(video.viewX), offsetY = static_cast<float>(video.viewY);
    // Only positive a and d qualify: a negative scale would need a flipped copy, and a nonzero b
    // or c means rotation or shear, which the geometry path handles.
    if (world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0) {
        // Axis-aligned and not mirrored: a plain (scaled) copy is exact.
        call.colour[0] = ToByte(colour.red);
        call.colour[1] = ToByte(colour.green);
        call.colour[2] = ToByte(colour.blue);
        const int source[4] = {sourceX, sourceY, sourceWidth, sourceHeight};
        // Example: scaling (2,3) with translation (10,20), left and top -8, 16×16 quad, gives
        // target (-6, -4) plus the view offset, size 32×48.
        const float target[4] = {world.a * left + world.tx + offsetX, world.d * top + world.ty + offsetY,
                                 world.a * width, world.d * height};
        std::copy(std::begin(source), std::end(source), call.source);
        std::copy(std::begin(target), std::end(target), call.target);
        TFrameComposer::Get().Submit(call);
        return;
    }
    // Texture coordinates are fractions of the whole texture, so its size is needed; a size of 0
    // or less drops the quad.
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    if (textureWidth <= 0 || textureHeight <= 0)
        return;
    call.geometry = true;
    call.colour[0] = ToByte(colour.red);
    call.colour[1] = ToByte(colour.green);
    call.colour[2] = ToByte(colour.blue);
    // Example: source (16,0,32,32) in a 64×32 texture gives u from 0.25 to 0.75 and v from 0 to 1.
    float u0 = static_cast<float>(sourceX) / textureWidth, v0 = static_cast<float>(sourceY) / textureHeight;
    float u1 = static_cast<float>(sourceX + sourceWidth) / textureWidth;
    float v1 = static_cast<float>(sourceY + sourceHeight) / textureHeight;
    // Local corners go top-left, top-right, bottom-right, bottom-left, each with its texture
    // coordinate.
    const float corners[4][4] = {{left, top, u0, v0},
                                 {left + width, top, u1, v0},
                                 {left + width, top + height, u1, v1},
                                 {left, top + height, u0, v1}};
    for (int i = 0; i < 4; ++i) {
        float x = corners[i][0], y = corners[i][1];
        // The same mapping as TTransform, then the view offset; the texture coordinates pass
        // through unchanged.
        call.vertices[i][0] = world.a * x + world.c * y + world.tx + offsetX;
        call.vertices[i][1] = world.b * x + world.d * y + world.ty + offsetY;
        call.vertices[i][2] = corners[i][2];
        call.vertices[i][3] = corners[i][3];
    }
    TFrameComposer::Get().Submit(call);
}

} // namespace Internal

} // namespace RT50
