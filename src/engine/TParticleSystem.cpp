/*
 * Loads effect scripts into a restricted Lua state, turns the Emitter tables they build into
 * emitter definitions, and then runs and draws particles without Lua. LoadScriptText opens a
 * sandbox whose allocator and count hook charge the script against memory, instruction and
 * wall-clock budgets. It runs the chunk once under a protected call and closes the state, keeping
 * only the definitions. CreateFx requests go to the createFx callback, and loads nested inside a
 * run share one TEffectTree of deadline, caps and report counts. Advance steps the emitters and
 * spawns onDeath bursts, while Draw turns particles into quads under area bounds.
 */
#include "engine/TParticleSystem.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"
#include "engine/TTexture.h"

namespace RT50 {

namespace {

// Scripts larger than this are refused before they are read.
const int64_t kMaxScriptBytes = 256 * 1024;
const int kMaxListKeys = 16;
const int kMaxDeathDepth = 3;                      // onDeath inside onDeath ...
const int kMaxChildrenPerLoad = 32;                // CreateFx calls of one script run
const int kMaxLoadNesting = 8;                     // effects whose scripts create effects whose scripts ...
const int kHookEvery = 100;                        // instructions between budget and clock checks
const size_t kBytesBetweenClockChecks = 64 * 1024; // allocated by a script between clock checks
const int kMaxUnpackResults = 7000;                // below Lua's own limit of values on its stack
const int kMaxReportsPerTree = 8;                  // diagnostic lines of one effect and its children
const float kDegrees = 3.14159265358979f / 180.0f;
const char* const kTooLong = "the script ran too long and was stopped";
const char* const kNoMemory = "not enough memory";

// Depth of script runs in progress across all systems; LoadScriptText raises it around lua_pcall,
// so any load started during a run sees it above zero and joins the current tree.
int& LoadNesting() {
    static int nesting = 0;
    return nesting;
}

// What an effect's load and the loads of the effects its script creates (inside its own run) share.
struct TEffectTree {
    // Set from kTimeLimitMs when a top-level load starts; nested loads share it, so the whole tree
    // gets one time budget.
    std::chrono::steady_clock::time_point deadline;
    // Latches: once it is set, OutOfTime returns true without reading the clock again.
    bool outOfTime = false;
    // These flags each let one kind of problem be reported once per tree.
    bool timeReported = false;
    int childrenMade = 0; // CreateFx calls that made an effect, in the whole tree
    bool childCapReported = false;
    bool depthReported = false;
    int reports = 0; // diagnostic lines written for the tree
    std::string top; // the first script's name
};

// There is one tree at a time, and it is reset only when LoadNesting is zero.
TEffectTree& Tree() {
    static TEffectTree tree;
    return tree;
}

bool OutOfTime() {
    TEffectTree& tree = Tree();
    if (!tree.outOfTime && std::chrono::steady_clock::now() > tree.deadline)
        tree.outOfTime = true;
    return tree.outOfTime;
}

// Bytes held by all Lua states together; LuaAllocate keeps this total and bounds it by
// kMaxLuaMemoryBytes.
size_t& LuaMemoryInUse() {
    static size_t bytes = 0;
    return bytes;
}

// Particles alive in all systems together; each system adds what it emits and subtracts its own
// particles in ForgetParticles.
size_t& SceneParticles() {
    static size_t count = 0;
    return count;
}

// Pixels covered by particles in the current frame, and whether the frame's bound was reported.
double& FrameArea() {
    // BeginFrame zeroes it and every Draw adds to it, so the per-frame bound covers all effects
    // drawn in the frame.
    static double area = 0;
    return area;
}

// A script's text in a diagnostic: one line of printable bytes, cut to a readable length.
std::string Printable(const std::string& text, size_t maxBytes) {
    std::string line;
    for (char c : text.substr(0, maxBytes)) {
        auto byte = static_cast<unsigned char>(c);
        // Control bytes and every byte from 0x7f up, including each byte of a UTF-8 character,
        // become '?'; for example, "a\tb" prints as "a?b".
        line += byte < 0x20 || byte >= 0x7f ? '?' : c;
    }
    if (text.size() > maxBytes)
        line += "...";
    return line;
}

// Each new system takes this seed and then advances it, so systems created in the same order get
// the same random sequences.
uint32_t& NextSeed() {
    static uint32_t seed = 0x2545F491u;
    return seed;
}

// Set by SetTextureLoader; when it is empty or returns null, TTexture::Load is used instead.
TParticleSystem::TTextureLoader& TextureLoader() {
    static TParticleSystem::TTextureLoader loader;
    return loader;
}

std::shared_ptr<TTexture> LoadEmitterTexture(const std::string& path) {
    std::shared_ptr<TTexture> texture = TextureLoader() ? TextureLoader()(path) : nullptr;
    return texture ? texture : TTexture::Load(path);
}

// A soft round dot, shared by every emitter without a texture of its own.
std::shared_ptr<TTexture> DefaultDot() {
    // Held weakly: the dot is rebuilt only after every emitter holding it is gone, and is shared
    // until then.
    static std::weak_ptr<TTexture> shared;
    if (auto dot = shared.lock())
        return dot;
    const int size = 16;
    auto dot = TTexture::CreateBlank(size, size);
    int pitch = 0;
    if (uint32_t* pixels = dot->LockPixels(pitch)) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Pixel centres are mapped to -1..1 across the 16-pixel square, and alpha is (1 -
                // distance) squared. A pixel next to the centre, at distance 0.088, gets about
                // 212, and the corners get 0.
                float dx = (static_cast<float>(x) + 0.5f - size / 2.0f) / (size / 2.0f);
                float dy = (static_cast<float>(y) + 0.5f - size / 2.0f) / (size / 2.0f);
                float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                auto alpha = static_cast<uint32_t>(fall * fall * 255.0f + 0.5f);
                // pitch is used as a count of 32-bit pixels per row; alpha goes in the top byte
                // with the other three bytes full, so the particle colour alone decides the tint.
                pixels[y * pitch + x] = alpha << 24 | 0xFFFFFFu;
            }
        }
        dot->UnlockPixels();
    }
    shared = dot;
    return dot;
}

// Accepts exactly 6 or 8 hex digits, which keeps out signs, spaces and "0x" that strtoul would
// take. Six digits get alpha FF appended, so "FF8000" gives red 1, green about 0.5, blue 0, alpha
// 1.
bool ParseColour(const char* text, TColour& colour) {
    size_t length = std::strlen(text);
    if (length != 6 && length != 8)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    unsigned long value = std::strtoul(text, nullptr, 16);
    if (length == 6)
        value = value << 8 | 0xFF;
    colour.red = static_cast<float>(value >> 24 & 0xFF) / 255.0f;
    colour.green = static_cast<float>(value >> 16 & 0xFF) / 255.0f;
    colour.blue = static_cast<float>(value >> 8 & 0xFF) / 255.0f;
    colour.alpha = static_cast<float>(value & 0xFF) / 255.0f;
    return true;
}

// Linear interpolation over evenly spaced keys for t in 0..1. With keys {0, 10, 20} and t = 0.75,
// position is 1.5 and index is 1, giving 15. The index is capped at size - 2, so t = 1 lands on
// the last key. The key lists from TTableReader always hold at least one entry.
float Over(const std::vector<float>& keys, float t) {
    if (keys.size() == 1)
        return keys[0];
    float position = t * static_cast<float>(keys.size() - 1);
    size_t index = std::min(static_cast<size_t>(position), keys.size() - 2);
    float within = position - static_cast<float>(index);
    return keys[index] + (keys[index + 1] - keys[index]) * within;
}

