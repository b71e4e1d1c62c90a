/*
 * Tests for particle effect sprites, for the task that advances them, and for animating sprites,
 * drawn through DrawingFixture from files written under its root. The effect animation task lives
 * in the core registry and is deleted before and after each test, so no effects carry over between
 * tests. An effect advances only after it has been drawn, in whole 12 ms steps, at most four per
 * run. Scripts may create child effects relative to their own folder; nesting, total count, run
 * time and drawn area are bounded, and each bound is reported once. Further cases cover zooming,
 * frame animation, shared emitter textures and a golden rendering.
 */
#include "platform/hxCParticleSpriteRT.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/hxCoreRegistry.h"
#include "engine/TFxSprite.h"
#include "platform/DrawingFixture.h"
#include "platform/hxCAnimatingSpriteRT.h"
#include "platform/hxCEffectAnimationTask.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCTextureManager.h"

namespace {

class ParticleSprites : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // Take removes the task from the registry and hands it over, so deleting it leaves no
        // entry pointing at freed memory.
        delete hxGetCore().effectAnimation.Take();
    }
    void TearDown() override {
        delete hxGetCore().effectAnimation.Take();
        DrawingFixture::TearDown();
    }
    // Parent folders are created first because an ofstream cannot open a file in a folder that
    // does not exist.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    hxCEffectAnimationTask& Task() { return *hxCEffectAnimationTask::Get(); }
};

TEST(EffectAnimationTask, StepsAreWholeTwelveMillisecondStepsAtMostFour) {
    const std::pair<uint32_t, int> rows[] = {{0, 0},  {11, 0}, {12, 1}, {15, 1},  {23, 1},
                                             {24, 2}, {47, 3}, {48, 4}, {200, 4}, {0xFFFFFFFFu, 4}};
    // Steps are whole 12 ms units capped at four. For example, 47 ms gives 47 / 12 = 3 steps,
    // dropping 11 ms; 200 ms would be 16 steps but gives 4; the largest uint32_t also gives 4
    // without overflowing.
    for (const auto& [elapsedMs, steps] : rows)
        EXPECT_EQ(hxCEffectAnimationTask::StepsFor(elapsedMs), steps) << elapsedMs;
}

TEST_F(ParticleSprites, TheTaskAdvancesDrawnEffectsAndDropsTheRemainder) {
    // One particle appears once the effect has run 30 ms, another once it has run 47 ms.
    Write("fx/late.lua", "Emitter{ burst = 1, delay = 0.030, life = 100 }");
    Write("fx/later.lua", "Emitter{ burst = 1, delay = 0.047, life = 100 }\n");
    auto late = CreateFxSprite(0, "fx/late.lua");
    auto later = CreateFxSprite(0, "fx/later.lua");
    auto hidden = CreateFxSprite(0, "fx/late.lua");
    // Creating the three sprites registered each of them with the task, whether or not it has been
    // drawn.
    hxCEffectAnimationTask& task = Task();
    EXPECT_EQ(task.GetEffectCount(), 3u);
    uint32_t start = RT50::GetMilliseconds();
    task.RunAt(start); // sets the task's clock; nothing is active yet
    // Drawing activates an effect, and only active effects are advanced by later runs.
    late->Draw(RT50::TTransform(), -1);
    later->Draw(RT50::TTransform(), -1);
    // A 20 ms run is one 12 ms step.
    task.RunAt(start + 20);
    task.RunAt(start + 40); // 2 steps (24 ms): the 8 + 8 ms left over are not carried
    // By now each drawn effect has run 24 ms, short of late's 30 ms delay.
    EXPECT_EQ(late->GetParticleSystem().GetLiveParticleCount(), 0u);
    task.RunAt(start + 60);
    // The run from 40 to 60 ms is 20 ms, which is one more step, so late has run 36 ms, past its
    // 30 ms delay.
    EXPECT_EQ(late->GetParticleSystem().GetLiveParticleCount(), 1u);
    // A pause of 200 ms advances 48 ms only.
    task.RunAt(start + 260);
    // later has now run 36 + 48 = 84 ms, past its 47 ms delay, and its particle lives 100 seconds.
    EXPECT_EQ(later->GetParticleSystem().GetLiveParticleCount(), 1u);
    // Never drawn: never advanced.
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_EQ(hidden->GetParticleSystem().GetLiveParticleCount(), 0u);
}

