#include "engine/app/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace sixages {
namespace {

template <class T>
T ParseNumber(const std::string& flag, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(flag + " needs a number, got \"" + text + "\"");
    }
    return value;
}

}  // namespace

AppOptions ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(flag + " needs a value");
            }
            return args[++i];
        };
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--frames") {
            options.frames = ParseNumber<std::int64_t>(flag, value());
            if (*options.frames < 0) throw std::invalid_argument("--frames must not be negative");
        } else if (flag == "--seed") {
            options.seed = ParseNumber<std::uint32_t>(flag, value());
        } else if (flag == "--dt") {
            options.dt = ParseNumber<float>(flag, value());
            if (!(*options.dt > 0.0f)) throw std::invalid_argument("--dt must be greater than 0");
        } else if (flag == "--data-dir") {
            options.dataDir = value();
        } else {
            throw std::invalid_argument("unknown option " + flag + " (try --help)");
        }
    }
    return options;
}

std::string UsageText() {
    return "usage: sixages [options]\n"
           "  --headless        run without a window, renderer or sound\n"
           "  --frames N        stop after N frames\n"
           "  --seed N          seed of the random generator\n"
           "  --dt S            fixed frame time in seconds (headless default 1/60)\n"
           "  --data-dir DIR    where saved files live (default $XDG_DATA_HOME/sixages/files)\n"
           "  --version         print the version\n"
           "  --help            print this text\n";
}

}  // namespace sixages