// The same interpolation, applied channel by channel.
TColour Over(const std::vector<TColour>& keys, float t) {
    if (keys.size() == 1)
        return keys[0];
    float position = t * static_cast<float>(keys.size() - 1);
    size_t index = std::min(static_cast<size_t>(position), keys.size() - 2);
    float within = position - static_cast<float>(index);
    const TColour& from = keys[index];
    const TColour& to = keys[index + 1];
    return {from.red + (to.red - from.red) * within, from.green + (to.green - from.green) * within,
            from.blue + (to.blue - from.blue) * within, from.alpha + (to.alpha - from.alpha) * within};
}

// Reading an emitter table without metamethods (raw access only), collecting the first fault.
class TTableReader {
  public:
    // index must be an absolute stack position, because Push adds values to the stack and a
    // relative index would then point elsewhere.
    TTableReader(lua_State* state, int index) : state(state), index(index) {}

    // Leaves the value on the stack and returns true, or leaves nothing and returns false when the
    // key is absent; a stored false counts as present.
    bool Push(const char* key) {
        lua_pushstring(state, key);
        lua_rawget(state, index);
        if (lua_isnil(state, -1)) {
            lua_pop(state, 1);
            return false;
        }
        return true;
    }
    // Only the first fault is kept, so the message names the earliest problem in reading order.
    void Fault(const std::string& why) {
        if (fault.empty())
            fault = why;
    }
    // An absent key gives the fallback; a wrong type records a fault and also gives the fallback;
    // NaN clamps to lowest.
    float Number(const char* key, float fallback, float lowest, float highest) {
        if (!Push(key))
            return fallback;
        float value = fallback;
        if (lua_type(state, -1) == LUA_TNUMBER)
            value = Clamp(static_cast<float>(lua_tonumber(state, -1)), lowest, highest);
        else
            Fault(std::string(key) + " must be a number");
        lua_pop(state, 1);
        return value;
    }
    std::string String(const char* key) {
        if (!Push(key))
            return "";
        std::string value;
        if (lua_type(state, -1) == LUA_TSTRING)
            value = lua_tostring(state, -1);
        else
            Fault(std::string(key) + " must be a string");
        lua_pop(state, 1);
        return value;
    }
    // A number, or a list of numbers (at most kMaxListKeys).
    std::vector<float> Numbers(const char* key, std::vector<float> fallback, float lowest, float highest) {
        // An absent key gives the fallback unchanged.
        if (!Push(key))
            return fallback;
        std::vector<float> values;
        if (lua_type(state, -1) == LUA_TNUMBER) {
            values.push_back(Clamp(static_cast<float>(lua_tonumber(state, -1)), lowest, highest));
        } else if (lua_type(state, -1) == LUA_TTABLE) {
            // Reads raw indices 1 to 16 and stops at the first nil, so {1, 2, nil, 4} gives {1,
            // 2}, and entries past the sixteenth are ignored without a fault.
            for (int i = 1; i <= kMaxListKeys; ++i) {
                lua_rawgeti(state, -1, i);
                int type = lua_type(state, -1);
                if (type == LUA_TNUMBER)
                    values.push_back(Clamp(static_cast<float>(lua_tonumber(state, -1)), lowest, highest));
                lua_pop(state, 1);
                if (type == LUA_TNIL)
                    break;
                if (type != LUA_TNUMBER) {
                    Fault(std::string(key) + " must hold numbers");
                    break;
                }
            }
        } else {
            Fault(std::string(key) + " must be a number or a list of numbers");
        }
        lua_pop(state, 1);
        // An empty result, from a wrong type or an empty list, falls back, so callers may always
        // index element 0.
        return values.empty() ? fallback : values;
    }
    // One number gives a fixed range and two give low and high, so life = {0.5, 2} becomes 0.5 to
    // 2; further numbers are ignored, and the two are not sorted.
    TParticleRange Range(const char* key, TParticleRange fallback, float lowest, float highest) {
        std::vector<float> values = Numbers(key, {fallback.low, fallback.high}, lowest, highest);
        return {values[0], values.size() > 1 ? values[1] : values[0]};
    }
    // An absent key gives one default TColour. A single string or a list of up to 16 strings is
    // accepted, and a bad entry faults while the good ones are kept.
    std::vector<TColour> Colours(const char* key) {
        std::vector<TColour> colours;
        if (!Push(key))
            return {TColour()};
        auto read = [&](int at) {
            TColour colour;
            if (lua_type(state, at) == LUA_TSTRING && ParseColour(lua_tostring(state, at), colour))
                colours.push_back(colour);
            else
                Fault(std::string(key) + " must be \"RRGGBBAA\" or a list of them");
        };
        if (lua_type(state, -1) == LUA_TTABLE) {
            for (int i = 1; i <= kMaxListKeys; ++i) {
                lua_rawgeti(state, -1, i);
                bool end = lua_isnil(state, -1);
                if (!end)
                    read(-1);
                lua_pop(state, 1);
                if (end)
                    break;
            }
        } else {
            read(-1);
        }
        lua_pop(state, 1);
        return colours.empty() ? std::vector<TColour>{TColour()} : colours;
    }

    // Faults the first key that is not one of known (the table at index); stops at the first fault, so a
    // huge table costs one pass at most.
    void RefuseUnknownKeys(const std::vector<const char*>& known) {
        // lua_next pushes a key and a value. The value is popped at once so the key stays on top
        // for the next call, and on a fault the key is popped too, ending the walk with the stack
        // as it was. Keys that are not strings fault, so a list entry such as Emitter{ 1 } is
        // refused.
        lua_pushnil(state);
        while (lua_next(state, index) != 0) {
            lua_pop(state, 1);
            if (lua_type(state, -1) != LUA_TSTRING) {
                Fault("keys must be names");
            } else {
                const char* key = lua_tostring(state, -1);
                if (std::none_of(known.begin(), known.end(),
                                 [key](const char* name) { return std::strcmp(key, name) == 0; }))
                    Fault(std::string("unknown key \"") + Printable(key, 40) + "\"");
            }
            if (!fault.empty()) {
                lua_pop(state, 1);
                break;
            }
        }
    }
    std::string fault;

  private:
    // std::clamp would pass NaN through unchanged, so NaN is mapped to lowest first.
    static float Clamp(float value, float lowest, float highest) {
        if (std::isnan(value))
            return lowest;
        return std::clamp(value, lowest, highest);
    }
    lua_State* state;
    int index;
};

// Every key ReadEmitter reads; RefuseUnknownKeys faults on any other key, so a misspelt key is an
// error.
const std::vector<const char*> kEmitterKeys = {
    "texture", "blend",    "x",      "y",      "follow", "direction", "spread", "area",     "radius",
    "delay",   "duration", "rate",   "burst",  "max",    "life",      "speed",  "rotation", "spin",
    "gravity", "drag",     "wander", "colour", "alpha",  "scale",     "onDeath"};
// The keys CreateFx reads, checked the same way.
const std::vector<const char*> kCreateFxKeys = {"spec", "file", "x", "y", "layer"};

} // namespace

// Takes the shared seed and advances it with a linear congruential step; zero is skipped because
// xorshift32 started from zero stays at zero.
TParticleSystem::TParticleSystem() : randomState(NextSeed()) {
    NextSeed() = NextSeed() * 1664525u + 1013904223u;
    if (NextSeed() == 0)
        NextSeed() = 1;
}

// Gives this system's particles back to the scene total, so the shared count stays right once the
// system is gone.
TParticleSystem::~TParticleSystem() {
    CloseState();
    ForgetParticles(particlesCounted);
}

size_t TParticleSystem::GetSceneLiveParticleCount() {
    return SceneParticles();
}

size_t TParticleSystem::GetLuaMemoryInUse() {
    return LuaMemoryInUse();
}

