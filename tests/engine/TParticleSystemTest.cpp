#include "engine/TParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/TestFolders.h"

namespace {

using RT50::TParticleSystem;

// Advances in the effect task's 12 ms steps.
void RunSteps(TParticleSystem& system, int steps) {
    for (int i = 0; i < steps; ++i)
        system.Advance(12);
}

TEST(TParticleSystem, ScriptsThatFailAreStoppedNamedAndShowNothing) {
    struct Row {
        const char* script;
        const char* message; // the diagnostic names the file and the line
    };
    const Row rows[] = {
        {"Emitter{ rate = 10 }\nthis is not lua", "fx/bad.lua:2:"},
        {"Emitter{ rate = 10 }\nlocal x = nil\nx.y = 1", "fx/bad.lua:3:"},
        {"Emitter{ rate = 10 }\nwhile true do end", "fx/bad.lua:2: the script ran too long"},
        {"local n = 0\nrepeat n = n + 1 until false", "ran too long"},
        {"Emitter{ rate = 10 }\nos.execute(\"touch /tmp/fernwood-pwned\")",
         "fx/bad.lua:2: attempt to index global 'os'"},
        {"local f = io.open(\"/etc/passwd\")", "fx/bad.lua:1: attempt to index global 'io'"},
        {"require(\"socket\")", "fx/bad.lua:1: attempt to call global 'require'"},
        {"dofile(\"x.lua\")", "attempt to call global 'dofile'"},
        {"loadstring(\"return 1\")()", "attempt to call global 'loadstring'"},
        {"pcall(function() while true do end end)", "attempt to call global 'pcall'"},
        {"\x1bLuaQ\x00\x01\x04", "fx/bad.lua: precompiled scripts are not allowed"},
        {"Emitter{ rat = 10 }", "fx/bad.lua:1: Emitter: unknown key \"rat\""},
        {"Emitter{ colour = \"red\" }", "fx/bad.lua:1: Emitter: colour must be"},
        {"Emitter{ follow = \"dNowhere\" }", "no particle function named \"dNowhere\""},
        {"local t = {}\nfor i = 1, 1e9 do t[i] = i end", "not enough memory"},
    };
    for (const Row& row : rows) {
        TParticleSystem system;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(system.LoadScriptText(row.script, "fx/bad.lua")) << row.script;
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(system.GetError().find(row.message), std::string::npos) << system.GetError();
        EXPECT_NE(output.find("particles: "), std::string::npos);
        EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
        EXPECT_EQ(system.GetEmitterCount(), 0u);
        RunSteps(system, 10);
        EXPECT_EQ(system.GetLiveParticleCount(), 0u);
        EXPECT_TRUE(system.IsFinished());
    }
}

TEST(TParticleSystem, MissingScriptFileIsReported) {
    TestFolders folders;
    TParticleSystem system;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(system.LoadScript("particles/none.lua"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "particles: particles/none.lua: cannot open the script\n");
    EXPECT_TRUE(system.IsFinished());
}

TEST(TParticleSystem, BurstLivesItsLifeThenTheEffectIsFinished) {
    TParticleSystem system;
    ASSERT_TRUE(system.LoadScriptText("Emitter{ burst = 20, life = 0.1, speed = {10, 20} }", "burst.lua"))
        << system.GetError();
    EXPECT_FALSE(system.IsFinished());
    RunSteps(system, 1);
    EXPECT_EQ(system.GetLiveParticleCount(), 20u);
    RunSteps(system, 9); // the particles are 108 ms old
    EXPECT_EQ(system.GetLiveParticleCount(), 0u);
    EXPECT_TRUE(system.IsFinished());
    system.Reset();
    EXPECT_FALSE(system.IsFinished());
    RunSteps(system, 1);
    EXPECT_EQ(system.GetLiveParticleCount(), 20u);
}

TEST(TParticleSystem, RatesDelaysDurationsAndCapsDecideHowManyLive) {
    struct Row {
        const char* script;
        int steps;
        int live;
        bool finished;
    };
    const Row rows[] = {
        {"Emitter{ rate = 100, life = 10 }", 25, 30, false},                 // 300 ms at 100/s
        {"Emitter{ rate = 100, life = 10, max = 7 }", 25, 7, false},         // capped
        {"Emitter{ rate = 100, life = 10, delay = 0.12 }", 25, 18, false},   // starts after 120 ms
        {"Emitter{ rate = 100, life = 0.05, duration = 0.1 }", 25, 0, true}, // ran out, all gone
        {"Emitter{ burst = 3, life = 0.05, onDeath = { burst = 4, life = 10 } }", 10, 12, false},
    };
    for (const Row& row : rows) {
        TParticleSystem system;
        ASSERT_TRUE(system.LoadScriptText(row.script, "rates.lua")) << system.GetError();
        RunSteps(system, row.steps);
        // Emission follows a float clock: a particle more or less at a step boundary is no fault.
        EXPECT_NEAR(static_cast<int>(system.GetLiveParticleCount()), row.live, 1) << row.script;
        EXPECT_EQ(system.IsFinished(), row.finished) << row.script;
    }
}

TEST(TParticleSystem, CreateFxAndGlobalsReachTheScript) {
    TParticleSystem system;
    int marker = 0;
    std::vector<RT50::TFxChildRequest> requests;
    system.SetParentPointer(&marker);
    system.SetCreateFxHandler(
        [&requests](const RT50::TFxChildRequest& request) { requests.push_back(request); });
    ASSERT_TRUE(system.LoadScriptText("assert(type(gParent) == 'userdata')\n"
                                      "CreateFx{ file = 'spark.lua', x = 5, y = -6, layer = -1.7 }\n"
                                      "CreateFx{}\n"
                                      "assert(math.random() < 1 and math.random(3) <= 3)",
                                      "fx/parent.lua"))
        << system.GetError();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].scriptPath, "spark.lua");
    EXPECT_FLOAT_EQ(requests[0].x, 5.0f);
    EXPECT_FLOAT_EQ(requests[0].y, -6.0f);
    EXPECT_EQ(requests[0].layer, -1);
    EXPECT_EQ(requests[1].scriptPath, "");
}

} // namespace
