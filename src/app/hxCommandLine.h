#pragma once
// The game's command line: the options the application reads beside the engine's (see engine/TOptions.h),
// declared once so that the engine refuses anything else with the usage text.

// Declares the program name, the version and the application's options to the engine. Called before the
// command line is read.
void DeclareCommandLine();

// The application's option names.
extern const char* const kSceneOption;    // "--scene NAME": start in that scene, skipping the front end
extern const char* const kLayoutOption;   // "--layout FILE": show one layout instead of the splash pictures
extern const char* const kSeedOption;     // "--seed N": start the random generator from N
extern const char* const kCheckOption;    // "--check": check the data folder and end
extern const char* const kAutoplayOption; // "--autoplay": the auto-player plays the game to its end
extern const char* const kDevOption;      // "--dev": the development keys for content authors
