// Flags are read in one pass; the checks between flags come after it, so their order on the command line
// does not matter.
#include "engine/app/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include "engine/app/FrameLoop.h"
#include "engine/json/FloatText.h"

namespace sixages {
namespace {

// Shared by ParseNumber and ParseFloatFlag so that whole numbers and floats are refused in the
// same words. It never returns, which lets ParseFloatFlag end in its catch block without a value
// to give back.
[[noreturn]] void FailNumber(const std::string& flag, const std::string& text) {
    throw std::invalid_argument(flag + " needs a number, got \"" + text + "\"");
}

// Reads a whole number in decimal, without regard to locale. std::from_chars skips no leading
// space and takes no "+", and it takes "-" only for signed types, so "--seed -1" fails here while
// "--frames -1" gets through to the caller's own range check.
template <class T>
T ParseNumber(const std::string& flag, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12abc" yields 12 without an error but stops at the "a", while an
    // empty text or a number too large for T (4294967296 for a 32-bit seed) sets the error.
    if (error != std::errc() || end != text.data() + text.size()) {
        FailNumber(flag, text);
    }
    return value;
}

// Floats are read as the files' floats are, in one place, whatever the standard library offers.
float ParseFloatFlag(const std::string& flag, const std::string& text) {
    try {
        // Only std::invalid_argument is turned into the message that names the flag; any other
        // exception passes through unchanged.
        return ParseFloat(text);
    } catch (const std::invalid_argument&) {
        FailNumber(flag, text);
    }
}

// FILE@FRAME, split at the last '@' so that a path may hold one.
ScreenshotRequest ParseScreenshot(const std::string& text) {
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) {
        throw std::invalid_argument("--screenshot needs FILE@FRAME, got \"" + text + "\"");
    }
    // With nothing after the "@" the text is empty, and ParseNumber refuses it.
    const auto frame = ParseNumber<std::int64_t>("--screenshot", text.substr(at + 1));
    if (frame < 1) {
        throw std::invalid_argument("--screenshot frames count from 1, got " + std::to_string(frame));
    }
    return {text.substr(0, at), frame};
}

// WxH, each side within the bounds.
void ParseWindowSize(const std::string& text, AppOptions& options) {
    // Splits at the first "x": "1280x720" gives 1280 and 720. In "1x2x3" the second part is "2x3",
    // which ParseNumber rejects, as it does an empty side.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw std::invalid_argument("--window needs WIDTHxHEIGHT, got \"" + text + "\"");
    }
    const int width = ParseNumber<int>("--window", text.substr(0, x));
    const int height = ParseNumber<int>("--window", text.substr(x + 1));
    // Both sides are checked before either is stored, so a refused size leaves the options as they
    // were.
    for (const int side : {width, height}) {
        if (side < kMinWindowSide || side > kMaxWindowSide) {
            throw std::invalid_argument("--window sides must lie in " + std::to_string(kMinWindowSide) +
                                        ".." + std::to_string(kMaxWindowSide) + ", got " + text);
        }
    }
    options.windowWidth = width;
    options.windowHeight = height;
}

// `seedGiven` comes separately because options.seed holds a default and cannot show whether the
// flag was used; `dt` is optional and shows it by itself.
void CheckCombinations(const AppOptions& options, bool seedGiven) {
    if (options.headless && !options.screenshots.empty()) {
        throw std::invalid_argument(
            "--screenshot needs drawn pixels and --headless draws none; run without --headless "
            "(SDL_VIDEODRIVER=offscreen draws without a display)");
    }
    if (!options.replayPath.empty() && (seedGiven || options.dt)) {
        throw std::invalid_argument("--replay takes the seed and frame times from its recording; drop " +
                                    std::string(seedGiven ? "--seed" : "--dt"));
    }
    if (options.autoplay && !options.replayPath.empty()) {
        throw std::invalid_argument("--autoplay gives the input itself; drop --replay");
    }
    if (!options.reportPath.empty() && !options.autoplay) {
        throw std::invalid_argument("--report summarises an autoplay run; add --autoplay");
    }
    // The last frame itself may be saved: with --frames 10, frame 10 passes and frame 11 is
    // refused. --frames 0 therefore rules out every screenshot, and without --frames there is no
    // upper bound.
    for (const ScreenshotRequest& shot : options.screenshots) {
        if (options.frames && shot.frame > *options.frames) {
            throw std::invalid_argument("--screenshot frame " + std::to_string(shot.frame) +
                                        " comes after the last frame (--frames " +
                                        std::to_string(*options.frames) + ")");
        }
    }
}

}  // namespace

