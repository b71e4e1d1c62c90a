// Fernwood's process entry: the fixed engine settings, then the engine runtime with the five callbacks.

#include "app/hxEngineCallbacks.h"
#include "engine/TEngine.h"

int main(int argc, char** argv) {
    ApplyEngineSettings();
    return RT50::Run(argc, argv, MakeEngineCallbacks());
}
