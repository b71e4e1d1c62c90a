/*
 * On each drawing, stores the sprite's screen position and unit up direction for its emitter
 * functions, marks it active, then draws the sprite and its particles.
 */
#include "engine/TFxSprite.h"

#include <cmath>

namespace RT50 {

TFxSprite::TFxSprite(int layer) : TSprite(layer) {}

void TFxSprite::SetScriptPath(const std::string& newPath) {
    scriptPath = newPath;
    size_t slash = scriptPath.rfind('/');
    folder = slash == std::string::npos ? scriptPath : scriptPath.substr(0, slash);
}

void TFxSprite::DrawContent(const TTransform& world) {
    locusX = world.tx;
    locusY = world.ty;
    // The transformed y axis points down the sprite; up is its opposite, normalised.
    float x = world.c, y = -world.d;
    float length = std::sqrt(x * x + y * y);
    // A collapsed transform of zero length keeps the previous up direction rather than dividing by
    // zero.
    if (length > 0.0f) {
        upX = x / length;
        upY = y / length;
    }
    active = true;
    TSprite::DrawContent(world);
    TColour tint = GetTint();
    tint.alpha *= GetOpacity();
    particles.Draw(world, offsetX, offsetY, tint);
}

} // namespace RT50
