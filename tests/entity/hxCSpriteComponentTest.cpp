/*
 * Checks how hxCSpriteComponent saves its position as one "x,y" text line, loads it back and
 * applies it to a FakeSprite in PostLoad. It also checks how Update turns the angle toward a
 * target along the shorter arc and keeps it within one full turn, and how showing and hiding
 * depend on a sprite being attached.
 */
#include "entity/hxCSpriteComponent.h"

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "entity/hxCSaveText.h"

namespace {
// The float nearest two pi; the turning test requires every angle Update produces to lie in [0,
// kTwoPi).
constexpr float kTwoPi = 6.2831855f;
}

// With no sprite, Save writes "0,0" even though SetPosition asked for 40,50, while GetPosition
// still answers 40 after Load and PostLoad.
TEST(SpriteComponent, WithoutASpriteSavesZeroPairAndRestoresWithoutError) {
    hxCSpriteComponent component(nullptr);
    component.SetPosition(40, 50); // no sprite to move
    hxCSaveText text;
    component.Save(text);
    EXPECT_EQ(text.GetText(), "0,0\n");
    component.Load(text);
    component.PostLoad();
    EXPECT_EQ(component.GetLoadedPosition().x, 0);
    EXPECT_EQ(component.GetPosition().x, 40);
}

// The sprite is attached only after Load, so PostLoad is what moves it: restoredSprite ends at y
// 700.
TEST(SpriteComponent, SavesItsPositionAndPostLoadMovesTheSpriteThere) {
    auto sprite = std::make_shared<FakeSprite>();
    hxCSpriteComponent saved(nullptr);
    saved.SetSprite(sprite);
    saved.SetPosition(-12, 700);
    hxCSaveText text;
    saved.Save(text);
    EXPECT_EQ(text.GetText(), "-12,700\n");

    auto restoredSprite = std::make_shared<FakeSprite>();
    hxCSpriteComponent restored(nullptr);
    restored.Load(text);
    restored.SetSprite(restoredSprite);
    restored.PostLoad();
    EXPECT_EQ(restored.GetPosition().x, -12);
    EXPECT_EQ(restoredSprite->position.y, 700);
}

// Each field is read on its own: "left" falls back to 0 while "300" still parses.
TEST(SpriteComponent, APositionThatIsNotANumberLoadsAsZero) {
    hxCSaveText text("left,300\n");
    hxCSpriteComponent component(nullptr);
    component.Load(text);
    EXPECT_EQ(component.GetLoadedPosition().x, 0);
    EXPECT_EQ(component.GetLoadedPosition().y, 300);
}

// From 0.1 to 6.2 the backward arc is about 0.1 + (6.283 - 6.2) = 0.183 against 6.1 forward, so
// the direction is -1. At 0.016 per frame that takes about 12 frames, well under the 100-frame
// cap. Passing zero must wrap the angle to just under kTwoPi, which sets wrapped. The loop ends
// only when the angle lands exactly on 6.2.
TEST(SpriteComponent, TurnsTheShortWayAndWrapsWithinAFullTurn) {
    auto sprite = std::make_shared<FakeSprite>();
    hxCSpriteComponent component(nullptr);
    component.SetSprite(sprite);
    component.SetAngle(0.1f);
    component.SetTurnSpeed(0.001f); // 0.016 rad per 16 ms frame
    component.SetTargetAngle(6.2f);
    EXPECT_EQ(component.GetTurnDirection(), -1.0f);
    bool wrapped = false;
    for (int frame = 0; frame < 100 && component.GetAngle() != 6.2f; ++frame) {
        component.Update(16);
        EXPECT_GE(component.GetAngle(), 0.0f);
        EXPECT_LT(component.GetAngle(), kTwoPi);
        wrapped = wrapped || component.GetAngle() > 6.0f;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(component.GetAngle(), 6.2f);
    EXPECT_EQ(sprite->rotation, 6.2f);
}

// 0.5 to 5.0 is 4.5 forward but about 1.78 backward, so -1; a zero distance also yields -1.
TEST(SpriteComponent, TurnDirectionFollowsTheShorterArc) {
    const struct {
        float from, to, direction;
    } cases[] = {{0.0f, 1.0f, 1.0f},
                 {1.0f, 0.0f, -1.0f},
                 {0.5f, 5.0f, -1.0f},
                 {5.0f, 0.5f, 1.0f},
                 {2.0f, 2.0f, -1.0f}};
    for (const auto& c : cases) {
        hxCSpriteComponent component(nullptr);
        component.SetAngle(c.from);
        component.SetTargetAngle(c.to);
        EXPECT_EQ(component.GetTurnDirection(), c.direction) << c.from << " -> " << c.to;
    }
}

// A 16 ms step of about 0.1 overshoots 0.05, so the angle is clamped to the target. Once there,
// Update must leave the sprite's rotation alone.
TEST(SpriteComponent, AStepLargerThanTheDistanceEndsExactlyOnTheTarget) {
    auto sprite = std::make_shared<FakeSprite>();
    hxCSpriteComponent component(nullptr);
    component.SetSprite(sprite);
    component.SetTurnSpeed(hxCSpriteComponent::kFullTurnPerSecondRadPerMs);
    component.SetTargetAngle(0.05f);
    component.Update(16); // a step of about 0.1
    EXPECT_EQ(component.GetAngle(), 0.05f);
    sprite->rotation = -1.0f;
    component.Update(16); // at the target: the sprite is not touched
    EXPECT_EQ(sprite->rotation, -1.0f);
}

// Without a sprite, AddToScene does nothing; with one, a repeated AddToScene adds it only once.
TEST(SpriteComponent, ShowingAndHidingNeedASprite) {
    hxCSpriteComponent component(nullptr);
    component.AddToScene();
    EXPECT_FALSE(component.IsInScene());
    auto sprite = std::make_shared<FakeSprite>();
    component.SetSprite(sprite);
    component.AddToScene();
    component.AddToScene();
    EXPECT_TRUE(component.IsInScene());
    EXPECT_EQ(sprite->timesAdded, 1);
    component.RemoveFromScene();
    EXPECT_FALSE(sprite->inScene);
}
