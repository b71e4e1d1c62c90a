/*
 * Parses the command line into a TOptions value, and keeps both the run's options and the
 * application's declared command line in function-local statics. ParseOptions matches each
 * argument first against the fixed engine table and then against the application's declarations.
 * It takes a value either after '=' or from the next argument, stores engine values through Apply,
 * and keeps application values as name/value pairs. Every refusal reports the problem together
 * with the usage text, which GetUsageText builds from both tables. GetOptions and GetAppOption
 * read what Internal::SetCurrentOptions last stored, not what ParseOptions last filled.
 */
#include "engine/TOptions.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/TEngineInternal.h"

namespace RT50 {

namespace {
// Created on first call; it holds the defaults until SetCurrentOptions replaces them.
TOptions& CurrentOptions() {
    static TOptions options;
    return options;
}

// Accepts only a whole decimal number that fills the text and is at least minimum. For example,
// "12" gives 12, while "12x", "", "+3", "1e3" or an out-of-range number fail and leave value
// untouched.
bool ParseInteger(const std::string& text, long minimum, long& value) {
    long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < minimum)
        return false;
    value = parsed;
    return true;
}

// How an engine option's value is read: None takes no value, and the other kinds take one; Apply
// range-checks Count and Milliseconds.
enum class TValueKind { None, Text, Count, Milliseconds };

struct TEngineOption {
    const char* name;
    TValueKind kind;
    const char* argument; // placeholder of the value in the usage text
    const char* meaning;
};

// The options the engine itself reads.
constexpr TEngineOption kEngineOptions[] = {
    {"windowed", TValueKind::None, "", "start in a window whatever the stored setting says"},
    {"data-dir", TValueKind::Text, "DIR", "the game's data folder"},
    {"user-dir", TValueKind::Text, "DIR", "where players' saves go"},
    {"headless", TValueKind::None, "", "no window or sound device"},
    {"frames", TValueKind::Count, "N", "run N frames, then shut down normally"},
    {"fixed-step", TValueKind::Milliseconds, "MS", "the clock advances exactly MS milliseconds per frame"},
    {"screenshot", TValueKind::Text, "FILE", "write the last drawn frame as a PNG"},
    {"input-script", TValueKind::Text, "FILE", "play scripted input"},
    {"help", TValueKind::None, "", "show this text and end"},
    {"version", TValueKind::None, "", "show the version and end"},
};

// The program name keeps its default until SetApplicationCommandLine replaces the whole record.
struct TCommandLine {
    std::string program = "rt50";
    std::string version;
    std::vector<TOptionDescription> options; // the application's own
};

TCommandLine& CommandLine() {
    static TCommandLine commandLine;
    return commandLine;
}

// Linear search: if names are duplicated, the first one declared wins.
const TOptionDescription* FindApplicationOption(const std::string& name) {
    for (const TOptionDescription& option : CommandLine().options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// Reports the problem and then the usage text, and returns false so that callers can return its
// result directly.
bool Refuse(const std::string& problem) {
    Internal::Report("options: " + problem);
    Internal::Report(GetUsageText());
    return false;
}

// Stores one engine option's value. Only the number checks happen here, so on failure this reports
// just the problem and ParseOptions adds the usage text.
bool Apply(TOptions& options, const std::string& name, const std::string& value) {
    long number = 0;
    if (name == "frames") {
        if (!ParseInteger(value, 0, number)) {
            Internal::Report("options: --frames needs a whole number of frames, not \"" + value + "\"");
            return false;
        }
        options.frames = number;
    } else if (name == "fixed-step") {
        if (!ParseInteger(value, 1, number) || number > 60000) {
            Internal::Report("options: --fixed-step needs milliseconds from 1 to 60000, not \"" + value +
                             "\"");
            return false;
        }
        // The upper limit of 60000 keeps the narrowing to int exact.
        options.fixedStepMs = static_cast<int>(number);
    } else if (name == "screenshot") {
        options.screenshotPath = value;
    } else if (name == "input-script") {
        options.inputScriptPath = value;
    } else if (name == "data-dir") {
        options.dataDir = value;
    } else if (name == "user-dir") {
        options.userDir = value;
    } else if (name == "headless") {
        options.headless = true;
    } else if (name == "windowed") {
        options.windowed = true;
    } else if (name == "help") {
        options.helpRequested = true;
    } else if (name == "version") {
        options.versionRequested = true;
    }
    return true;
}
} // namespace

void SetApplicationCommandLine(const std::string& program, const std::string& version,
                               std::vector<TOptionDescription> options) {
    // Replaces the whole record, so a later call forgets the options of an earlier one.
    CommandLine() = TCommandLine{program, version, std::move(options)};
}

std::string GetVersionText() {
    const TCommandLine& commandLine = CommandLine();
    // With an empty version, only the program name is printed; otherwise the name, a space and the
    // version.
    return commandLine.version.empty() ? commandLine.program
                                       : commandLine.program + " " + commandLine.version;
}

std::string GetUsageText() {
    // Each row pairs the written form, such as "--frames N", with its meaning; engine rows come
    // first, then the application's in declaration order.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const TEngineOption& option : kEngineOptions) {
        std::string written = std::string("--") + option.name;
        if (option.argument[0] != 0)
            written += std::string(" ") + option.argument;
        rows.emplace_back(written, option.meaning);
    }
    for (const TOptionDescription& option : CommandLine().options)
        rows.emplace_back("--" + option.name + (option.argument.empty() ? "" : " " + option.argument),
                          option.meaning);
    // Every meaning starts two spaces past the widest written form. For example, beside
    // "--input-script FILE" (19 characters), "--help" (6) is padded with 15 spaces.
    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    std::string text = "usage: " + CommandLine().program + " [options]";
    for (const auto& [written, meaning] : rows)
        text += "\n  " + written + std::string(width - written.size() + 2, ' ') + meaning;
    return text;
}

bool ParseOptions(int argc, char** argv, TOptions& options) {
    // Starts from the defaults so that no value from an earlier parse carries into this one.
    options = TOptions();
    for (int i = 1; i < argc; ++i) {
        // A null argv entry is treated as an empty word and refused below.
        std::string argument = argv[i] ? argv[i] : "";
        // Every argument must be --name; a bare "--" and any plain word are refused.
        if (argument.rfind("--", 0) != 0 || argument.size() == 2)
            return Refuse("\"" + argument + "\" is not an option (options are written --name value)");
        std::string name = argument.substr(2);
        std::string value;
        bool hasValue = false;
        // The split is at the first '=', so "--screenshot=a=b.png" gives the value "a=b.png"; an
        // empty value after '=' still counts as given.
        if (auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            hasValue = true;
        }
        const TEngineOption* engineOption = nullptr;
        // Engine names are matched first, so an application option that shares a name with an
        // engine option is never reached.
        for (const TEngineOption& option : kEngineOptions) {
            if (name == option.name)
                engineOption = &option;
        }
        const TOptionDescription* appOption = engineOption ? nullptr : FindApplicationOption(name);
        if (!engineOption && !appOption)
            return Refuse("unknown option --" + name);
        bool takesValue =
            engineOption ? engineOption->kind != TValueKind::None : !appOption->argument.empty();
        if (!takesValue && hasValue)
            return Refuse("--" + name + " takes no value");
        if (takesValue && !hasValue) {
            // A following word that starts with "--" is taken as the next option rather than a
            // value, so a value beginning with two dashes must be written after '='.
            bool nextIsValue = i + 1 < argc && argv[i + 1] && std::strncmp(argv[i + 1], "--", 2) != 0;
            if (!nextIsValue)
                return Refuse("--" + name + " needs a value");
            value = argv[++i];
        }
        if (engineOption) {
            if (!Apply(options, name, value)) {
                Internal::Report(GetUsageText());
                return false;
            }
        } else {
            // Application options are kept in command-line order, duplicates included.
            options.appOptions.emplace_back(name, value);
        }
    }
    return true;
}

const TOptions& GetOptions() {
    return CurrentOptions();
}

namespace Internal {
void SetCurrentOptions(const TOptions& options) {
    CurrentOptions() = options;
}
} // namespace Internal

// Reads the stored run options, not the last parse. The first pair with the name wins, and an
// option that takes no value gives an empty string.
std::optional<std::string> GetAppOption(const std::string& name) {
    for (const auto& [key, value] : CurrentOptions().appOptions) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

} // namespace RT50
