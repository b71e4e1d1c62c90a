#pragma once
// A particle system driven by an effect script (Lua 5.1, docs/particles.md). The script runs once when it is
// loaded and describes emitters with Emitter{...}; the system then simulates them in C++ in steps of the
// caller's choosing and draws every live particle as a tinted, scaled and rotated copy of its texture.
//
// Each load gets a fresh Lua state that can only compute: no io, os, debug, package, require, dofile,
// loadfile, load or loadstring, no precompiled chunks, a memory ceiling, an instruction budget and a time
// limit that C library calls are held to as well, so a script that loops for ever is stopped. The state is
// closed once the script has run. Scripts that create effects that create effects share one budget: an
// effect and everything it creates make at most kMaxEffectsPerTree effects and run within kTimeLimitMs.
// A script that fails leaves a system with no emitters, which draws nothing and is finished at once; the
// failure is reported on one line naming the file and the line.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/TParticleFunction.h"
#include "engine/TSprite.h"

struct lua_State;
struct lua_Debug;

namespace RT50 {

class TTexture;

// What CreateFx{...} asked for: a child effect at (x, y) relative to the parent, on layer, from scriptPath.
struct TFxChildRequest {
    float x = 0.0f;
    float y = 0.0f;
    int layer = 0;
    std::string scriptPath; // as written in the script (the caller resolves it against the parent's folder)
};

struct TParticleRange {
    float low = 0.0f, high = 0.0f;
};

// One emitter as the script described it.
struct TEmitterDefinition {
    std::string texturePath;           // empty: a soft round dot
    std::shared_ptr<TTexture> texture; // loaded with the script
    bool additive = false;             // blend "add"
    float x = 0.0f, y = 0.0f;          // emitter position relative to the effect (or to its followed point)
    std::string follow;                // particle function giving the emitter's screen position; particles
                                       // then stay where they were emitted (trails)
    float direction = 0.0f;            // degrees clockwise from up
    std::string directionFunction;     // particle function giving the up direction the angle is measured from
    float spread = 360.0f;             // degrees, centred on the direction
    float areaWidth = 0.0f, areaHeight = 0.0f;   // emission rectangle, pixels
    float radius = 0.0f;                         // emission disc radius, pixels
    float delay = 0.0f;                          // seconds before the emitter starts
    float duration = 0.0f;                       // seconds it emits at its rate; 0 for ever
    float rate = 0.0f;                           // particles per second
    int burst = 0;                               // particles emitted at once when it starts
    int maxParticles = 500;                      // live particles of this emitter at most
    TParticleRange life{1.0f, 1.0f};             // seconds
    TParticleRange speed;                        // pixels per second
    TParticleRange rotation;                     // initial angle, degrees
    TParticleRange spin;                         // degrees per second
    float gravityX = 0.0f, gravityY = 0.0f;      // pixels per second squared
    float drag = 0.0f;                           // fraction of the speed lost per second
    float wander = 0.0f;                         // random push, pixels per second squared
    std::vector<TColour> colours{TColour()};     // over the particle's life, evenly spaced
    std::vector<float> alphas{1.0f};             // multiplies the colour's alpha, over life
    std::vector<float> scales{1.0f};             // over life
    std::shared_ptr<TEmitterDefinition> onDeath; // a burst emitter started where each particle dies
};

class TParticleSystem {
  public:
    TParticleSystem();
    ~TParticleSystem();
    TParticleSystem(const TParticleSystem&) = delete;
    TParticleSystem& operator=(const TParticleSystem&) = delete;

    // set-up (kept across loads: every fresh Lua state gets them before the script runs)
    void RegisterFunction(const std::string& name, const std::shared_ptr<TParticleFunction>& function);
    // The global gParent as a light user-data value.
    void SetParentPointer(void* parent) { parentPointer = parent; }
    // What CreateFx{...} in the script calls; without one, CreateFx does nothing.
    void SetCreateFxHandler(std::function<void(const TFxChildRequest&)> handler) {
        createFx = std::move(handler);
    }
    // The random sequence particles draw from (each system starts with a seed of its own).
    void SetSeed(uint32_t seed) { randomState = seed != 0 ? seed : 1u; }

    // loading
    // Reads and runs the script at an engine path; false (with one diagnostic line) when it fails.
    bool LoadScript(const std::string& path);
    // The same for a script given as text; chunkName names it in diagnostics.
    bool LoadScriptText(const std::string& text, const std::string& chunkName);
    // The last load's failure ("" after a good load).
    const std::string& GetError() const { return error; }
    // Where emitters get their textures by path: the game's texture cache, so that an effect started again
    // reads no image again. Without one (an empty function), TTexture::Load.
    using TTextureLoader = std::function<std::shared_ptr<TTexture>(const std::string& path)>;
    static void SetTextureLoader(TTextureLoader loader);

    // simulation
    void Advance(uint32_t ms);
    // Every particle gone, every emitter back at its start.
    void Reset();
    // No live particle and no emitter that will emit again (at once for a failed script).
    bool IsFinished() const;
    size_t GetLiveParticleCount() const;
    size_t GetEmitterCount() const { return definitions.size(); }
    // Live particles of every system (the scene's particles), and the Lua memory of every open state.
    static size_t GetSceneLiveParticleCount();
    static size_t GetLuaMemoryInUse();

