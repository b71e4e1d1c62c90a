/*
 * Tests TParticleSystem, which runs a Lua effect script once at load. The script declares emitters
 * with Emitter{...} and asks for child effects with CreateFx{...}; after that the system is
 * advanced in milliseconds. A failed load leaves no emitters, a single "particles: " line on
 * stdout and a GetError text naming the script and line. Many rows probe the removed library
 * functions, the checked ranges and the instruction and memory budgets behind such failures. Live
 * particles are counted per system and summed over the scene against kMaxSceneParticles.
 */
#include "engine/TParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/TestFolders.h"

namespace {

using RT50::TParticleSystem;

// Advances in the effect task's 12 ms steps.
void RunSteps(TParticleSystem& system, int steps) {
    // Advance takes milliseconds, so steps times 12 is the simulated time: 25 steps are 300 ms.
    for (int i = 0; i < steps; ++i)
        system.Advance(12);
}

TEST(TParticleSystem, ScriptsThatFailAreStoppedNamedAndShowNothing) {
    struct Row {
        const char* script;
        const char* message; // the diagnostic names the file and the line
    };
    // Each script must fail at load. The rows cover syntax and runtime errors, endless loops cut
    // by the budget, globals absent from the script's environment, a refused chunk, bad Emitter
    // keys or values, and runaway allocation.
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
        // The path is only a name used in messages; nothing is read from disk.
        EXPECT_FALSE(system.LoadScriptText(row.script, "fx/bad.lua")) << row.script;
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(system.GetError().find(row.message), std::string::npos) << system.GetError();
        EXPECT_NE(output.find("particles: "), std::string::npos);
        // The single newline must be the last character, so each failure reports exactly one line.
        EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
        EXPECT_EQ(system.GetEmitterCount(), 0u);
        // Advancing a failed system still works and emits nothing, and the effect counts as
        // finished.
        RunSteps(system, 10);
        EXPECT_EQ(system.GetLiveParticleCount(), 0u);
        EXPECT_TRUE(system.IsFinished());
    }
}

TEST(TParticleSystem, MissingScriptFileIsReported) {
    TestFolders folders;
    TParticleSystem system;
    testing::internal::CaptureStdout();
    // A missing file fails with a fixed message that names the path.
    EXPECT_FALSE(system.LoadScript("particles/none.lua"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "particles: particles/none.lua: cannot open the script\n");
    EXPECT_TRUE(system.IsFinished());
}

TEST(TParticleSystem, BurstLivesItsLifeThenTheEffectIsFinished) {
    TParticleSystem system;
    // burst emits all its particles at once; life is in seconds and speed a range.
    ASSERT_TRUE(system.LoadScriptText("Emitter{ burst = 20, life = 0.1, speed = {10, 20} }", "burst.lua"))
        << system.GetError();
    // Before the first Advance nothing is alive, yet the effect is not finished.
    EXPECT_FALSE(system.IsFinished());
    RunSteps(system, 1);
    EXPECT_EQ(system.GetLiveParticleCount(), 20u);
    // The burst fires in the first step, so after 120 ms of stepping its particles are 108 ms old,
    // past their 100 ms life.
    RunSteps(system, 9); // the particles are 108 ms old
    EXPECT_EQ(system.GetLiveParticleCount(), 0u);
    EXPECT_TRUE(system.IsFinished());
    // Reset rearms the burst, which fires again on the next step.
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
    // The onDeath row: 3 particles die after 50 ms and each leaves 4 that live 10 s, which makes
    // 12 alive at 120 ms. The duration row emits for 100 ms only, and its 50 ms particles are all
    // dead well before 300 ms.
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
    // The pointer reaches the script as the userdata gParent. An assert failing inside the script
    // makes LoadScriptText return false.
    system.SetParentPointer(&marker);
    // Requests are handed over during the load, so they are all collected once LoadScriptText
    // returns.
    system.SetCreateFxHandler(
        [&requests](const RT50::TFxChildRequest& request) { requests.push_back(request); });
    ASSERT_TRUE(system.LoadScriptText("assert(type(gParent) == 'userdata')\n"
                                      "CreateFx{ file = 'spark.lua', x = 5, y = -6, layer = -1.7 }\n"
                                      "CreateFx{}\n"
                                      "assert(math.random() < 1 and math.random(3) <= 3)",
                                      "fx/parent.lua"))
        << system.GetError();
    // Both CreateFx calls arrive, even the empty one, whose script path is empty.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].scriptPath, "spark.lua");
    EXPECT_FLOAT_EQ(requests[0].x, 5.0f);
    EXPECT_FLOAT_EQ(requests[0].y, -6.0f);
    // The layer -1.7 arrives as -1, cut toward zero.
    EXPECT_EQ(requests[0].layer, -1);
    EXPECT_EQ(requests[1].scriptPath, "");
}

} // namespace