// Returns options only when every flag and combination passes, since each failure throws. A
// repeated flag overwrites its earlier value, except --screenshot, which adds to the list. --help
// and --version merely set a field, so an error later on the line still throws.
AppOptions ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    bool seedGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves `i` on to the value, so the loop's own step then lands on the next flag; call it
        // at most once per flag. The next argument is taken even when it begins with "-", which is
        // how a negative number reaches its range check.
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
            if (*options.frames < 0)
                throw std::invalid_argument("--frames must not be negative");
        } else if (flag == "--seed") {
            options.seed = ParseNumber<std::uint32_t>(flag, value());
            seedGiven = true;
        } else if (flag == "--dt") {
            options.dt = ParseFloatFlag(flag, value());
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too. By now value() has moved `i`, so args[i] in the message is the text
            // given, not the flag.
            if (!(*options.dt > 0.0f && *options.dt <= FrameLoop::kMaxFrameTime))
                throw std::invalid_argument("--dt must be greater than 0 and at most " +
                                            FormatFloatRoundTrip(FrameLoop::kMaxFrameTime) + " s, got " +
                                            args[i]);
        } else if (flag == "--data-dir") {
            options.dataDir = value();
            // An empty `dataDir` in the options means that the flag was not given, so an explicit
            // empty value has to be stopped here.
            if (options.dataDir.empty())
                throw std::invalid_argument("--data-dir needs a directory, got \"\"");
        } else if (flag == "--record") {
            options.recordPath = value();
        } else if (flag == "--replay") {
            options.replayPath = value();
        } else if (flag == "--screenshot") {
            options.screenshots.push_back(ParseScreenshot(value()));
        } else if (flag == "--scene") {
            options.scene = value();
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--report") {
            options.reportPath = value();
        } else if (flag == "--window") {
            ParseWindowSize(value(), options);
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--debug-draw") {
            options.debugDraw = true;
        } else {
            // Flags must match whole, so "--frames=10" ends up here; the value has to be an
            // argument of its own.
            throw std::invalid_argument("unknown option " + flag + " (try --help)");
        }
    }
    CheckCombinations(options, seedGiven);
    return options;
}

std::string UsageText() {
    // This list is kept by hand apart from the parser: a flag added to or changed in
    // ParseCommandLine needs its line here as well.
    return "usage: sixages [options]\n"
           "  --headless            run without a window, renderer or sound\n"
           "  --frames N            stop after N frames\n"
           "  --seed N              seed of the random generator\n"
           "  --dt S                fixed frame time in seconds (headless default 1/60)\n"
           "  --data-dir DIR        where saved files live (default $XDG_DATA_HOME/sixages/files); the progress\n"
           "                        and settings files sit beside it: DIRcommonPlayerData, DIRplayerSettings\n"
           "  --record FILE         write the session's input, frame by frame, to FILE\n"
           "  --replay FILE         play the input recorded in FILE, with its seed and frame times\n"
           "  --screenshot FILE@N   save frame N (counted from 1) as a PNG; may be repeated\n"
           "  --scene NAME          start elsewhere than the splash: Game (straight into play), Demo, or a "
           "scene\n"
           "  --autoplay            the game plays itself, from the splash through the menu (or --scene "
           "Game)\n"
           "  --report FILE         with --autoplay: write a JSON summary of the run to FILE at its end\n"
           "  --window WxH          open the window at W x H (headless: lay the UI out for that size)\n"
           "  --fullscreen          open the window full screen\n"
           "  --debug-draw          outline the navigation mesh and the colliders (F3 toggles it)\n"
           "  --version             print the version\n"
           "  --help                print this text\n"
           "Without a display, SDL_VIDEODRIVER=offscreen renders (and takes screenshots) all the same.\n"
           "Exit status: 0 done, 1 failed, 2 bad command line, 3 no display or OpenGL 3.3 context,\n"
           "  4 another run holds the data directory, 128+N ended by signal N (INT, TERM, HUP)\n"
           "  after a clean shutdown.\n";
}

}  // namespace sixages
