// Fernwood's process entry: the fixed engine settings, then the engine runtime with the five callbacks.

#include <cstdio>

#include "app/hxEngineCallbacks.h"
#include "engine/TEngine.h"

int main(int argc, char** argv) {
    // Diagnostics are lines: each reaches a log or a watching test as soon as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ApplyEngineSettings();
    return RT50::Run(argc, argv, MakeEngineCallbacks());
}
