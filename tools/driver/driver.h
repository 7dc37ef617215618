#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "driver/player.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/storage/data_folder.h"

namespace tessary::services {
class LocalServices;
}

namespace tessary::driver {

/// For `Log::SetConsoleLevel`, in runs that expect errors.
inline constexpr LogLevel AboveEveryLevel{static_cast<int>(LogLevel::Exception) + 1};

struct DriverOptions {
    /// Empty for a fresh folder that goes with the driver.
    std::string Data;
    std::string Locale = "en_US";
    std::optional<DateTime> Now;
    uint64_t Seed = 1;
    Vec2 Size{540, 1140};
    /// "local", "off" or a URL.
    std::string Services = "local";
    std::map<std::string, std::string, std::less<>> Config;
    /// As in settings.conf.
    std::map<std::string, std::string, std::less<>> Settings;
    bool Dev = false;
    /// One of the workshop's scenes, in place of the game.
    std::string Scene;
    /// Off for a run that never takes them, which would otherwise hold every error of a long session.
    bool KeepErrors = true;
};

/// The real game, without a display and on the stepped clock.
class Driver : public Player {
public:
    Driver() = default;
    ~Driver() override;

    DriverOptions Options;

    void Start();
    /// A game of other scenes, for testing a screen or a script on its own.
    void Start(Engine::Options description);
    /// Quits the game normally; its data stay.
    void Quit();
    void Restart();
    Engine& GetEngine() const override;
    /// The backend of `Options.Services = "local"`. It outlives restarts, and its clock follows the game's.
    services::LocalServices& Services();

    /// Until that menu or popup is open, or that item visible. Throws after 60 game seconds.
    void Until(std::string_view menuOrId);
    /// Waits until the item can be tapped, and taps it.
    void TapWhenReady(std::string_view id);
    void SetClock(DateTime local);
    /// The one cheat: counts the levels before this one as completed, launches again and opens it.
    void SkipToLevel(int index);
    /// Drags over the cells that spell the word.
    void Trace(std::string_view word);
    /// Past any tutorial, types the word on the Riddle's keys in place of what the line holds, and submits it if it
    /// can.
    void Guess(std::string_view word);
    /// The words that the grid happens to spell and the level does not ask for, in alphabetical order.
    std::vector<std::string> BonusWords() const;
    /// Traces the first of them that has not been found.
    void TraceBonusWord();
    /// Acknowledges tutorials and popups, without playing, until nothing is going on in the level.
    void Settle();
    /// Guesses a word of the dictionary that is not the solution.
    void Miss();
    /// Waits for a question of the quiz, and taps its right answer or a wrong one.
    void Answer(bool right);
    /// Completes that many levels, answering whatever comes up, and ends on the end-of-level menu.
    void Play(int levels);
    /// Plays on until that item is visible.
    void PlayUntil(std::string_view id);
    /// One step of `Play`: whatever a player would do next, and a moment for the game to answer.
    void Act();

    /// The current menu's name; empty in the loading scene.
    std::string Menu() const;
    /// The kind of the popup that is not closed, or empty.
    std::string Popup() const;
    Json Look();
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    struct Run;

    static bool IsMenuOrPopup(std::string_view name);
    /// The menu is open and at rest, or the popup is.
    bool IsOpen(std::string_view menuOrPopup) const;
    /// The next word of the level on screen, if it has one left.
    void MakeMove();
    void MakeQuizMove();
    void LookAtLevel(Json& view) const;
    void LookAtBalances(Json& view) const;
    const std::string& DataPath();
    std::string ConnectServices();
    void NoteError(LogLevel level, std::string_view message);

    std::mutex errorsMutex;
    std::vector<std::string> errors;
    LogListener listener{[this](LogLevel level, std::string_view message) { NoteError(level, message); }};
    std::optional<TemporaryFolder> scratch;
    std::string servicesFolder;
    std::shared_ptr<services::LocalServices> localServices;
    std::shared_ptr<Run> run;
};

}  // namespace tessary::driver