    // drawing: particles of local emitters under world, those of following emitters in screen space; both
    // moved by (offsetX, offsetY)
    // and tinted by tint
    void Draw(const TTransform& world, float offsetX, float offsetY, const TColour& tint);
    // A new frame: the area every system may cover in it starts again (the engine's BeginDraw calls it).
    static void BeginFrame();

    // Limits of one system.
    static constexpr int kMaxEmitters = 64;
    static constexpr int kMaxLiveEmitters = 256; // script emitters plus running death bursts
    static constexpr int kMaxParticlesPerEmitter = 10000;
    static constexpr size_t kMaxLiveParticles = 20000; // in all the system's emitters
    static constexpr size_t kMaxMemoryBytes = 8u << 20;
    static constexpr long kInstructionBudget = 5000000;
    static constexpr int kTimeLimitMs = 250;                // an effect's script and those of its children
    static constexpr int kMaxEffectsPerTree = 256;          // an effect and every effect its scripts create
    static constexpr size_t kMaxLuaMemoryBytes = 24u << 20; // every open state (the chain of nested loads)
    static constexpr size_t kMaxSceneParticles = 40000;     // live particles in all systems together
    static constexpr double kScreenPixels = 1366.0 * 768.0;
    static constexpr double kMaxDrawnAreaPerEffect = 8 * kScreenPixels; // pixels covered in one frame
    static constexpr double kMaxDrawnAreaPerFrame = 16 * kScreenPixels; // all systems in one frame
    static constexpr size_t kMaxMessageBytes = 200; // a script's error text in a diagnostic

  private:
    struct TParticle {
        float x, y;           // pixels: local to the effect, or screen for following emitters
        float vx, vy;         // pixels per second
        float age, life;      // seconds
        float rotation, spin; // degrees, degrees per second
    };
    struct TRunningEmitter {
        std::shared_ptr<TEmitterDefinition> definition;
        bool screenSpace = false;       // particles in screen coordinates
        bool fromDeath = false;         // a death burst: removed once it is done
        float originX = 0, originY = 0; // a death burst's position
        float time = 0;                 // seconds since the system started (or the burst began)
        float owed = 0;                 // particles due but not yet emitted
        bool burstDone = false;
        std::vector<TParticle> particles;
    };

    // Why a script was stopped from outside (its own errors need no reason).
    enum class TStop { None, Time, Memory };

    // Lua side (static functions reach the system through the state's registry)
    static int LuaEmitter(lua_State* state);
    static int LuaCreateFx(lua_State* state);
    static int LuaRandom(lua_State* state);
    static int LuaUnpack(lua_State* state);      // unpack with a checked range
    static int LuaTableInsert(lua_State* state); // table.insert, its shifting charged to the budget
    static int LuaTableRemove(lua_State* state);
    static int LuaTableConcat(lua_State* state);
    static int LuaErrorHandler(lua_State* state); // notes where an error was raised
    static void LuaCountHook(lua_State* state, lua_Debug* debug);
    static void* LuaAllocate(void* self, void* block, size_t oldSize, size_t newSize);
    static TParticleSystem* FromState(lua_State* state);
    // Spends work (instructions, or elements a library call touches); stops the script when the budget
    // or the time is used up.
    static void ChargeWork(lua_State* state, double work);
    [[noreturn]] static void StopScript(lua_State* state);
    // The script's line being run (0 when no line of the script is running), and the name Lua gives it.
    static int CurrentLine(lua_State* state, std::string* source = nullptr);
    lua_State* OpenSandbox();
    void CloseState();
    void Clear(); // no state, no emitters, no particles
    std::string FailureText(int status);
    void ReportProblem(const std::string& line);
    std::shared_ptr<TEmitterDefinition> ReadEmitter(lua_State* state, int index, int depth);

    // simulation
    void StartEmitters();
    bool ReadFunction(const std::string& name, float* values) const;
    void Emit(TRunningEmitter& emitter, int count);
    void ForgetParticles(size_t count); // count particles of this system are gone
    void Step(TRunningEmitter& emitter, float seconds, std::vector<TRunningEmitter>& deathBursts);
    bool IsDone(const TRunningEmitter& emitter) const;
    float Random(); // 0.0 to 1.0
    float RandomIn(const TParticleRange& range) { return range.low + (range.high - range.low) * Random(); }

    lua_State* state = nullptr;
    size_t memoryUsed = 0;
    long instructionsLeft = 0;
    int childrenMade = 0;       // CreateFx calls of the current load
    bool scriptRunning = false; // the script is running (its stack can be read)
    TStop stop = TStop::None;
    int errorLine = 0;       // where the first error was raised or the script was stopped; 0 unknown
    std::string errorSource; // Lua's name for the script at that point
    int lastLine = 0;        // the line the budget was last checked at
    size_t bytesSinceClockCheck = 0;
    size_t particlesCounted = 0;      // this system's share of the scene's live particles
    bool effectBoundReported = false; // the live-particle bound was reported
    bool drawBoundReported = false;   // the drawn-area bound was reported
    void* parentPointer = nullptr;
    std::function<void(const TFxChildRequest&)> createFx;
    std::map<std::string, std::shared_ptr<TParticleFunction>> functions;
    std::string chunk; // the script's name (for diagnostics)
    std::string error;
    std::vector<std::shared_ptr<TEmitterDefinition>> definitions; // as the script made them
    std::vector<TRunningEmitter> running;
    uint32_t randomState;
};

} // namespace RT50