// Call once per frame before any Draw, so that the per-frame area bound starts from zero.
void TParticleSystem::BeginFrame() {
    FrameArea() = 0;
}

void TParticleSystem::RegisterFunction(const std::string& name,
                                       const std::shared_ptr<TParticleFunction>& function) {
    // Replaces any function of the same name. ReadEmitter checks only that the name exists at load
    // time, and Emit reads the function when it emits.
    functions[name] = function;
}

// --- the Lua state
// -------------------------------------------------------------------------------------------

void* TParticleSystem::LuaAllocate(void* self, void* block, size_t oldSize, size_t newSize) {
    // The user data is the system, as passed to lua_newstate in OpenSandbox; oldSize is trusted
    // only when block is not null.
    auto* system = static_cast<TParticleSystem*>(self);
    size_t before = block != nullptr ? oldSize : 0;
    // Size zero means free, and both the per-system and all-state totals drop by the old size.
    if (newSize == 0) {
        std::free(block);
        system->memoryUsed -= before;
        LuaMemoryInUse() -= before;
        return nullptr;
    }
    // Only growth is checked, so a shrinking block always goes straight to realloc.
    if (newSize > before) {
        // Work inside C functions (copying, concatenating) shows as allocation: the clock is read here too.
        size_t growth = newSize - before;
        TStop refusal = TStop::None;
        system->bytesSinceClockCheck += growth;
        // Two caps apply: kMaxMemoryBytes for this system and kMaxLuaMemoryBytes across all
        // states.
        if (system->memoryUsed + growth > kMaxMemoryBytes || LuaMemoryInUse() + growth > kMaxLuaMemoryBytes)
            refusal = TStop::Memory;
        // Once the tree is out of time, every growth refuses. Otherwise the clock is read after
        // every 64 KiB of growth since the last check, and only while a script runs.
        if (system->scriptRunning &&
            (Tree().outOfTime || system->bytesSinceClockCheck > kBytesBetweenClockChecks)) {
            system->bytesSinceClockCheck = 0;
            if (OutOfTime())
                refusal = TStop::Time;
        }
        if (refusal != TStop::None) {
            // Lua turns this into a memory error, which reaches no error handler: note the line here.
            if (system->scriptRunning && system->stop == TStop::None) {
                system->stop = refusal;
                if (system->errorLine == 0)
                    system->errorLine = CurrentLine(system->state, &system->errorSource);
            }
            // Returning null makes Lua raise a memory error; stop keeps whether memory or time
            // caused it, so FailureText names the right cause.
            return nullptr;
        }
    }
    // If realloc fails, the totals stay unchanged and Lua sees the failure.
    void* grown = std::realloc(block, newSize);
    if (grown != nullptr) {
        system->memoryUsed = system->memoryUsed - before + newSize;
        LuaMemoryInUse() = LuaMemoryInUse() - before + newSize;
    }
    return grown;
}

// Recovers the owning system from the allocator's user data, so the static Lua callbacks can find
// it.
TParticleSystem* TParticleSystem::FromState(lua_State* state) {
    void* self = nullptr;
    lua_getallocf(state, &self);
    return static_cast<TParticleSystem*>(self);
}

// Lua calls this every kHookEvery instructions, as set in OpenSandbox, and each call charges that
// many instructions.
void TParticleSystem::LuaCountHook(lua_State* state, lua_Debug*) {
    // Errors that reach no handler (the handler's own call overflowing the stack) take this line.
    FromState(state)->lastLine = CurrentLine(state);
    ChargeWork(state, kHookEvery);
}

// A huge amount of work, such as a table range of 1e300 elements, is capped at the whole budget so
// the subtraction cannot overflow; a budget that runs out, or a passed deadline, stops the script.
void TParticleSystem::ChargeWork(lua_State* state, double work) {
    TParticleSystem* system = FromState(state);
    system->instructionsLeft -=
        work < static_cast<double>(kInstructionBudget) ? static_cast<long>(work) : kInstructionBudget;
    if (system->instructionsLeft <= 0 || OutOfTime())
        StopScript(state);
}

// stop is set to Time only if nothing else stopped the script first, and the first line noted is
// kept.
void TParticleSystem::StopScript(lua_State* state) {
    TParticleSystem* system = FromState(state);
    if (system->stop == TStop::None)
        system->stop = TStop::Time;
    if (system->errorLine == 0)
        system->errorLine = CurrentLine(state, &system->errorSource);
    lua_pushstring(state, kTooLong);
    lua_error(state);
    std::abort(); // lua_error does not return
}

// Walks outward from the running function to the first level with a known line, passing over C
// functions, which report none; returns 0 if no level has one.
int TParticleSystem::CurrentLine(lua_State* state, std::string* source) {
    lua_Debug where;
    for (int level = 0; state != nullptr && lua_getstack(state, level, &where); ++level) {
        if (lua_getinfo(state, "Sl", &where) && where.currentline > 0) {
            if (source != nullptr)
                *source = where.short_src;
            return where.currentline;
        }
    }
    return 0;
}

// Runs where the error was raised, before the stack unwinds, so the line it notes is the error's
// own.
int TParticleSystem::LuaErrorHandler(lua_State* state) {
    TParticleSystem* system = FromState(state);
    if (system->errorLine == 0)
        system->errorLine = CurrentLine(state, &system->errorSource);
    return 1; // the error value, unchanged
}

// The state's allocator points at this system, so all of the script's memory is charged here.
lua_State* TParticleSystem::OpenSandbox() {
    lua_State* sandbox = lua_newstate(LuaAllocate, this);
    if (sandbox == nullptr)
        return nullptr;
    // Only these four libraries are opened, each called through Lua with an empty module name.
    const lua_CFunction libraries[] = {luaopen_base, luaopen_math, luaopen_string, luaopen_table};
    for (lua_CFunction open : libraries) {
        lua_pushcfunction(sandbox, open);
        lua_pushstring(sandbox, "");
        lua_call(sandbox, 1, 0);
    }
    // Nothing that reaches files, the process, other chunks or the interpreter's own workings; no pcall, so
    // the instruction budget cannot be caught and ignored.
    const char* const removedGlobals[] = {"dofile", "loadfile", "load",    "loadstring",     "require",
                                          "module", "getfenv",  "setfenv", "collectgarbage", "newproxy",
                                          "pcall",  "xpcall",   "print",   "coroutine",      "io",
                                          "os",     "debug",    "package", "gcinfo"};
    // These are cleared after opening because the base library defines them all together.
    for (const char* name : removedGlobals) {
        lua_pushnil(sandbox);
        lua_setglobal(sandbox, name);
    }
    // Only the string functions whose work is bounded by the memory they make: pattern matching (find,
    // match, gmatch and its old name gfind, gsub) runs inside C for unbounded time, rep allocates without
    // bound, dump shows the interpreter's workings. The table is the strings' metatable's too, so it is
    // emptied in place.
    const char* const keptStringFunctions[] = {"byte", "char", "format", "len", "lower", "sub", "upper"};
    lua_getglobal(sandbox, "string");
    std::vector<std::string> removed;
    lua_pushnil(sandbox);
    // Names are collected during the walk and cleared afterwards, so the table does not change
    // while lua_next visits it.
    while (lua_next(sandbox, -2) != 0) {
        lua_pop(sandbox, 1);
        // A key that is not a string maps to the empty name, which no kept name matches, so it is
        // removed too.
        const char* name = lua_type(sandbox, -1) == LUA_TSTRING ? lua_tostring(sandbox, -1) : "";
        if (std::none_of(std::begin(keptStringFunctions), std::end(keptStringFunctions),
                         [name](const char* kept) { return std::strcmp(kept, name) == 0; }))
            removed.push_back(name);
    }
    for (const std::string& name : removed) {
        lua_pushnil(sandbox);
        lua_setfield(sandbox, -2, name.c_str());
    }
    lua_pop(sandbox, 1);
    // The table functions that move or visit a range of elements are replaced by ones that check the range
    // and spend the script's budget on it; the others (sort, maxn, foreach, foreachi, setn) are left out.
    lua_newtable(sandbox);
    // A fresh table replaces the global table library; only getn is copied over from the old one,
    // which is then dropped.
    const luaL_Reg tableFunctions[] = {{"insert", LuaTableInsert},
                                       {"remove", LuaTableRemove},
                                       {"concat", LuaTableConcat},
                                       {nullptr, nullptr}};
    for (const luaL_Reg* entry = tableFunctions; entry->name != nullptr; ++entry) {
        lua_pushcfunction(sandbox, entry->func);
        lua_setfield(sandbox, -2, entry->name);
    }
    // Stack here holds the new table, then the old table; after getn is fetched, -3 is the new
    // table.
    lua_getglobal(sandbox, "table");
    lua_getfield(sandbox, -1, "getn");
    lua_setfield(sandbox, -3, "getn");
    lua_pop(sandbox, 1);
    lua_setglobal(sandbox, "table");
    // The global unpack is replaced by the range-checked version.
    lua_pushcfunction(sandbox, LuaUnpack);
    lua_setglobal(sandbox, "unpack");
    lua_getglobal(sandbox, "math");
    // math.random draws from this system's own generator and randomseed is removed, so the same
    // system seed gives the same effect.
    lua_pushcfunction(sandbox, LuaRandom);
    lua_setfield(sandbox, -2, "random");
    lua_pushnil(sandbox);
    lua_setfield(sandbox, -2, "randomseed");
    lua_pop(sandbox, 1);

    lua_pushcfunction(sandbox, LuaEmitter);
    lua_setglobal(sandbox, "Emitter");
    lua_pushcfunction(sandbox, LuaCreateFx);
    lua_setglobal(sandbox, "CreateFx");
    // Scripts see parentPointer as a light userdata named gParent.
    lua_pushlightuserdata(sandbox, parentPointer);
    lua_setglobal(sandbox, "gParent");
    // The count hook is installed last, so opening the libraries above is not charged to the
    // budget.
    lua_sethook(sandbox, LuaCountHook, LUA_MASKCOUNT, kHookEvery);
    return sandbox;
}