namespace {

// Loads a script that must fail; returns what was written (one line expected) and the error.
std::string LoadFailing(const std::string& script, std::string* error = nullptr) {
    // Captures stdout around the load so the caller can check the reported line; a failed load
    // must also leave no emitters.
    TParticleSystem system;
    testing::internal::CaptureStdout();
    bool loaded = system.LoadScriptText(script, "fx/bad.lua");
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(loaded) << script;
    EXPECT_EQ(system.GetEmitterCount(), 0u);
    if (error != nullptr)
        *error = system.GetError();
    return output;
}

// Doubling 'x' 20 times gives 2^20 bytes, one megabyte, used as a prefix by the rows that copy it.
const char* const kOneMegabyte = "local s = 'x'\nfor i = 1, 20 do s = s .. s end\n";

TEST(TParticleSystem, ScriptsCannotStallInsideLibraryFunctions) {
    struct Row {
        std::string script;
        const char* message;
    };
    // A row fails in one of three ways. The function is absent and the call says "attempt to
    // call", or its range arguments are checked before any work, or work charged per call runs
    // into the instruction budget.
    const Row rows[] = {
        // Pattern matching runs inside C, where the instruction budget is never looked at.
        {"local s = 'a'\nfor i = 1, 7 do s = s .. s end\nfor m in string.gfind(s, 'a*a*a*a*b') do end",
         "attempt to call field 'gfind'"},
        {"local i = ('aaaa'):find('a*a*b')", "attempt to call method 'find'"},
        {"local i = string.match('aaaa', 'a*a*b')", "attempt to call field 'match'"},
        {"local s = string.reverse('ab')", "attempt to call field 'reverse'"},
        {"table.sort({3, 2, 1})", "attempt to call field 'sort'"},
        // Ranges that Lua's own functions overflow or walk for minutes.
        {"local a = unpack({}, -2147483648, 2147483647)", "fx/bad.lua:1: too many results to unpack"},
        {"local a = unpack({}, 1, 1e300)", "too many results to unpack"},
        {"local a = unpack({}, 0/0, 1)", "the range must be numbers"},
        {"table.insert({}, -2147483647, 1)", "fx/bad.lua:1: table.insert: position out of range"},
        {"local t = {}\nfor i = 1, 200000 do t[i] = i end\nfor i = 1, 100 do table.insert(t, 1, 0) end",
         "fx/bad.lua:3: the script ran too long"},
        {"local s = table.concat({}, ',', 1, 2 ^ 40)", "fx/bad.lua:1: the script ran too long"},
        // Copying and converting a megabyte costs one instruction each time: the clock stops it.
        {std::string(kOneMegabyte) + "for i = 1, 1e6 do local t = s:upper() end",
         "fx/bad.lua:3: the script ran"},
        {std::string(kOneMegabyte) + "for i = 1, 1e6 do local t = string.format('%s', s) end",
         "ran too long"},
        {std::string(kOneMegabyte) + "local t = {s}\nfor i = 1, 1e6 do local u = table.concat(t) end",
         "ran too long"},
    };
    for (const Row& row : rows) {
        std::string error;
        // The error text must hold the row's message, and stdout must carry a single line.
        std::string output = LoadFailing(row.script, &error);
        EXPECT_NE(error.find(row.message), std::string::npos) << row.script << "\n" << error;
        EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
    }
}

TEST(TParticleSystem, CheckedTableFunctionsKeepTheirMeaning) {
    TParticleSystem system;
    // The remaining table and string functions must still behave as usual. This covers insert at
    // the end and the front, remove from both ends, and concat over all of a table, over a range
    // and over an empty range. It also covers unpack of all or from index 2, getn, and remove on
    // an empty table giving nil.
    ASSERT_TRUE(system.LoadScriptText(
        "local t = {1, 2, 3}\n"
        "table.insert(t, 4)\ntable.insert(t, 1, 0)\n"
        "assert(table.concat(t, ',') == '0,1,2,3,4')\n"
        "assert(table.remove(t) == 4 and table.remove(t, 1) == 0)\n"
        "assert(table.concat(t, '-', 2, 3) == '2-3' and table.concat(t, ',', 3, 2) == '')\n"
        "local a, b, c = unpack(t)\nassert(a == 1 and b == 2 and c == 3)\n"
        "assert(select('#', unpack(t, 2)) == 2 and table.getn(t) == 3)\n"
        "assert(table.remove({}) == nil and string.upper('ab') == 'AB')\n"
        "Emitter{ rate = 1 }",
        "fx/table.lua"))
        << system.GetError();
    // The script's Lua state is gone once it has run.
    EXPECT_EQ(TParticleSystem::GetLuaMemoryInUse(), 0u);
}

TEST(TParticleSystem, ErrorLinesNameTheScriptAndTheRealLine) {
    struct Row {
        std::string script;
        const char* start; // the line after "particles: "
        const char* contains;
    };
    // The rows cover error values that are not text and a message carrying another file's prefix,
    // which must not replace the real one. They also cover memory and stack exhaustion in
    // metamethods and recursion, a 2 MB message (21 doublings) that must be cut with "...",
    // control bytes and a syntax error.
    const Row rows[] = {
        {"local x = 1\nerror({})", "fx/bad.lua:2: ", "not a text (a table)"},
        {"error(nil)", "fx/bad.lua:1: ", "not a text (a nil)"},
        {"local x = 1\nerror('fx/lamp.lua:999: fake', 0)", "fx/bad.lua:2: ", "fake"},
        {"local x = 1\nerror('plain')", "fx/bad.lua:2: plain", ""},
        {"local t = {}\nfor i = 1, 1e9 do t[i] = i end", "fx/bad.lua:2: not enough memory", ""},
        {"local t = setmetatable({}, {__tostring = function(t)\nreturn tostring(t) end})\nlocal s = "
         "tostring(t)",
         "fx/bad.lua:2: ", "stack overflow"},
        {"local t = setmetatable({}, {__index = function(t, k)\nreturn t[k] end})\nlocal s = t.x",
         "fx/bad.lua:2: ", "stack overflow"},
        {"local f\nf = function() return 1 + f() end\nf()", "fx/bad.lua:2: ", "stack overflow"},
        {std::string("local s = 'x'\nfor i = 1, 21 do s = s .. s end\nerror(s)"), "fx/bad.lua:3: xxx", "..."},
        {"error('bad\\0\\1\\27[31m\\255 bytes')", "fx/bad.lua:1: bad", "bytes"},
        {"Emitter{ ['\\1'] = 1 }", "fx/bad.lua:1: Emitter: unknown key", ""},
        {"local x = 1\nlocal y = (", "fx/bad.lua:2: ", "unexpected symbol"},
    };
    for (const Row& row : rows) {
        std::string output = LoadFailing(row.script);
        ASSERT_FALSE(output.empty()) << row.script;
        // rfind with position 0 only matches at the start, so this checks that the line begins
        // with the prefix.
        EXPECT_EQ(output.rfind(std::string("particles: ") + row.start, 0), 0u) << row.script << "\n"
                                                                               << output;
        EXPECT_NE(output.find(row.contains), std::string::npos) << output;
        EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
        // Even the 2 MB message must be cut below 400 bytes.
        EXPECT_LT(output.size(), 400u) << row.script;
        // Every byte but the final newline must be printable ASCII, so NUL, escape and high bytes
        // from a script never reach the output.
        for (char c : output.substr(0, output.size() - 1)) {
            auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7f)
                << "raw byte " << static_cast<int>(byte) << " in " << output;
        }
    }
}

