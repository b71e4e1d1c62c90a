#pragma once
// The scene on the engine's drawing tree: an empty root sprite on layer 0 whose children are the sprites
// added. Adding a sprite already in the scene keeps its place; a sprite of another parent moves here; a new
// child goes after the children of its layer.

#include <memory>

#include "engine/TSprite.h"
#include "platform/hxIScene.h"

class hxCSceneRT : public hxIScene {
  public:
    hxCSceneRT();
    ~hxCSceneRT() override;

    // adding and removing sprites
    void RemoveParticleSprite(hxCParticleSpriteRT* sprite) override;
    void AddParticleSprite(hxCParticleSpriteRT* sprite) override;
    void RemoveAnimatingSprite(hxCAnimatingSpriteRT* sprite) override;
    void AddAnimatingSprite(hxCAnimatingSpriteRT* sprite) override;
    void RemoveTextSprite(hxCTextSpriteRT* sprite) override;
    void AddTextSprite(hxCTextSpriteRT* sprite) override;
    void RemoveSprite(hxCSpriteRT* sprite) override;
    void AddSprite(hxCSpriteRT* sprite) override;
    // The same for any engine sprite (animated and effect sprites use these).
    void AddEngineSprite(const std::shared_ptr<RT50::TSprite>& sprite);
    void RemoveEngineSprite(RT50::TSprite* sprite);

    // drawing: the whole tree, with the identity transform and no depth limit
    void Draw() override;

    const std::shared_ptr<RT50::TSprite>& GetRoot() const { return root; }

  private:
    std::shared_ptr<RT50::TSprite> root; // layer 0, no image
};

std::shared_ptr<hxCSceneRT> NewScene();

// The GUI scene that sprites' AddToGuiScene adds to. Its owner (the window manager) registers it here and
// clears it before deleting it.
hxCSceneRT* hxGetGuiScene();
void hxSetGuiScene(hxCSceneRT* scene);