// Leaves state null, so a second call does nothing.
void TParticleSystem::CloseState() {
    if (state != nullptr)
        lua_close(state);
    state = nullptr;
}

// Follows the forms of math.random: no arguments gives 0 to 1, random(n) gives 1..n, and random(m,
// n) gives m..n. For example, random(3, 5) with a draw of 0.6 gives floor(3 + 0.6 * 3) = 4.
int TParticleSystem::LuaRandom(lua_State* state) {
    TParticleSystem* system = FromState(state);
    double value = system->Random();
    int arguments = lua_gettop(state);
    if (arguments == 0) {
        lua_pushnumber(state, value);
        return 1;
    }
    lua_Number low = arguments >= 2 ? luaL_checknumber(state, 1) : 1;
    lua_Number high = arguments >= 2 ? luaL_checknumber(state, 2) : luaL_checknumber(state, 1);
    if (high < low)
        return luaL_error(state, "math.random: empty interval");
    lua_pushnumber(state, std::floor(low + value * (high - low + 1)));
    return 1;
}

// The library replacements below raise errors with longjmp: they hold no C++ object that needs destroying.

int TParticleSystem::LuaUnpack(lua_State* state) {
    // Unpacks the range first..last, by default 1..#t. The count is checked before anything is
    // pushed, so unpack(t, 1, 1e9) raises an error instead of growing the stack, and each result
    // costs one unit of work.
    luaL_checktype(state, 1, LUA_TTABLE);
    // Bounds truncate toward zero, so unpack(t, 1.7, 3.2) reads indices 1, 2 and 3.
    double first = std::trunc(luaL_optnumber(state, 2, 1));
    double last = lua_isnoneornil(state, 3) ? static_cast<double>(lua_objlen(state, 1))
                                            : std::trunc(luaL_checknumber(state, 3));
    if (std::isnan(first) || std::isnan(last))
        return luaL_error(state, "unpack: the range must be numbers");
    if (first > last)
        return 0;
    double count = last - first + 1;
    // An infinite count also fails this test.
    if (!(count <= kMaxUnpackResults) || !lua_checkstack(state, static_cast<int>(count)))
        return luaL_error(state, "too many results to unpack");
    ChargeWork(state, count);
    int results = static_cast<int>(count);
    // Elements are read raw, so no metamethods run.
    for (int i = 0; i < results; ++i) {
        lua_pushnumber(state, first + i);
        lua_rawget(state, 1);
    }
    return results;
}

int TParticleSystem::LuaTableInsert(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    // Only insert(t, v) and insert(t, pos, v) are accepted, and pos must be between 1 and #t + 1.
    auto size = static_cast<double>(lua_objlen(state, 1));
    double position = size + 1;
    if (lua_gettop(state) == 3) {
        position = std::trunc(luaL_checknumber(state, 2));
        if (!(position >= 1 && position <= size + 1))
            return luaL_error(state, "table.insert: position out of range");
    } else if (lua_gettop(state) != 2) {
        return luaL_error(state, "wrong number of arguments to 'insert'");
    }
    if (size >= INT_MAX)
        return luaL_error(state, "table.insert: the table is too long");
    // One unit is charged per element shifted: inserting at 2 into a table of 5 moves 4.
    ChargeWork(state, size + 1 - position);
    int value = lua_gettop(state);
    // Shifts from the end down to position, so no element is overwritten before it is moved.
    for (int i = static_cast<int>(size) + 1; i > static_cast<int>(position); --i) {
        lua_rawgeti(state, 1, i - 1);
        lua_rawseti(state, 1, i);
    }
    lua_pushvalue(state, value);
    lua_rawseti(state, 1, static_cast<int>(position));
    return 0;
}

int TParticleSystem::LuaTableRemove(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    auto size = static_cast<double>(lua_objlen(state, 1));
    // The position defaults to the last element; an empty table or an out-of-range position
    // returns nothing rather than raising an error.
    double position = std::trunc(luaL_optnumber(state, 2, size));
    if (size == 0 || !(position >= 1 && position <= size))
        return 0;
    ChargeWork(state, size - position);
    int at = static_cast<int>(position);
    int last = static_cast<int>(size);
    // The removed value is pushed first and stays below the shifting work, as the result.
    lua_rawgeti(state, 1, at);
    for (; at < last; ++at) {
        lua_rawgeti(state, 1, at + 1);
        lua_rawseti(state, 1, at);
    }
    lua_pushnil(state);
    // The old last slot is cleared so the length drops by one.
    lua_rawseti(state, 1, last);
    return 1;
}

int TParticleSystem::LuaTableConcat(lua_State* state) {
    size_t separatorLength = 0;
    // Arguments are table, separator, i and j, in the standard order; the default range is 1..#t.
    const char* separator = luaL_optlstring(state, 2, "", &separatorLength);
    luaL_checktype(state, 1, LUA_TTABLE);
    double first = std::trunc(luaL_optnumber(state, 3, 1));
    double last = lua_isnoneornil(state, 4) ? static_cast<double>(lua_objlen(state, 1))
                                            : std::trunc(luaL_checknumber(state, 4));
    if (std::isnan(first) || std::isnan(last))
        return luaL_error(state, "table.concat: the range must be numbers");
    if (first > last) {
        lua_pushliteral(state, "");
        return 1;
    }
    double count = last - first + 1;
    ChargeWork(state, count); // stops the script before a range it could never finish
    auto elements = static_cast<long>(count);
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    for (long i = 0; i < elements; ++i) {
        lua_pushnumber(state, first + static_cast<double>(i));
        lua_rawget(state, 1);
        // Only strings and numbers can be joined; anything else raises an error naming the index.
        if (!lua_isstring(state, -1))
            return luaL_error(state, "invalid value (at index %f) in table for 'concat'",
                              first + static_cast<double>(i));
        luaL_addvalue(&buffer);
        // The separator goes only between elements, never after the last.
        if (i + 1 < elements)
            luaL_addlstring(&buffer, separator, separatorLength);
    }
    luaL_pushresult(&buffer);
    return 1;
}