TEST(TParticleSystem, CreateFxTakesSpecKeepsFileAndRefusesUnknownKeys) {
    std::vector<RT50::TFxChildRequest> requests;
    // Each call uses a fresh system, but the requests vector is shared, so its count accumulates
    // across calls.
    auto load = [&requests](const std::string& script, std::string* error) {
        TParticleSystem system;
        system.SetCreateFxHandler(
            [&requests](const RT50::TFxChildRequest& request) { requests.push_back(request); });
        testing::internal::CaptureStdout();
        bool loaded = system.LoadScriptText(script, "fx/parent.lua");
        testing::internal::GetCapturedStdout();
        *error = system.GetError();
        return loaded;
    };
    std::string error;
    // Both spec and file name the child script.
    EXPECT_TRUE(load("CreateFx{ spec = 'ring.lua', x = 3 }\nCreateFx{ file = 'old.lua' }", &error)) << error;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].scriptPath, "ring.lua");
    EXPECT_FLOAT_EQ(requests[0].x, 3.0f);
    EXPECT_EQ(requests[1].scriptPath, "old.lua");
    EXPECT_FALSE(load("CreateFx{ spek = 'ring.lua' }", &error));
    // The message names the script, the line, the function and the quoted key.
    EXPECT_EQ(error, "fx/parent.lua:1: CreateFx: unknown key \"spek\"");
    EXPECT_FALSE(load("CreateFx{ spec = 'a.lua', file = 'b.lua' }", &error));
    EXPECT_NE(error.find("not both"), std::string::npos) << error;
    // The two refused calls added no request, so a bad table never reaches the handler.
    EXPECT_EQ(requests.size(), 2u);
}

