#include "engine/TOptions.h"

#include <charconv>
#include <cstring>

#include "engine/TEngineInternal.h"

namespace RT50 {

namespace {
TOptions& CurrentOptions() {
    static TOptions options;
    return options;
}

bool ParseInteger(const std::string& text, long minimum, long& value) {
    long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < minimum)
        return false;
    value = parsed;
    return true;
}

enum class TValueKind { None, Text, Count, Milliseconds };

struct TEngineOption {
    const char* name;
    TValueKind kind;
};

// The options the engine itself reads; everything else goes to the application.
constexpr TEngineOption kEngineOptions[] = {
    {"headless", TValueKind::None},   {"windowed", TValueKind::None},
    {"frames", TValueKind::Count},    {"fixed-step", TValueKind::Milliseconds},
    {"screenshot", TValueKind::Text}, {"input-script", TValueKind::Text},
    {"data-dir", TValueKind::Text},   {"user-dir", TValueKind::Text},
};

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
    }
    return true;
}
} // namespace

bool ParseOptions(int argc, char** argv, TOptions& options) {
    options = TOptions();
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i] ? argv[i] : "";
        if (argument.rfind("--", 0) != 0 || argument.size() == 2) {
            Internal::Report("options: ignored \"" + argument + "\" (options are written --name value)");
            continue;
        }
        std::string name = argument.substr(2);
        std::string value;
        bool hasValue = false;
        if (auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            hasValue = true;
        }
        const TEngineOption* known = nullptr;
        for (const TEngineOption& option : kEngineOptions) {
            if (name == option.name)
                known = &option;
        }
        bool takesValue = known ? known->kind != TValueKind::None : true;
        if (takesValue && !hasValue) {
            bool nextIsValue = i + 1 < argc && argv[i + 1] && std::strncmp(argv[i + 1], "--", 2) != 0;
            if (nextIsValue) {
                value = argv[++i];
                hasValue = true;
            } else if (known) {
                Internal::Report("options: --" + name + " needs a value");
                return false;
            }
        }
        if (known) {
            if (!Apply(options, name, value))
                return false;
        } else {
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

std::optional<std::string> GetAppOption(const std::string& name) {
    for (const auto& [key, value] : CurrentOptions().appOptions) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

} // namespace RT50