// Reads the emitter table at an absolute stack index into a definition, and the first fault
// becomes error. depth counts onDeath nesting: the top table is 0, and onDeath tables are read at
// depths 1 to 3.
std::shared_ptr<TEmitterDefinition> TParticleSystem::ReadEmitter(lua_State* lua, int index, int depth) {
    TTableReader reader(lua, index);
    auto definition = std::make_shared<TEmitterDefinition>();
    // Unknown keys are checked first, so a misspelt key is reported ahead of any type problem.
    reader.RefuseUnknownKeys(kEmitterKeys);
    definition->texturePath = reader.String("texture");
    // A script shows pictures of the game's data only, never what the player keeps.
    if (IsUserPath(definition->texturePath))
        reader.Fault("texture must be a picture of the game's data folder");
    std::string blend = reader.String("blend");
    if (blend == "add")
        definition->additive = true;
    else if (!blend.empty() && blend != "normal")
        reader.Fault("blend must be \"add\" or \"normal\"");
    definition->x = reader.Number("x", 0, -1e5f, 1e5f);
    definition->y = reader.Number("y", 0, -1e5f, 1e5f);
    definition->follow = reader.String("follow");
    // direction is either a number of degrees or the name of a particle function; this step only
    // tests its type, and the chosen reader pushes it again.
    if (reader.Push("direction")) {
        bool named = lua_type(lua, -1) == LUA_TSTRING;
        lua_pop(lua, 1);
        if (named)
            definition->directionFunction = reader.String("direction");
        else
            definition->direction = reader.Number("direction", 0, -36000, 36000);
    }
    // Both names must already be registered with RegisterFunction; an empty name means none.
    for (const std::string& name : {definition->follow, definition->directionFunction}) {
        if (!name.empty() && functions.count(name) == 0)
            reader.Fault("no particle function named \"" + name + "\"");
    }
    definition->spread = reader.Number("spread", 360, 0, 360);
    // area is one number for a square or {width, height}, so area = 20 gives 20 by 20.
    std::vector<float> area = reader.Numbers("area", {0, 0}, 0, 1e5f);
    definition->areaWidth = area[0];
    definition->areaHeight = area.size() > 1 ? area[1] : area[0];
    definition->radius = reader.Number("radius", 0, 0, 1e5f);
    definition->delay = reader.Number("delay", 0, 0, 3600);
    definition->duration = reader.Number("duration", 0, 0, 3600);
    definition->rate = reader.Number("rate", 0, 0, 10000);
    // The clamped float is truncated, so burst = 2.9 emits 2.
    definition->burst = static_cast<int>(reader.Number("burst", 0, 0, kMaxParticlesPerEmitter));
    definition->maxParticles = static_cast<int>(reader.Number("max", 500, 0, kMaxParticlesPerEmitter));
    definition->life = reader.Range("life", {1, 1}, 0.001f, 3600);
    definition->speed = reader.Range("speed", {0, 0}, -1e5f, 1e5f);
    definition->rotation = reader.Range("rotation", {0, 0}, -36000, 36000);
    definition->spin = reader.Range("spin", {0, 0}, -36000, 36000);
    // One number sets only the y pull, so gravity = 50 gives (0, 50), while {10, 50} gives (10,
    // 50).
    std::vector<float> gravity = reader.Numbers("gravity", {0, 0}, -1e5f, 1e5f);
    definition->gravityX = gravity.size() > 1 ? gravity[0] : 0.0f;
    definition->gravityY = gravity.size() > 1 ? gravity[1] : gravity[0];
    definition->drag = reader.Number("drag", 0, 0, 1000);
    definition->wander = reader.Number("wander", 0, 0, 1e5f);
    definition->colours = reader.Colours("colour");
    definition->alphas = reader.Numbers("alpha", {1}, 0, 1);
    definition->scales = reader.Numbers("scale", {1}, 0, 100);
    // The nested table is read recursively only while this reader has no fault; on return, a null
    // inner result with no fault here means the inner read set error.
    if (reader.Push("onDeath")) {
        if (lua_type(lua, -1) != LUA_TTABLE)
            reader.Fault("onDeath must be an emitter table");
        else if (depth >= kMaxDeathDepth)
            reader.Fault("onDeath is nested too deeply");
        else if (reader.fault.empty())
            definition->onDeath = ReadEmitter(lua, lua_gettop(lua), depth + 1);
        lua_pop(lua, 1);
        if (reader.fault.empty() && !definition->onDeath)
            return nullptr; // the inner emitter's fault is already in error
    }
    if (!reader.fault.empty()) {
        error = "Emitter: " + reader.fault;
        return nullptr;
    }
    // The texture is loaded only after every check passes; an empty path gives the shared soft
    // dot.
    definition->texture =
        definition->texturePath.empty() ? DefaultDot() : LoadEmitterTexture(definition->texturePath);
    return definition;
}

// The Lua function Emitter{...}: each successful call appends one definition, up to kMaxEmitters
// per script.
int TParticleSystem::LuaEmitter(lua_State* lua) {
    char message[256] = "";
    {
        TParticleSystem* system = FromState(lua);
        if (lua_type(lua, 1) != LUA_TTABLE) {
            std::snprintf(message, sizeof message, "Emitter needs a table: Emitter{ ... }");
        } else if (static_cast<int>(system->definitions.size()) >= kMaxEmitters) {
            std::snprintf(message, sizeof message, "more than %d emitters", kMaxEmitters);
        } else {
            // Cleared so that the message reported is ReadEmitter's own, including one from a
            // nested onDeath table.
            system->error.clear();
            std::shared_ptr<TEmitterDefinition> definition = system->ReadEmitter(lua, 1, 0);
            if (definition)
                system->definitions.push_back(definition);
            else
                std::snprintf(message, sizeof message, "%s", system->error.c_str());
        }
    }
    // Raised only once every C++ object above is gone: the error unwinds with longjmp.
    if (message[0] != '\0')
        return luaL_error(lua, "%s", message);
    return 0;
}

