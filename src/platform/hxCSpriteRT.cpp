/*
 * Adapts the sprite interface onto an engine sprite and a texture from the texture manager. The
 * class stores position, rotation and scale itself and rebuilds the engine transform from them on
 * each change, so setters called before the engine sprite exists only keep their values. It also
 * does pixel hit tests, overlap tests between two sprites, copying and texture swaps between
 * sprites, and showing movie frames.
 */
#include "platform/hxCSpriteRT.h"

#include <algorithm>
#include <cmath>

#include "core/hxCoreRegistry.h"
#include "platform/hxCMovieRT.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCTextureManager.h"

namespace {
// Without a texture manager the image is loaded directly and is not shared between sprites.
std::shared_ptr<hxCTextureRT> TextureFor(const std::string& path) {
    if (hxCTextureManager* manager = hxGetTextureManager())
        return manager->GetTexture(path);
    return hxCTextureRT::FromImage(path);
}

// The unscaled box of a sprite: left and top of its image, from its centre and size.
struct Box {
    int left, top, right, bottom;
};

// Half the size uses integer division: x = 100 with width 51 gives left 75 and right 126.
Box BoxOf(float x, float y, int width, int height) {
    int left = static_cast<int>(x - static_cast<float>(width / 2));
    int top = static_cast<int>(y - static_cast<float>(height / 2));
    return {left, top, left + width, top + height};
}
} // namespace

std::shared_ptr<hxCSpriteRT> NewSprite() {
    return std::make_shared<hxCSpriteRT>();
}

void hxCSpriteRT::RebuildTransform() {
    if (!engineSprite)
        return;
    // The transform is rebuilt in the order translate, rotate, scale, so rotation and scale act
    // about the sprite's position.
    engineSprite->ResetTransform();
    engineSprite->Translate(positionX, positionY);
    engineSprite->Rotate(rotation);
    engineSprite->Scale(scaleX, scaleY);
}

void hxCSpriteRT::ShowTexture() {
    if (!engineSprite)
        return;
    if (!texture) {
        engineSprite->SetTexture(nullptr);
        return;
    }
    engineSprite->SetTexture(texture->GetEngineImage());
    // The source rect picks the texture's own rectangle, which matters when the texture lies
    // inside a larger page.
    engineSprite->SetSourceRect(texture->GetX(), texture->GetY(), texture->GetWidth(), texture->GetHeight());
}

void hxCSpriteRT::MakeEngineSprite(int layer) {
    engineSprite = std::make_shared<RT50::TSprite>(layer);
    ShowTexture();
    RebuildTransform();
}

void hxCSpriteRT::SetScale(float scale) {
    scaleX = scaleY = scale;
    RebuildTransform();
}

void hxCSpriteRT::SetScaleX(float scale) {
    scaleX = scale;
    RebuildTransform();
}

void hxCSpriteRT::SetScaleY(float scale) {
    scaleY = scale;
    RebuildTransform();
}

void hxCSpriteRT::SetHeightPixels(int height) {
    // The scale comes from the ratio to GetHeight(): a height of 200 with a target of 100 gives
    // scaleY 0.5; a height of zero or less leaves the scale alone.
    if (GetHeight() > 0)
        SetScaleY(static_cast<float>(height) / static_cast<float>(GetHeight()));
}

void hxCSpriteRT::SetWidthPixels(int width) {
    if (GetWidth() > 0)
        SetScaleX(static_cast<float>(width) / static_cast<float>(GetWidth()));
}

void hxCSpriteRT::Rotate(float radians) {
    // Rotate adds to the current angle, while SetRotation replaces it.
    rotation += radians;
    RebuildTransform();
}

void hxCSpriteRT::SetRotation(float radians) {
    rotation = radians;
    RebuildTransform();
}

void hxCSpriteRT::SetLayer(int layer) {
    if (engineSprite)
        engineSprite->SetLayer(layer);
}

void hxCSpriteRT::SetPosition(hxSPoint point) {
    positionX = static_cast<float>(point.x);
    positionY = static_cast<float>(point.y);
    positionZ = 1.0f;
    if (engineSprite)
        engineSprite->SetPosition(positionX, positionY);
}

hxSPoint hxCSpriteRT::GetPosition() {
    return {static_cast<int>(positionX), static_cast<int>(positionY)};
}

void hxCSpriteRT::SetColour(const std::shared_ptr<hxIColour>& colour) {
    if (!engineSprite || !colour)
        return;
    engineSprite->SetTint({colour->GetRed(), colour->GetGreen(), colour->GetBlue(), colour->GetAlpha()});
    // Alpha goes both into the tint and into the sprite opacity.
    engineSprite->SetOpacity(colour->GetAlpha());
}

void hxCSpriteRT::SetVisible(bool visible) {
    if (engineSprite)
        engineSprite->SetVisible(visible);
}

hxCSpriteRT::~hxCSpriteRT() {
    RemoveFromScene();
}

void hxCSpriteRT::RemoveFromScene() {
    if (engineSprite && engineSprite->GetParent())
        engineSprite->GetParent()->RemoveChild(engineSprite.get());
}

void hxCSpriteRT::AddToGuiScene() {
    if (hxCSceneRT* scene = hxGetGuiScene())
        scene->AddSprite(this);
}