TEST_F(ParticleSprites, FinishedEffectsLeaveTheirSceneButTheSpriteKnowsItFinished) {
    Write("particles/pop.lua", "Emitter{ burst = 5, life = 0.05 }");
    auto sprite = NewParticleSprite("particles/pop.lua");
    hxCSceneRT scene;
    scene.AddParticleSprite(sprite.get());
    EXPECT_TRUE(sprite->IsInScene());
    uint32_t start = RT50::GetMilliseconds();
    Task().RunAt(start);
    // The scene draw activates the effect; the first run only set the task's clock.
    DrawFrame([&] { scene.Draw(); });
    // 48 ms is four steps, just short of the particles' 50 ms life.
    Task().RunAt(start + 48);
    EXPECT_FALSE(sprite->IsFinished());
    // Another 48 ms makes 96 ms, past the 50 ms life, so all five particles have gone.
    Task().RunAt(start + 96);
    EXPECT_TRUE(sprite->IsFinished());
    // Although 4 ms is less than one step, the run still removes the finished effect from its
    // scene and from the task.
    Task().RunAt(start + 100);
    EXPECT_FALSE(sprite->IsInScene());
    EXPECT_EQ(Task().GetEffectCount(), 0u);
    // Restarting brings it back to the task, inactive until drawn again.
    EXPECT_TRUE(sprite->RestartEffect());
    EXPECT_FALSE(sprite->GetEffectSprite()->IsActive());
    EXPECT_EQ(Task().GetEffectCount(), 1u);
}

TEST_F(ParticleSprites, CreateFxMakesChildrenRelativeToTheParentsFolder) {
    Write("fx/score/parent.lua", "CreateFx{ file = 'spark.lua', x = 5, y = 6, layer = -1 }\n"
                                 "CreateFx{ file = 'missing.lua', layer = 2 }\n"
                                 "Emitter{ rate = 1 }");
    Write("fx/score/spark.lua", "Emitter{ rate = 5 }");
    Write("top.lua", "CreateFx{ file = 'spark.lua' }");
    // The output is captured to check the diagnostic that names the child whose script could not
    // be loaded.
    testing::internal::CaptureStdout();
    auto parent = CreateFxSprite(0, "fx/score/parent.lua");
    auto top = CreateFxSprite(0, "top.lua");
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_EQ(parent->GetChildren().size(), 2u);
    // The children keep the order of the CreateFx calls in the parent's script.
    auto* behind = dynamic_cast<RT50::TFxSprite*>(parent->GetChildren()[0].get());
    auto* broken = dynamic_cast<RT50::TFxSprite*>(parent->GetChildren()[1].get());
    ASSERT_NE(behind, nullptr);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(behind->GetScriptPath(), "fx/score/spark.lua");
    EXPECT_EQ(behind->GetLayer(), -1);
    EXPECT_FLOAT_EQ(behind->GetX(), 5.0f);
    EXPECT_FLOAT_EQ(behind->GetY(), 6.0f);
    EXPECT_EQ(behind->GetParticleSystem().GetEmitterCount(), 1u);
    // A child whose script cannot be loaded shows nothing; the diagnostic names it.
    EXPECT_EQ(broken->GetParticleSystem().GetEmitterCount(), 0u);
    EXPECT_NE(output.find("fx/score/missing.lua"), std::string::npos);
    // A script named without a folder: its whole name is the folder (so such a child cannot be found).
    ASSERT_EQ(top->GetChildren().size(), 1u);
    auto* nested = dynamic_cast<RT50::TFxSprite*>(top->GetChildren()[0].get());
    EXPECT_EQ(nested->GetScriptPath(), "top.lua/spark.lua");
    EXPECT_EQ(nested->GetParticleSystem().GetEmitterCount(), 0u);
}