// The Lua function CreateFx{...}: checks the per-script and per-tree caps, reads the request,
// counts it and passes it to the createFx callback when one is set.
int TParticleSystem::LuaCreateFx(lua_State* lua) {
    char message[256] = "";
    {
        TParticleSystem* system = FromState(lua);
        TEffectTree& tree = Tree();
        // A call beyond 32 in one script run fails the script with an error; at the tree's cap,
        // the call is ignored and the script goes on.
        if (lua_type(lua, 1) != LUA_TTABLE) {
            std::snprintf(message, sizeof message, "CreateFx needs a table: CreateFx{ spec = ... }");
        } else if (system->childrenMade >= kMaxChildrenPerLoad) {
            std::snprintf(message, sizeof message, "more than %d CreateFx calls", kMaxChildrenPerLoad);
        } else if (tree.childrenMade + 1 >= kMaxEffectsPerTree) {
            // The script goes on; the effect keeps what it has made so far.
            if (!tree.childCapReported) {
                tree.childCapReported = true;
                system->ReportProblem("particles: " + system->chunk + ":" + std::to_string(CurrentLine(lua)) +
                                      ": " + tree.top + " and the effects it creates make more than " +
                                      std::to_string(kMaxEffectsPerTree) + " effects; no more are made");
            }
        } else {
            TTableReader reader(lua, 1);
            reader.RefuseUnknownKeys(kCreateFxKeys);
            TFxChildRequest request;
            request.x = reader.Number("x", 0, -1e5f, 1e5f);
            request.y = reader.Number("y", 0, -1e5f, 1e5f);
            // layer is read as a float and truncated.
            request.layer = static_cast<int>(reader.Number("layer", 0, -1e6f, 1e6f));
            // "spec" names the child's script; "file" is its older name, still read.
            request.scriptPath = reader.String("spec");
            std::string oldName = reader.String("file");
            // Giving both is a fault; otherwise whichever is set is used, and if neither is set
            // the callback gets an empty path.
            if (!request.scriptPath.empty() && !oldName.empty())
                reader.Fault("give spec or file, not both");
            else if (request.scriptPath.empty())
                request.scriptPath = oldName;
            if (!reader.fault.empty()) {
                std::snprintf(message, sizeof message, "CreateFx: %s", reader.fault.c_str());
            } else {
                ++system->childrenMade;
                ++tree.childrenMade;
                if (system->createFx)
                    system->createFx(request);
            }
        }
    }
    if (message[0] != '\0')
        return luaL_error(lua, "%s", message);
    return 0;
}

// One loader serves every system; ReadEmitter loads textures while reading, so the loader must be
// set before scripts are loaded.
void TParticleSystem::SetTextureLoader(TTextureLoader loader) {
    TextureLoader() = std::move(loader);
}

// Opens the file, checks its size and passes the text to LoadScriptText with the path as the chunk
// name; a failure before that clears the system, sets error and reports it.
bool TParticleSystem::LoadScript(const std::string& path) {
    TFile file;
    if (!file.Open(path, TFile::Mode::Read)) {
        Clear();
        chunk = Printable(path, kMaxMessageBytes);
        error = path + ": cannot open the script";
        ReportProblem("particles: " + Printable(error, 2 * kMaxMessageBytes));
        return false;
    }
    int64_t size = file.GetSize();
    // Checked before reading, so an oversized file is never read into memory.
    if (size > kMaxScriptBytes) {
        Clear();
        chunk = Printable(path, kMaxMessageBytes);
        error = path + ": the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        ReportProblem("particles: " + Printable(error, 2 * kMaxMessageBytes));
        return false;
    }
    // A negative size gives an empty text, and the text is trimmed to what Read actually returned.
    std::string text(static_cast<size_t>(std::max<int64_t>(size, 0)), '\0');
    text.resize(static_cast<size_t>(file.Read(text.data(), size)));
    return LoadScriptText(text, path);
}

// Drops the state, the definitions and the running emitters, and gives this system's particles
// back to the scene total.
void TParticleSystem::Clear() {
    CloseState();
    definitions.clear();
    running.clear();
    ForgetParticles(particlesCounted);
}

void TParticleSystem::ReportProblem(const std::string& line) {
    // Loads nested in an effect's run share its lines: a script that makes thousands of failing children
    // writes a few lines, not thousands.
    TEffectTree& tree = Tree();
    // Outside any run, every line is written. Inside one, the tree's first eight lines are
    // written, the ninth is replaced by one summary line, and later lines are dropped.
    if (LoadNesting() == 0 || tree.reports < kMaxReportsPerTree)
        Internal::Report(line);
    else if (tree.reports == kMaxReportsPerTree)
        Internal::Report("particles: " + tree.top +
                         ": more problems of the effects it creates are not reported");
    // Only reports made inside a run count toward the tree.
    if (LoadNesting() > 0)
        ++tree.reports;
}

// Builds the one-line text for a failed lua_pcall; a budget stop takes priority over Lua's status
// and message.
std::string TParticleSystem::FailureText(int status) {
    std::string why;
    if (stop == TStop::Time)
        why = kTooLong;
    else if (stop == TStop::Memory || status == LUA_ERRMEM)
        why = kNoMemory;
    else if (status == LUA_ERRERR)
        why = "stack overflow: calls nested too deeply";
    else if (lua_type(state, -1) == LUA_TSTRING || lua_type(state, -1) == LUA_TNUMBER) {
        size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        why.assign(text, length); // zero bytes included: they are shown, not allowed to cut the line
    } else
        why =
            std::string("the script raised an error that is not a text (a ") + luaL_typename(state, -1) + ")";
    // Lua's own position of the error is replaced by the line noted when it was raised; any other position
    // at the start of the text is the script's own words and stays behind the real one.
    std::string position = errorSource + ":" + std::to_string(errorLine) + ": ";
    // For example, with errorSource "fx/spark.lua" and errorLine 12, the message "fx/spark.lua:12:
    // boom" becomes "boom" and is shown as chunk:12: boom.
    if (errorLine > 0 && why.rfind(position, 0) == 0)
        why.erase(0, position.size());
    // Without a line from the error itself, the last line seen by the count hook is used; with
    // neither, only the chunk name is shown.
    int line = errorLine > 0 ? errorLine : lastLine;
    std::string where = line > 0 ? chunk + ":" + std::to_string(line) : chunk;
    return where + ": " + Printable(why, kMaxMessageBytes);
}

// Resets the per-load state, starts a fresh effect tree for a top-level load, compiles and runs
// the chunk in a new sandbox under the budgets, then closes the state and starts the emitters. Any
// failure clears the system, sets error and returns false.
bool TParticleSystem::LoadScriptText(const std::string& text, const std::string& chunkName) {
    Clear();
    error.clear();
    childrenMade = 0;
    chunk = Printable(chunkName, kMaxMessageBytes);
    stop = TStop::None;
    errorLine = 0;
    lastLine = 0;
    errorSource.clear();
    bytesSinceClockCheck = 0;
    TEffectTree& tree = Tree();
    // Only a top-level load resets the tree and its deadline; loads started from a running script
    // inherit both.
    if (LoadNesting() == 0) {
        tree = TEffectTree();
        tree.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeLimitMs);
        tree.top = chunk;
    }
    // quiet only suppresses the report; error is still set for the caller.
    auto fail = [&](const std::string& why, bool quiet) {
        Clear();
        error = why;
        if (!quiet)
            ReportProblem("particles: " + error);
        return false;
    };
    // Lua's precompiled chunks begin with the escape byte, so only source text gets through.
    if (!text.empty() && text[0] == '\x1b')
        return fail(chunk + ": precompiled scripts are not allowed", false);
    // Depth and time refusals are reported once per tree, and later ones fail quietly.
    if (LoadNesting() >= kMaxLoadNesting) {
        bool reported = tree.depthReported;
        tree.depthReported = true;
        return fail(chunk + ": effects create each other too deeply", reported);
    }
    if (OutOfTime()) {
        bool reported = tree.timeReported;
        tree.timeReported = true;
        return fail(chunk + ": " + kTooLong, reported);
    }
    state = OpenSandbox();
    if (state == nullptr)
        return fail(chunk + ": no memory for the script", false);
    // The instruction budget is per load, while the time deadline is per tree.
    instructionsLeft = kInstructionBudget;
    // The '@' prefix makes Lua treat the name as a file name in its messages.
    std::string name = "@" + chunkName;
    if (luaL_loadbuffer(state, text.data(), text.size(), name.c_str()) != 0) {
        std::string why = lua_isstring(state, -1) ? lua_tostring(state, -1) : "cannot be read";
        // The reader's message starts with Lua's short name of the script and the line, which a long name
        // shortens: the script's own name is put in its place.
        std::string where = chunk;
        // For example, in "fx/spark.lua:7: '=' expected", colon finds the ':' after 7 and
        // lineStart the ':' before it, giving chunk + ":7" and the message "'=' expected".
        size_t colon = why.find(": ");
        size_t lineStart = colon == std::string::npos ? std::string::npos : why.rfind(':', colon - 1);
        if (lineStart != std::string::npos && lineStart + 1 < colon &&
            std::all_of(why.begin() + static_cast<long>(lineStart) + 1,
                        why.begin() + static_cast<long>(colon),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
            where += why.substr(lineStart, colon - lineStart);
            why.erase(0, colon + 2);
        }
        return fail(where + ": " + Printable(why, kMaxMessageBytes), false);
    }
    // The handler goes below the chunk at stack index 1, which the errfunc argument of lua_pcall
    // names.
    lua_pushcfunction(state, LuaErrorHandler);
    lua_insert(state, -2);
    // LoadNesting stays raised for the whole run, so loads started by CreateFx count as nested;
    // scriptRunning lets the allocator read the clock only while Lua code runs.
    ++LoadNesting();
    scriptRunning = true;
    int status = lua_pcall(state, 0, 0, 1);
    scriptRunning = false;
    --LoadNesting();
    if (status != 0) {
        std::string why = FailureText(status);
        // A time stop is reported once per tree, and every other failure is reported each time.
        bool quiet = false;
        if (stop == TStop::Time) {
            quiet = tree.timeReported;
            tree.timeReported = true;
        }
        return fail(why, quiet);
    }
    // The emitters are plain data now: the script's memory goes back at once.
    CloseState();
    StartEmitters();
    return true;
}

