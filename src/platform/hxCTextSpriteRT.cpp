/*
 * Builds an engine text sprite from a description and maps the platform's centred position onto
 * the engine's justification anchor. The constructor always adds kTextSpriteBoxFlag to the
 * description's flags, applies a colour only when one is given, and sets the text last.
 * SetPosition reads the justification bits at the moment it is called, so changing the
 * justification afterwards leaves the anchor where it was.
 */
#include "platform/hxCTextSpriteRT.h"

#include "platform/hxCSceneRT.h"

hxCTextSpriteRT::hxCTextSpriteRT(const hxSTextSpriteDescription& description) {
    // Without a font, the engine gets an empty font name and size 0.
    std::string fontName = description.font ? description.font->GetName() : std::string();
    int fontSize = description.font ? description.font->GetSize() : 0;
    engineText =
        std::make_shared<RT50::TTextSprite>(0, description.boxWidth, description.boxHeight,
                                            description.flags | kTextSpriteBoxFlag, fontName, fontSize);
    if (description.colour)
        SetColour(description.colour);
    SetText(description.text);
}

std::shared_ptr<hxCTextSpriteRT> NewTextSprite(const hxSTextSpriteDescription& description) {
    return std::make_shared<hxCTextSpriteRT>(description);
}

void hxCTextSpriteRT::SetPosition(hxSPoint point) {
    // Example: with box width 200 and point.x 400, left-justified text anchors at 300,
    // right-justified at 500 and centred at 400. An odd width rounds down, so 201 also gives 100.
    int halfBox = engineText->GetBoxWidth() / 2;
    int justification = engineText->GetFlags() & RT50::kTextJustifyMask;
    int anchorX = justification == RT50::kTextLeft    ? point.x - halfBox
                  : justification == RT50::kTextRight ? point.x + halfBox
                                                      : point.x;
    engineText->SetPosition(static_cast<float>(anchorX), static_cast<float>(point.y));
}

hxSPoint hxCTextSpriteRT::GetPosition() {
    return {static_cast<int>(engineText->GetX()), static_cast<int>(engineText->GetY())};
}

void hxCTextSpriteRT::SetColour(const std::shared_ptr<hxIColour>& colour) {
    if (colour)
        engineText->SetColour({colour->GetRed(), colour->GetGreen(), colour->GetBlue(), colour->GetAlpha()});
}

void hxCTextSpriteRT::RemoveFromScene() {
    if (engineText->GetParent())
        engineText->GetParent()->RemoveChild(engineText.get());
}

void hxCTextSpriteRT::AddToGuiScene() {
    if (hxCSceneRT* scene = hxGetGuiScene())
        scene->AddTextSprite(this);
}

int hxCTextSpriteRT::GetTextWidth() {
    RT50::TTextBounds bounds = engineText->GetTextBounds();
    // This is the width of the laid-out text, not of the box; GetWidth gives the box.
    return bounds.right - bounds.left;
}

int hxCTextSpriteRT::GetTextHeight() {
    return engineText->GetLinesHeight();
}

void hxCTextSpriteRT::SetJustification(int justification) {
    // Only the justification bits change, so the box flag and any other flags stay. Bits of the
    // argument outside the mask are dropped.
    engineText->SetFlags((engineText->GetFlags() & ~RT50::kTextJustifyMask) |
                         (justification & RT50::kTextJustifyMask));
}