TEST_F(ParticleSprites, AnEffectThatCreatesItselfIsStoppedNotOverflowed) {
    Write("fx/echo.lua", "CreateFx{ file = 'echo.lua' }\nEmitter{ rate = 1 }");
    testing::internal::CaptureStdout();
    auto echo = CreateFxSprite(0, "fx/echo.lua");
    std::string output = testing::internal::GetCapturedStdout();
    // The chain of effects that create themselves is cut at a nesting limit and reported, while
    // the top effect still gets its own emitter.
    EXPECT_NE(output.find("too deeply"), std::string::npos);
    EXPECT_EQ(echo->GetParticleSystem().GetEmitterCount(), 1u);
}

// Every effect sprite below effect, itself included.
size_t CountEffects(const RT50::TSprite& effect) {
    size_t count = 1;
    for (const auto& child : effect.GetChildren()) {
        // Children that are not effect sprites are neither counted nor searched.
        if (dynamic_cast<const RT50::TFxSprite*>(child.get()) != nullptr)
            count += CountEffects(*child);
    }
    return count;
}

size_t CountLines(const std::string& output, const std::string& containing) {
    size_t count = 0;
    // This counts occurrences rather than lines; overlapping matches are included because each
    // search restarts one character past the last match. Counting "\n" gives the number of lines.
    for (size_t at = output.find(containing); at != std::string::npos; at = output.find(containing, at + 1))
        ++count;
    return count;
}

TEST_F(ParticleSprites, EffectsThatMultiplyAreCappedAndReportedOnce) {
    // 32 children per load, 8 loads deep: about 3.5e10 loads without a cap for the whole tree.
    Write("fx/bomb.lua", "for i = 1, 32 do CreateFx{ spec = 'bomb.lua' } end\nEmitter{ rate = 1 }");
    // Each load spends most of its instruction budget: 256 of them would take seconds.
    Write("fx/slow.lua", "for i = 1, 32 do CreateFx{ spec = 'slow.lua' } end\n"
                         "local n = 0\nfor i = 1, 1200000 do n = n + i end\nEmitter{ rate = 1 }");
    // Which bound stops the slow tree first depends on the machine's speed: the time limit or the effect cap.
    // Whichever it is, it is reported once.
    const char* const kTooLong = "the script ran too long and was stopped";
    const char* const kTooMany = "more than 256 effects; no more are made";
    struct Row {
        const char* script;
        std::vector<const char*> bounds; // the lines that may name the bound reached
    };
    const Row rows[] = {{"fx/bomb.lua", {kTooMany}}, {"fx/slow.lua", {kTooLong, kTooMany}}};
    // Each bound may be reported at most once, and at least one report is needed across the bounds
    // allowed for the row.
    auto expectBoundReportedOnce = [](const Row& row, const std::string& output) {
        size_t reported = 0;
        for (const char* bound : row.bounds) {
            EXPECT_LE(CountLines(output, bound), 1u) << output;
            reported += CountLines(output, bound);
        }
        EXPECT_GE(reported, 1u) << output;
    };
    for (const Row& row : rows) {
        testing::internal::CaptureStdout();
        auto effect = CreateFxSprite(0, row.script);
        std::string output = testing::internal::GetCapturedStdout();
        // The cap covers the whole tree, including children at every depth, not just the direct
        // children of the top effect.
        EXPECT_LE(CountEffects(*effect), static_cast<size_t>(RT50::TParticleSystem::kMaxEffectsPerTree));
        expectBoundReportedOnce(row, output);
        // At most 10 lines of output in all, so stopping a runaway script does not flood the log.
        EXPECT_LE(CountLines(output, "\n"), 10u) << output;
        // The Lua memory in use is back to 0 once loading ends, including when a bound stopped a
        // script.
        EXPECT_EQ(RT50::TParticleSystem::GetLuaMemoryInUse(), 0u);
        // A new top-level effect gets a budget of its own.
        testing::internal::CaptureStdout();
        auto again = CreateFxSprite(0, row.script);
        output = testing::internal::GetCapturedStdout();
        expectBoundReportedOnce(row, output);
    }
}

