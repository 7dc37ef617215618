/*
 * Lets another program play the game through text: options come from the command line, then
 * commands from standard input, one to a line, with one line of JSON in answer. Execute splits a
 * line into a verb and the rest and calls the Driver. A command that fails is answered with its
 * error and the game goes on, while a failure in the options or the launch ends the program.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "driver/driver.h"
#include "menus/popups/popup_state.h"
#include "platform/enum_name.h"
#include "platform/reactive/subject.h"
#include "services/local_services.h"

namespace {

using namespace tessary;
using namespace tessary::driver;

DateTime ParseTime(const std::string& text) {
    const auto time = DateTime::TryParse(text);
    if (!time) throw DriverError(fmt::format("\"{}\" is not a time like 2027-03-01T10:00:00", text));
    return *time;
}

services::Schedule ParseSchedule(const std::string& name) {
    const auto schedule = EnumFromName<services::Schedule>(name);
    if (!schedule) throw DriverError("Unknown schedule " + name);
    return *schedule;
}

/// Empty unless the text is exactly that many numbers.
std::vector<double> TryNumbers(const std::string& text, size_t count) {
    std::istringstream words(text);
    std::vector<double> numbers;
    for (double number = 0; words >> number;) numbers.push_back(number);
    // The end of the text is reached only if no word stopped the reading. For a count of 2, "270
    // 600" gives both numbers, while "270 x" and "1 2 3" give none.
    return words.eof() && numbers.size() == count ? numbers : std::vector<double>();
}

std::vector<double> Numbers(const std::string& text, size_t count) {
    auto numbers = TryNumbers(text, count);
    // Callers ask for at least one number, so an empty list can only mean a mismatch.
    if (numbers.empty()) throw DriverError(fmt::format("Expected {} number(s), got \"{}\"", count, text));
    return numbers;
}

std::pair<std::string, std::string> SplitAt(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    // Only the first separator counts: "a=b=c" gives "a" and "b=c". Without one, the whole text
    // comes first and the second part is empty.
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

void TakeOption(DriverOptions& options, const std::string& name, const std::string& value) {
    // Used by `--set` and `--setting` alone; the other options take the value whole, even with an
    // equals sign in it.
    const auto [key, setTo] = SplitAt(value, '=');
    if (name == "--data") {
        options.Data = value;
    } else if (name == "--locale") {
        options.Locale = value;
    } else if (name == "--now") {
        options.Now = ParseTime(value);
    } else if (name == "--seed") {
        options.Seed = std::stoull(value);
    } else if (name == "--size") {
        const auto [width, height] = SplitAt(value, 'x');
        // "540x1140" becomes 540 by 1140. Without the x the height is empty, and Numbers throws.
        options.Size = {Numbers(width, 1)[0], Numbers(height, 1)[0]};
    } else if (name == "--services") {
        options.Services = value;
    } else if (name == "--scene") {
        options.Scene = value;
    } else if (name == "--set") {
        options.Config[key] = setTo;
    } else if (name == "--setting") {
        options.Settings[key] = setTo;
    } else {
        throw DriverError("Unknown option " + name);
    }
}

DriverOptions ParseOptions(std::span<char*> words) {
    DriverOptions options;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string name = words[i];
        if (name == "--dev") {
            options.Dev = true;
        } else if (name == "--verbose") {
            Log::SetConsoleLevel(LogLevel::Info);
        } else if (++i < words.size()) {
            // The condition above has already moved `i` to the value, so the loop goes on with the
            // next option.
            TakeOption(options, name, words[i]);
        } else {
            throw DriverError(name + " needs a value");
        }
    }
    return options;
}

Json Execute(Driver& game, const std::string& line) {
    // The rest keeps its own spaces, so "type good morning" types both words.
    const auto [verb, rest] = SplitAt(line, ' ');
    Json answer{{"ok", true}};
    if (verb == "look") {
        answer.update(game.Look());
    } else if (verb == "wait") {
        game.Wait(Numbers(rest, 1)[0]);
    } else if (verb == "until") {
        game.Until(rest);
    } else if (verb == "tap") {
        const auto point = TryNumbers(rest, 2);
        // Two numbers are a point in the window, and anything else is an id.
        point.empty() ? game.Tap(rest) : game.Tap({point[0], point[1]});
    } else if (verb == "press") {
        game.TapWhenReady(rest);
    } else if (verb == "drag") {
        const auto ends = Numbers(rest, 4);
        game.Drag({ends[0], ends[1]}, {ends[2], ends[3]});
    } else if (verb == "type") {
        game.Type(rest);
    } else if (verb == "key") {
        game.PressKey(rest);
    } else if (verb == "back") {
        game.Back();
    } else if (verb == "trace") {
        game.Trace(rest);
    } else if (verb == "bonus") {
        game.TraceBonusWord();
    } else if (verb == "settle") {
        game.Settle();
    } else if (verb == "guess") {
        game.Guess(rest);
    } else if (verb == "answer") {
        // Any text but "wrong", even none, asks for the right answer.
        game.Answer(rest != "wrong");
    } else if (verb == "level") {
        game.SkipToLevel(static_cast<int>(Numbers(rest, 1)[0]));
    } else if (verb == "popup") {
        const auto kind = EnumFromName<menus::PopupType>(rest);
        if (!kind) throw DriverError(fmt::format("no popup is called \"{}\"", rest));
        // Relies on the subject that Driver::Start adds to the game's bindings.
        game.Resolve<Subject<menus::WantToShowPopup>>().OnNext({*kind});
        // Showing the popup takes the game some frames, so the answer waits until it is open.
        game.Until(rest);
    } else if (verb == "miss") {
        game.Miss();
    } else if (verb == "play-until") {
        game.PlayUntil(rest);
    } else if (verb == "play") {
        game.Play(static_cast<int>(Numbers(rest, 1)[0]));
    } else if (verb == "focus" && (rest == "on" || rest == "off")) {
        game.SetFocus(rest == "on");
    } else if (verb == "clock") {
        game.SetClock(ParseTime(rest));
    } else if (verb == "schedule") {
        game.Services().SetSchedule(ParseSchedule(rest));
    } else if (verb == "restart") {
        game.Restart();
    } else if (verb == "shot") {
        game.Shot(rest);
    } else {
        // A `focus` with anything but on or off ends up here too.
        throw DriverError("Unknown command: " + line);
    }
    return answer;
}

void Say(const Json& answer) {
    // No indent keeps the answer on one line, and invalid UTF-8 is replaced where it would
    // otherwise throw. The flush of endl lets a caller on a pipe read the answer before it sends
    // the next command.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

Json Failure(const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

/// The software renderer roughens scaled corners, so pictures are drawn at twice the size or more and scaled down. A
/// whole number of pixels to a canvas unit also keeps edges on whole pixels: off them, the renderer leaves a seam
/// between the corners of a rounded rectangle and its middle.
void SetPictureScale(Vec2 window) {
    constexpr Vec2 ReferenceCanvas{540, 1140};
    const double canvasScale = std::min(window.X / ReferenceCanvas.X, window.Y / ReferenceCanvas.Y);
    // A size of zero would otherwise be a divisor below.
    if (canvasScale <= 0) return;
    // A 540x1140 window has canvas scale 1, so 2 pixels to a unit and a factor of 2. At 270x570
    // the scale is 0.5; the minimum of 2 pixels then gives a factor of 4.
    const double pixelsPerUnit = std::max(2.0, std::ceil(2 * canvasScale));
    // Must be set before Qt creates its application, which reads it. The final 0 keeps a value
    // that the environment already has.
    setenv("QT_SCALE_FACTOR", fmt::format("{}", pixelsPerUnit / canvasScale).c_str(), 0);
}

}  // namespace

int main(int count, char** words) {
    Log::SetConsoleLevel(LogLevel::Warning);
    try {
        Driver game;
        game.Options = ParseOptions({words, static_cast<size_t>(count)});
        SetPictureScale(game.Options.Size);
        game.Start();
        for (std::string line; std::getline(std::cin, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            try {
                Say(Execute(game, line));
            } catch (const std::exception& error) {
                Say(Failure(error));
            }
        }
        // The end of the input is the normal way out; the driver's destructor has quit the game by
        // the time the program ends.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Say(Failure(error));
        return EXIT_FAILURE;
    }
}