// --- simulation
// ----------------------------------------------------------------------------------------------

float TParticleSystem::Random() {
    // xorshift32: the same seed gives the same effect, whatever else runs.
    uint32_t x = randomState;
    // Shifts of 13, 17 and 5; the top 24 bits become a float in [0, 1), which a float holds
    // exactly.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return static_cast<float>(x >> 8) / 16777216.0f;
}

// One running emitter per definition, with fresh timers and no particles; emitters that follow a
// function are drawn in screen space.
void TParticleSystem::StartEmitters() {
    running.clear();
    ForgetParticles(particlesCounted);
    for (const auto& definition : definitions) {
        TRunningEmitter emitter;
        emitter.definition = definition;
        emitter.screenSpace = !definition->follow.empty();
        running.push_back(std::move(emitter));
    }
}

// Restarts the effect from its loaded definitions without running the script again.
void TParticleSystem::Reset() {
    StartEmitters();
}

// Leaves values untouched and returns false for a missing or null function, or one claiming more
// than four values, so the callers' defaults stand.
bool TParticleSystem::ReadFunction(const std::string& name, float* values) const {
    auto found = functions.find(name);
    if (found == functions.end() || !found->second || found->second->GetValueCount() > 4)
        return false;
    found->second->GetValues(values);
    return true;
}

// Must be given only counts this system added, so the two totals stay in step.
void TParticleSystem::ForgetParticles(size_t count) {
    particlesCounted -= count;
    SceneParticles() -= count;
}

// Emits up to count particles, limited by the emitter's max, by kMaxLiveParticles for this system
// and by kMaxSceneParticles for the scene.
void TParticleSystem::Emit(TRunningEmitter& emitter, int count) {
    const TEmitterDefinition& definition = *emitter.definition;
    int room = definition.maxParticles - static_cast<int>(emitter.particles.size());
    size_t live = GetLiveParticleCount();
    int systemRoom = live < kMaxLiveParticles ? static_cast<int>(kMaxLiveParticles - live) : 0;
    size_t scene = SceneParticles();
    int sceneRoom = scene < kMaxSceneParticles ? static_cast<int>(kMaxSceneParticles - scene) : 0;
    // Reported only when a shared limit, rather than the emitter's own max, cuts the request.
    if (std::min(systemRoom, sceneRoom) < std::min(count, room) && !effectBoundReported) {
        // Reported once per effect: the game goes on with the particles it has.
        effectBoundReported = true;
        // Names whichever of the two limits is tighter.
        Internal::Report("particles: " + chunk + ": more than " +
                         std::to_string(sceneRoom < systemRoom ? kMaxSceneParticles : kMaxLiveParticles) +
                         " live particles " + (sceneRoom < systemRoom ? "in the scene" : "in one effect") +
                         "; no more are emitted until some are gone");
    }
    count = std::min({count, room, systemRoom, sceneRoom});
    if (count <= 0)
        return;
    particlesCounted += static_cast<size_t>(count);
    SceneParticles() += static_cast<size_t>(count);
    // Death bursts start at the dying particle plus the definition's offset, and followers add the
    // function's first two values.
    float originX = definition.x, originY = definition.y;
    if (emitter.fromDeath) {
        originX += emitter.originX;
        originY += emitter.originY;
    } else if (!definition.follow.empty()) {
        float point[4] = {};
        if (ReadFunction(definition.follow, point)) {
            originX += point[0];
            originY += point[1];
        }
    }
    float baseAngle = definition.direction;
    if (!definition.directionFunction.empty()) {
        // The direction function yields a vector, and the default (0, -1) gives angle 0. atan2(x,
        // -y) turns the vector into degrees clockwise from up, so (1, 0) gives 90.
        float up[4] = {0, -1, 0, 0};
        ReadFunction(definition.directionFunction, up);
        baseAngle += std::atan2(up[0], -up[1]) / kDegrees;
    }
    for (int i = 0; i < count; ++i) {
        TParticle particle{};
        particle.x = originX;
        particle.y = originY;
        if (definition.areaWidth > 0 || definition.areaHeight > 0) {
            // Spreads start points evenly over a width-by-height box centred on the origin.
            particle.x += (Random() - 0.5f) * definition.areaWidth;
            particle.y += (Random() - 0.5f) * definition.areaHeight;
        }
        if (definition.radius > 0) {
            // Taking the square root of the draw keeps points even over the disc rather than
            // bunched at its centre.
            float distance = definition.radius * std::sqrt(Random());
            float angle = Random() * 360.0f * kDegrees;
            particle.x += std::sin(angle) * distance;
            particle.y -= std::cos(angle) * distance;
        }
        // Angle 0 points up (negative vy) and grows clockwise; spread 360 allows any direction,
        // and spread 30 allows the base angle plus or minus 15.
        float angle = (baseAngle + (Random() - 0.5f) * definition.spread) * kDegrees;
        float speed = RandomIn(definition.speed);
        particle.vx = std::sin(angle) * speed;
        particle.vy = -std::cos(angle) * speed;
        // Life is kept at no less than 1 ms, so age / life in Draw stays finite.
        particle.life = std::max(0.001f, RandomIn(definition.life));
        particle.rotation = RandomIn(definition.rotation);
        particle.spin = RandomIn(definition.spin);
        emitter.particles.push_back(particle);
    }
}

