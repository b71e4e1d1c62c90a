#pragma once
// The root of a drawing tree: sprites added to it are drawn, in layer order, when the scene is drawn.

class hxCParticleSpriteRT;
class hxCAnimatingSpriteRT;
class hxCTextSpriteRT;
class hxCSpriteRT;

class hxIScene {
  public:
    virtual void Reserved0() {}
    virtual void Reserved1(int) {}
    // adding and removing sprites
    virtual void RemoveParticleSprite(hxCParticleSpriteRT*) {}
    virtual void AddParticleSprite(hxCParticleSpriteRT*) {}
    virtual void RemoveAnimatingSprite(hxCAnimatingSpriteRT*) {}
    virtual void AddAnimatingSprite(hxCAnimatingSpriteRT*) {}
    virtual void RemoveTextSprite(hxCTextSpriteRT*) {}
    virtual void AddTextSprite(hxCTextSpriteRT*) {}
    virtual void RemoveSprite(hxCSpriteRT*) {}
    virtual void AddSprite(hxCSpriteRT*) {}
    virtual void Reserved10(int) {}
    virtual void Reserved11(int) {}
    virtual void Reserved12(int) {}
    // drawing
    virtual void Draw() {}
    virtual void Reserved14(int, int, int) {}
    virtual ~hxIScene() = default;
};