TEST_F(ParticleSprites, WhatAnEffectCoversInAFrameIsBoundedAndReportedOnce) {
    // Within every cap of a script: 20000 particles, each 100 times its 16-pixel dot, living an hour.
    Write("fx/huge.lua", "Emitter{ burst = 10000, max = 10000, life = 3600, scale = 100 }\n"
                         "Emitter{ burst = 10000, max = 10000, life = 3600, scale = 100, x = 50 }");
    auto huge = CreateFxSprite(0, "fx/huge.lua");
    huge->SetPosition(683, 384);
    // A single 12 ms step fires both bursts, giving 2 × 10000 live particles.
    huge->GetParticleSystem().Advance(12);
    ASSERT_EQ(huge->GetParticleSystem().GetLiveParticleCount(), 20000u);
    testing::internal::CaptureStdout();
    // Two frames are drawn, but the exact expected output holds the message only once.
    for (int frame = 0; frame < 2; ++frame)
        DrawFrame([&huge] { huge->Draw(RT50::TTransform(), -1); });
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output,
              "particles: fx/huge.lua: the effect covers more than 8 screens in one frame; the rest of it "
              "is not drawn\n");
    EXPECT_NE(Pixel(683, 384), 0xFF000000u) << "what fits in the bound is drawn";
}

TEST_F(ParticleSprites, EmittersFollowTheSpriteOnTheScreen) {
    Write("fx/trail.lua",
          "Emitter{ follow = 'dLocus', direction = 'dUp', spread = 0, speed = 100, rate = 1000,"
          " life = 10 }");
    // The sprite is drawn through a scene below, which activates its effect.
    auto trail = NewParticleSprite("fx/trail.lua");
    trail->SetPosition({300, 200});
    hxCSceneRT scene;
    scene.AddParticleSprite(trail.get());
    DrawFrame([&] { scene.Draw(); });
    RT50::TFxSprite& effect = *trail->GetEffectSprite();
    EXPECT_FLOAT_EQ(effect.GetLocusX(), 300.0f);
    EXPECT_FLOAT_EQ(effect.GetUpY(), -1.0f);
    // Update(0) followed by a run 12 ms later gives one step, in which the emitter, following the
    // sprite at (300, 200), sends out particles.
    trail->Update(0);
    Task().RunAt(RT50::GetMilliseconds() + 12);
    EXPECT_GT(effect.GetParticleSystem().GetLiveParticleCount(), 0u);
}

TEST_F(ParticleSprites, ZoomFromAlwaysStartsFromTheFirstBase) {
    auto sprite = NewAnimatingSprite("anim/none.xml", 3);
    sprite->SetPosition({100, 50});
    struct Row {
        float factor;
        int dx, dy;
        hxSPoint position;
        float scale;
    };
    const Row rows[] = {{2.0f, 0, 0, {200, 100}, 2.0f},
                        {1.0f, 0, 0, {100, 50}, 1.0f},
                        {0.5f, 10, -5, {60, 20}, 0.5f},
                        {3.0f, 0, 0, {300, 150}, 3.0f}};
    // Each zoom starts from the first position (100, 50) and a scale of 1, not from the previous
    // result. For example, 0.5 with offsets 10 and -5 gives 100 × 0.5 + 10 = 60 and 50 × 0.5 - 5 =
    // 20, and the next row's 3.0 gives (300, 150) rather than tripling (60, 20).
    for (const Row& row : rows) {
        sprite->ZoomFrom(row.factor, row.dx, row.dy);
        EXPECT_EQ(sprite->GetPosition().x, row.position.x) << row.factor;
        EXPECT_EQ(sprite->GetPosition().y, row.position.y) << row.factor;
        EXPECT_FLOAT_EQ(sprite->GetScale(), row.scale);
        // The scale is also applied to the engine sprite, where it appears in the a entry of its
        // transform.
        EXPECT_FLOAT_EQ(sprite->GetEngineSprite()->GetTransform().a, row.scale);
    }
    EXPECT_EQ(sprite->GetWidth(), 0); // the file is missing: no frames
    EXPECT_FALSE(sprite->IsAnimating());
}