bool hxCSpriteRT::HitTest(hxSPoint point, int threshold) {
    int width = GetWidth(), height = GetHeight();
    // Truncated toward zero, as the stored position is a float.
    float localX = static_cast<float>(point.x) - (positionX - static_cast<float>(width / 2));
    float localY = static_cast<float>(point.y) - (positionY - static_cast<float>(height / 2));
    // The sign is tested before truncation, so a point half a pixel left of the image is outside
    // rather than at column 0.
    if (localX < 0 || localY < 0)
        return false;
    int pixelX = static_cast<int>(localX), pixelY = static_cast<int>(localY);
    if (pixelX >= width || pixelY >= height)
        return false;
    return texture->GetAlphaAt(pixelX, pixelY) >= threshold;
}

// The test is per pixel inside the intersection of the two unscaled boxes; if the boxes do not
// meet, the loops do not run and the result is false.
bool hxCSpriteRT::Overlaps(const std::shared_ptr<hxISprite>& other) {
    if (!other)
        return false;
    hxSPoint otherPosition = other->GetPosition();
    Box mine = BoxOf(positionX, positionY, GetWidth(), GetHeight());
    Box theirs = BoxOf(static_cast<float>(otherPosition.x), static_cast<float>(otherPosition.y),
                       other->GetWidth(), other->GetHeight());
    int left = std::max(mine.left, theirs.left), right = std::min(mine.right, theirs.right);
    int top = std::max(mine.top, theirs.top), bottom = std::min(mine.bottom, theirs.bottom);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // A threshold of 1 means any pixel with non-zero alpha counts as solid in both
            // sprites.
            if (HitTestWithMask(*this, {x, y}, 1) && HitTestWithMask(*other, {x, y}, 1))
                return true;
        }
    }
    return false;
}

void hxCSpriteRT::Create(const std::string& path, int layer, int) {
    // The hit mask is loaded on the given layer before the texture; the last argument is not used.
    LoadHitMaskOnLayer(path, layer);
    texture = TextureFor(path);
    MakeEngineSprite(layer);
}

void hxCSpriteRT::CreateBlank(int width, int height, int layer, int) {
    texture = hxCTextureRT::Blank(width, height);
    MakeEngineSprite(layer);
    SetLayer(layer);
}

void hxCSpriteRT::SetImage(const std::string& path) {
    LoadHitMask(path);
    texture = TextureFor(path);
    // SetImage makes an engine sprite on layer 0 when none exists yet; otherwise it keeps the
    // sprite and swaps only the image.
    if (!engineSprite)
        MakeEngineSprite(0);
    else
        ShowTexture();
}

void hxCSpriteRT::CopyFrom(const std::shared_ptr<hxISprite>& other) {
    auto* source = dynamic_cast<hxCSpriteRT*>(other.get());
    // Only another hxCSpriteRT can be copied, and copying onto itself is ignored.
    if (!source || source == this)
        return;
    texture = source->texture;
    scaleX = source->scaleX;
    scaleY = source->scaleY;
    rotation = source->rotation;
    positionX = source->positionX;
    positionY = source->positionY;
    positionZ = source->positionZ;
    // The copy shows the same rectangle as the original, also for a texture that lies in a page.
    MakeEngineSprite(source->GetLayer());
    // The source's engine transform is copied over the one rebuilt from the copied fields.
    if (source->engineSprite)
        engineSprite->SetTransform(source->engineSprite->GetTransform());
}

void hxCSpriteRT::SwapTextures(const std::shared_ptr<hxISprite>& other) {
    auto* partner = dynamic_cast<hxCSpriteRT*>(other.get());
    if (!partner || partner == this)
        return;
    // Only the textures swap; each sprite keeps its own transform and layer.
    std::swap(texture, partner->texture);
    ShowTexture();
    partner->ShowTexture();
}

void hxCSpriteRT::SetDrawMode(bool blended) {
    if (engineSprite)
        engineSprite->SetDrawMode(blended ? RT50::kDrawBlend : RT50::kDrawOpaque);
}

void hxCSpriteRT::SetSourceRect(int x, int y, int width, int height) {
    if (engineSprite && texture)
        engineSprite->SetSourceRect(texture->GetX() + x, texture->GetY() + y, width, height);
}

void hxCSpriteRT::WritePixels(const unsigned char* rgba) {
    if (texture)
        texture->WritePixels(rgba);
}

void hxCSpriteRT::ShowMovie(const std::shared_ptr<hxIMovie>& movie) {
    auto* playing = dynamic_cast<hxCMovieRT*>(movie.get());
    if (playing == nullptr || !engineSprite)
        return;
    std::shared_ptr<RT50::TTexture> frame = playing->GetFrameTexture();
    if (!frame || frame->IsEmpty())
        return;
    // The scale fits the frame to the sprite's size: a sprite width of 400 with a frame width of
    // 800 gives scaleX 0.5. It overwrites any scale set earlier.
    scaleX = static_cast<float>(GetWidth()) / static_cast<float>(frame->GetWidth());
    scaleY = static_cast<float>(GetHeight()) / static_cast<float>(frame->GetHeight());
    engineSprite->SetTexture(frame);
    RebuildTransform();
}
