#pragma once
// The process entry's half of the engine: the fixed engine settings and the five callbacks (and the
// session-end notice).

#include "engine/TEngine.h"

// The encryption key the engine may use; it is read from this environment variable, and this default is
// used when the variable is unset.
extern const char* const kEncryptionKeyVariable;

// Writes the fixed engine settings, in order, before the engine starts.
void ApplyEngineSettings();

// The callbacks the engine runs the application with.
RT50::TCallbacks MakeEngineCallbacks();

bool OnEngineInit();
bool OnEngineEvent(const RT50::TEvent& event);
void OnEngineFrame();
void OnEngineFrameMove(float elapsedSeconds);
void OnEngineShutdown();
// The desktop session or the terminal ends the process: the player's progress is saved as a confirmed quit
// saves it.
void OnEngineSessionEnd();