TEST_F(ParticleSprites, AnimatingSpritesDrawTheirCurrentFrame) {
    // The sheet is two 20-pixel cells, red in cell 0 and blue in cell 1, matching frameWidth 20.
    MakeImage("anim/sheet.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    Write("anim/blink.xml",
          "<animations image=\"anim/sheet.png\" frameWidth=\"20\" frameHeight=\"20\">"
          "<animation name=\"main\"><frame cell=\"0\" ms=\"100\"/><frame cell=\"1\" ms=\"100\"/>"
          "</animation></animations>");
    auto sprite = NewAnimatingSprite("anim/blink.xml", 0);
    sprite->SetPosition({50, 50});
    hxCSceneRT scene;
    scene.AddAnimatingSprite(sprite.get());
    EXPECT_EQ(sprite->GetWidth(), 20);
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(50, 50), kRed);
    // 0.15 s is past the first frame's 100 ms, so cell 1 is showing.
    RT50::AdvanceWindows(0.15f);
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(50, 50), kBlue);
    EXPECT_EQ(sprite->GetFrame(), 1);
    // Restart returns to frame 0 without removing the sprite from the scene; the removal is done
    // separately below.
    sprite->Restart();
    EXPECT_EQ(sprite->GetFrame(), 0);
    scene.RemoveAnimatingSprite(sprite.get());
    EXPECT_FALSE(sprite->IsInScene());
}

// One effect drawn after a fixed number of steps, compared with a picture we looked at. Regenerate with
// FERNWOOD_UPDATE_GOLDEN=1 after a deliberate change.
TEST_F(ParticleSprites, EmitterImagesComeFromTheTextureCacheWhileTheLevelLasts) {
    MakeSolid("fx/score/plus25.png", 8, 8, kWhite);
    Write("fx/score/plus25.lua", "Emitter{ texture = 'fx/score/plus25.png', burst = 1 }");
    // The test owns this manager through the registry and deletes it via Take at the end.
    auto* textures = new hxCTextureManager();
    hxGetCore().textureManager.Set(textures);
    // An effect started for every find: the image is read once, not again for each effect.
    CreateFxSprite(0, "fx/score/plus25.lua").reset();
    EXPECT_TRUE(textures->IsInLevelCache("fx/score/plus25.png"));
    // A weak pointer watches the image without keeping it alive, so the expiry below shows that
    // nothing else still holds it.
    std::weak_ptr<RT50::TTexture> first = textures->GetTexture("fx/score/plus25.png")->GetEngineImage();
    CreateFxSprite(0, "fx/score/plus25.lua").reset();
    EXPECT_EQ(first.lock(), textures->GetTexture("fx/score/plus25.png")->GetEngineImage());
    // When the level ends its textures go, and an effect no longer in use keeps none alive.
    textures->ClearLevelTextures();
    EXPECT_TRUE(first.expired());
    delete hxGetCore().textureManager.Take();
}

TEST_F(ParticleSprites, GoldenSparkleAtAFixedStep) {
    Write("fx/golden.lua", R"(
Emitter{ burst = 60, life = {0.6, 1.0}, speed = {40, 160}, spread = 360, gravity = {0, 120},
         colour = {"FFFFC0FF", "FF8040FF"}, alpha = {1, 1, 0}, scale = {2.5, 0.5}, blend = "add" }
Emitter{ rate = 40, life = 0.5, area = {200, 20}, y = 60, speed = 30, direction = 0, spread = 40,
         colour = "80C0FFFF", alpha = {0, 1, 0}, scale = {1.5, 3} }
)");
    auto sparkle = NewParticleSprite("fx/golden.lua");
    sparkle->GetEffectSprite()->GetParticleSystem().SetSeed(12345);
    ASSERT_TRUE(sparkle->RestartEffect());
    // The seed is set again after RestartEffect, so the restarted effect runs from seed 12345 and
    // the picture can be repeated.
    sparkle->GetEffectSprite()->GetParticleSystem().SetSeed(12345);
    sparkle->SetPosition({683, 384});
    hxCSceneRT scene;
    scene.AddParticleSprite(sparkle.get());
    // This first draw activates the effect before it is advanced.
    DrawFrame([&] { scene.Draw(); });
    // 30 steps of 12 ms advance the system directly by 360 ms, bypassing the task and its
    // four-step cap.
    for (int step = 0; step < 30; ++step)
        sparkle->GetEffectSprite()->GetParticleSystem().Advance(12);
    DrawFrame([&] { scene.Draw(); });

    ExpectScreenLikeGolden("sparkle.png", 24, 500);
}

} // namespace
