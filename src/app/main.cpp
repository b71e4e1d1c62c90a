// Fernwood's process entry: the fixed engine settings, then the engine runtime with the five callbacks, or
// the content check when the command line asks for it.

#include <cstdio>

#include "app/hxCContentChecker.h"
#include "app/hxCommandLine.h"
#include "app/hxEngineCallbacks.h"
#include "engine/TEngine.h"
#include "engine/TOptions.h"

int main(int argc, char** argv) {
    // Diagnostics reach a terminal, a pipe or a log file one whole line at a time, so a crash or a kill
    // loses none of the lines written before it.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    ApplyEngineSettings();
    DeclareCommandLine();
    RT50::TOptions options;
    if (!RT50::ParseOptions(argc, argv, options))
        return 2;
    if (!options.helpRequested && !options.versionRequested) {
        for (const auto& [name, value] : options.appOptions) {
            if (name == kCheckOption)
                return hxCContentChecker::CheckFromCommandLine(options);
        }
    }
    return RT50::Run(argc, argv, MakeEngineCallbacks());
}
