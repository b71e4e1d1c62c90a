/*
 * Defines the application's option names. It declares them to the engine under the program name
 * and version, each with its argument name and help line, so the engine can print them in the
 * usage text.
 */
#include "app/hxCommandLine.h"

#include "engine/TOptions.h"

#ifndef FERNWOOD_VERSION
// A build that does not define the version reports "unknown".
#define FERNWOOD_VERSION "unknown"
#endif

const char* const kSceneOption = "scene";
const char* const kLayoutOption = "layout";
const char* const kCheckOption = "check";
const char* const kSeedOption = "seed";
const char* const kAutoplayOption = "autoplay";
const char* const kDevOption = "dev";

void DeclareCommandLine() {
    // The options with an empty argument name (check, autoplay, dev) are the ones the header shows
    // without a value.
    RT50::SetApplicationCommandLine(
        "fernwood", FERNWOOD_VERSION,
        {
            {kSceneOption, "NAME", "skip the front end and start in that scene"},
            {kLayoutOption, "FILE", "show one layout file instead of the splash pictures"},
            {kSeedOption, "N", "start the random generator from N, so that a run can be replayed"},
            {kCheckOption, "", "check every file of the data folder, report each problem, and end"},
            {kAutoplayOption, "",
             "play the whole game through to the high-score table, printing each action"},
            {kDevOption, "", "development mode: F5 reloads the scene, F6 shows its layers, F7 what is left"},
        });
}