TEST(TParticleSystem, PicturesComeFromTheDataFolderOnly) {
    std::string error;
    // A "user:" path is refused with this exact message.
    LoadFailing("Emitter{ texture = 'user:secret.bmp' }", &error);
    EXPECT_EQ(error, "fx/bad.lua:1: Emitter: texture must be a picture of the game's data folder");
}

TEST(TParticleSystem, TheScenesLiveParticlesAreBoundedAndReportedOncePerEffect) {
    // Each script keeps 20000 long-lived particles alive, so three systems would want 60000
    // against the scene cap stated in the expected message.
    const char* script = "Emitter{ burst = 10000, max = 10000, life = 3600 }\n"
                         "Emitter{ burst = 10000, max = 10000, life = 3600 }";
    std::vector<std::unique_ptr<TParticleSystem>> systems;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) {
        systems.push_back(std::make_unique<TParticleSystem>());
        ASSERT_TRUE(systems.back()->LoadScriptText(script, "fx/heavy.lua"));
        // Three steps are enough for both bursts to fire.
        RunSteps(*systems.back(), 3);
    }
    std::string output = testing::internal::GetCapturedStdout();
    // The first two systems fill the scene exactly to the cap, so the third emits nothing.
    EXPECT_EQ(TParticleSystem::GetSceneLiveParticleCount(), TParticleSystem::kMaxSceneParticles);
    EXPECT_EQ(systems[2]->GetLiveParticleCount(), 0u);
    // Only one line is printed for the whole run, although the third system is refused on every
    // step and for both of its emitters.
    EXPECT_EQ(output,
              "particles: fx/heavy.lua: more than 40000 live particles in the scene; no more are emitted "
              "until some are gone\n");
    // Destroying systems gives their particles back: removing the third (0 live) and the second
    // (20000) leaves 20000.
    systems.pop_back();
    systems.pop_back();
    EXPECT_EQ(TParticleSystem::GetSceneLiveParticleCount(), 20000u);
}

} // namespace