// Ages and moves the live particles, queues onDeath bursts for those that die, then fires the
// one-time burst and the rate-driven stream for this step.
void TParticleSystem::Step(TRunningEmitter& emitter, float seconds,
                           std::vector<TRunningEmitter>& deathBursts) {
    const TEmitterDefinition& definition = *emitter.definition;
    // Live particles move first, so a particle emitted in this step shows at its starting point.
    size_t kept = 0;
    for (TParticle& particle : emitter.particles) {
        particle.age += seconds;
        if (particle.age >= particle.life) {
            // Bursts are queued rather than added to running, which Advance is iterating; running
            // plus queued emitters is capped at kMaxLiveEmitters.
            if (definition.onDeath &&
                running.size() + deathBursts.size() < static_cast<size_t>(kMaxLiveEmitters)) {
                TRunningEmitter burst;
                burst.definition = definition.onDeath;
                burst.screenSpace = emitter.screenSpace;
                burst.fromDeath = true;
                burst.originX = particle.x;
                burst.originY = particle.y;
                deathBursts.push_back(std::move(burst));
            }
            continue;
        }
        if (definition.wander > 0) {
            particle.vx += (Random() * 2.0f - 1.0f) * definition.wander * seconds;
            particle.vy += (Random() * 2.0f - 1.0f) * definition.wander * seconds;
        }
        particle.vx += definition.gravityX * seconds;
        particle.vy += definition.gravityY * seconds;
        if (definition.drag > 0) {
            // Linear drag: drag 2 over 0.1 s keeps 80% of the velocity, and a long enough step
            // gives 0, never a reversal.
            float keep = std::max(0.0f, 1.0f - definition.drag * seconds);
            particle.vx *= keep;
            particle.vy *= keep;
        }
        particle.x += particle.vx * seconds;
        particle.y += particle.vy * seconds;
        particle.rotation += particle.spin * seconds;
        // Compacts the survivors in place, keeping their order.
        emitter.particles[kept++] = particle;
    }
    // Dead particles are taken off the shared totals before the vector shrinks.
    ForgetParticles(emitter.particles.size() - kept);
    emitter.particles.resize(kept);

    // Death bursts start at once; other emitters wait out their delay.
    float start = emitter.fromDeath ? 0.0f : definition.delay;
    float before = emitter.time;
    emitter.time += seconds;
    if (emitter.time < start)
        return;
    if (!emitter.burstDone) {
        emitter.burstDone = true;
        Emit(emitter, definition.burst);
    }
    if (definition.rate > 0) {
        // Only time inside [start, start + duration] earns particles, and fractions carry over in
        // owed. For example, rate 30 over a 50 ms step owes 1.5, emits 1 and keeps 0.5.
        float from = std::max(before, start);
        float until =
            definition.duration > 0 ? std::min(emitter.time, start + definition.duration) : emitter.time;
        if (until > from) {
            emitter.owed += definition.rate * (until - from);
            auto due = static_cast<int>(emitter.owed);
            emitter.owed -= static_cast<float>(due);
            Emit(emitter, due);
        }
    }
}

// Done once nothing is alive and the burst has fired, and either there is no stream or its
// duration is over; a rate with no duration never finishes.
bool TParticleSystem::IsDone(const TRunningEmitter& emitter) const {
    if (!emitter.particles.empty())
        return false;
    const TEmitterDefinition& definition = *emitter.definition;
    float start = emitter.fromDeath ? 0.0f : definition.delay;
    if (!emitter.burstDone)
        return false;
    if (definition.rate <= 0)
        return true;
    return definition.duration > 0 && emitter.time >= start + definition.duration;
}

void TParticleSystem::Advance(uint32_t ms) {
    // A zero-length step does nothing, so a paused effect spawns no bursts.
    if (running.empty() || ms == 0)
        return;
    float seconds = static_cast<float>(ms) / 1000.0f;
    std::vector<TRunningEmitter> deathBursts;
    for (TRunningEmitter& emitter : running)
        Step(emitter, seconds, deathBursts);
    // Finished death bursts go; the script's own emitters stay, so IsFinished can look at them.
    std::erase_if(running,
                  [this](const TRunningEmitter& emitter) { return emitter.fromDeath && IsDone(emitter); });
    // New bursts join after the erase, so each one lasts at least until the next Advance.
    for (TRunningEmitter& burst : deathBursts) {
        Step(burst, 0.0f, deathBursts); // emits its burst at once; its own deaths wait for the next step
        running.push_back(std::move(burst));
    }
}

// Also true when nothing is running, such as after a failed load.
bool TParticleSystem::IsFinished() const {
    return std::all_of(running.begin(), running.end(),
                       [this](const TRunningEmitter& emitter) { return IsDone(emitter); });
}

size_t TParticleSystem::GetLiveParticleCount() const {
    size_t count = 0;
    for (const TRunningEmitter& emitter : running)
        count += emitter.particles.size();
    return count;
}

// Draws each particle as a textured quad through world and the offset, or the offset alone in
// screen space, with colour, alpha and scale keys taken at its point in life and multiplied by
// tint.
void TParticleSystem::Draw(const TTransform& world, float offsetX, float offsetY, const TColour& tint) {
    // What one effect and one frame may cover is bounded: particles past the bound are not drawn this
    // frame, and the bound is reported once.
    static bool frameBoundReported = false;
    double effectArea = 0;
    for (const TRunningEmitter& emitter : running) {
        const TEmitterDefinition& definition = *emitter.definition;
        if (emitter.particles.empty() || !definition.texture)
            continue;
        SDL_Texture* texture = definition.texture->GetRendererTexture();
        if (texture == nullptr)
            continue;
        TTransform base = emitter.screenSpace ? TTransform::Translation(offsetX, offsetY)
                                              : world * TTransform::Translation(offsetX, offsetY);
        int width = definition.texture->GetWidth(), height = definition.texture->GetHeight();
        // Quads are centred on the particle: a 16-pixel texture spans -8 to 8 before scaling.
        float left = -static_cast<float>(width / 2), top = -static_cast<float>(height / 2);
        int mode = definition.additive ? kDrawAdd : kDrawBlend;
        for (const TParticle& particle : emitter.particles) {
            // t runs from 0 to 1 over the particle's life, and Over turns each key list into the
            // value at that moment.
            float t = std::min(particle.age / particle.life, 1.0f);
            TColour colour = Over(definition.colours, t);
            colour.alpha *= Over(definition.alphas, t) * tint.alpha;
            float scale = Over(definition.scales, t);
            if (colour.alpha <= 0.0f || scale <= 0.0f)
                continue;
            colour.red *= tint.red;
            colour.green *= tint.green;
            colour.blue *= tint.blue;
            // Uniform scale at the particle's position; rotation, in degrees, is worked in only
            // when it is non-zero.
            TTransform local{scale, 0, 0, scale, particle.x, particle.y};
            if (particle.rotation != 0.0f) {
                float cosine = std::cos(particle.rotation * kDegrees) * scale;
                float sine = std::sin(particle.rotation * kDegrees) * scale;
                local = {cosine, sine, -sine, cosine, particle.x, particle.y};
            }
            // Covered area is base's determinant times scale squared times the texture's area, so
            // a 16-by-16 dot at scale 2 under an identity transform counts 1024 pixels.
            double area =
                std::fabs(static_cast<double>(base.a) * base.d - static_cast<double>(base.b) * base.c) *
                scale * scale * width * height;
            if (effectArea + area > kMaxDrawnAreaPerEffect) {
                if (!drawBoundReported) {
                    drawBoundReported = true;
                    Internal::Report(
                        "particles: " + chunk + ": the effect covers more than " +
                        std::to_string(static_cast<int>(kMaxDrawnAreaPerEffect / kScreenPixels)) +
                        " screens in one frame; the rest of it is not drawn");
                }
                // Past a bound, the rest of the effect is skipped for this frame, and particles
                // already drawn stay drawn.
                return;
            }
            if (FrameArea() + area > kMaxDrawnAreaPerFrame) {
                if (!frameBoundReported) {
                    frameBoundReported = true;
                    Internal::Report("particles: " + chunk + ": the effects of the scene cover more than " +
                                     std::to_string(static_cast<int>(kMaxDrawnAreaPerFrame / kScreenPixels)) +
                                     " screens in one frame; the rest of them are not drawn");
                }
                return;
            }
            effectArea += area;
            FrameArea() += area;
            Internal::DrawTextureQuad(texture, 0, 0, width, height, left, top, static_cast<float>(width),
                                      static_cast<float>(height), base * local, colour, mode);
        }
    }
}

} // namespace RT50
