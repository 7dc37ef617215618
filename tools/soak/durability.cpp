/*
 * Checks that a player's progress outlives kills, damaged files and a folder that cannot be
 * written. Launch runs the game in a child process, in one of the modes that PlayAsChild accepts,
 * and reads the progress lines that PlayLevels or PlayDailyPuzzles prints there. Kills and
 * DamagedFiles build lists of trials, each with a temporary folder of its own so that they can run
 * side by side. A trial returns an empty string when it passes and a description when it fails.
 */
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>

#include "driver/child_process.h"
#include "economy/currencies/currencies.h"
#include "levels/user/user_save_data.h"
#include "platform/enum_name.h"
#include "soak.h"

namespace tessary::soak {
namespace {

namespace fs = std::filesystem;

constexpr int KillsPerFolder = 25;
/// Enough to meet every feature that keeps a file, with a daily puzzle besides.
constexpr int LevelsBeforeDamage = 31;

Progress ProgressOf(const driver::Driver& game) {
    const auto& balances = game.Resolve<economy::ICurrenciesCurrentValueController>();
    const auto& save = game.Resolve<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>>();
    return {save.Value().UserSaveData->MaxLevelIndexCompleted(), balances.Balance(economy::CurrencyType::Stars),
            balances.Balance(economy::CurrencyType::Coins)};
}

/// When to kill a launch: that many seconds after it printed that many progress lines (none: after the launch).
struct KillAt {
    int lines = 0;
    double seconds = 0;
};

void PrintProgress(driver::Driver& game) {
    // Errors go out under a prefix that Launch does not take for progress, so they end up among
    // the remarks.
    for (const std::string& error : game.TakeErrors()) fmt::print("logged: {}\n", error);
    fmt::print("{}\n", ProgressOf(game).ToString());
    // Output to a pipe is buffered in blocks; without the flush, a kill would lose lines and the
    // parent would time them wrongly.
    std::fflush(stdout);
}

/// Permissions would not stop root. A read-only mount, seen by this process alone, refuses even new files and
/// renames; where that takes rights this process lacks, a size limit of nothing still fails every write.
void MakeUnwritable(const std::string& folder) {
    // Each step needs the one before: a mount namespace of its own, no spreading of mounts back to
    // the system, the folder bound onto itself to become a mount point, and then the remount,
    // because a first bind ignores the read-only flag.
    const bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                         mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    if (mounted) return;
    // A write beyond the limit raises this signal, which would end the process. Ignored, it leaves
    // the write to fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

struct Outcome {
    bool survived = false;
    /// Ended by our kill, not by itself.
    bool killed = false;
    // Empty when the launch ended before it printed any progress.
    std::optional<Progress> first;
    Progress last;
    /// What it printed besides its progress: the errors it logged, or why it failed.
    std::vector<std::string> remarks;
    /// Wall seconds from the launch to the first progress, and from there to each later one on average.
    double startUp = 0;
    double perLevel = 0;
};

Outcome Launch(const fs::path& data, int levels, const char* mode, std::optional<KillAt> kill = {}) {
    using Clock = std::chrono::steady_clock;
    // Declared before the killer, whose thread refers to it, so that on any way out the thread is
    // joined before the child is destroyed.
    driver::ChildProcess child({mode, data, std::to_string(levels)});
    std::jthread killer;
    const auto arm = [&] {
        killer = std::jthread([&child, seconds = kill->seconds] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            child.Kill();
        });
    };
    if (kill && kill->lines == 0) arm();
    Outcome outcome;
    const auto launched = Clock::now();
    int lines = 0;
    // Runs until the child's output ends, whether the child finished or was killed.
    for (std::string line; child.ReadLine(line);) {
        if (!line.starts_with("level ")) {
            outcome.remarks.push_back(line);
            continue;
        }
        outcome.last = Progress::Parse(line);
        outcome.first = outcome.first.value_or(outcome.last);
        const double elapsed = std::chrono::duration<double>(Clock::now() - launched).count();
        if (++lines == 1) outcome.startUp = elapsed;
        // Lines at 3, 5 and 9 seconds give a start-up of 3 and (9 - 3) / 2 = 3 per level. A single
        // line gives no pace, so it stays 0.
        outcome.perLevel = lines > 1 ? (elapsed - outcome.startUp) / (lines - 1) : 0;
        if (kill && lines == kill->lines) arm();
    }
    // Joins the thread, sitting out what is left of its sleep, so that Kill cannot run during or
    // after Wait.
    killer = {};
    outcome.survived = child.Wait();
    outcome.killed = child.WasKilled();
    return outcome;
}

std::string KillRepeatedly(uint64_t seed, int kills) {
    SeededRandom dice(seed);
    const TemporaryFolder data;
    Progress stored;
    // Guesses until the first launches tell, so that kills land anywhere in a start-up or a level.
    double startUp = 2, perLevel = 2;
    // One round more than there are kills: the last launch is left alone and has to play a level
    // and end well.
    for (int kill = 0; kill <= kills; ++kill) {
        const bool duringPlay = dice.Range(0, 4) > 0;
        // Braces evaluate from left to right, so a seed draws its dice in a fixed order. The upper
        // bounds are measured times, though, so the moments of the kills still vary between runs.
        const KillAt at =
            duringPlay ? KillAt{dice.Range(1, 4), dice.Range(0.0, perLevel)} : KillAt{0, dice.Range(0.0, startUp)};
        // A thousand levels are far more than the kill waits for; a game that ends by itself
        // before it counts as a failure.
        const Outcome run = kill < kills ? Launch(data.Path(), 1000, "--play", at) : Launch(data.Path(), 1, "--play");
        // A kill during play is timed from a progress line, so that line must exist. A kill during
        // start-up may come before the first one.
        const bool mustHaveStarted = duringPlay || kill == kills;
        const bool ended = kill < kills ? run.killed : run.survived;
        if (!ended || !run.remarks.empty() || (mustHaveStarted && !run.first)) {
            return fmt::format("seed {}: no game after {} kills: {}", seed, kill,
                               run.remarks.empty() ? "it crashed" : fmt::format("{}", fmt::join(run.remarks, "; ")));
        }
        // Killed before it showed anything: what was stored earlier remains the measure for the
        // next launch.
        if (!run.first) continue;
        // The game may be ahead of what it last printed, as a kill can land between saving a level
        // and printing it.
        if (!run.first->Covers(stored)) {
            return fmt::format("seed {}, kill {}: had {}, came back with {}", seed, kill, stored.ToString(),
                               run.first->ToString());
        }
        stored = run.last;
        startUp = run.startUp;
        // A run with one line has no pace to offer, so the former estimate stays.
        if (run.perLevel > 0) perLevel = run.perLevel;
    }
    return {};
}

enum class Damage { Emptied, Cut, Garbage };

void Inflict(Damage damage, const fs::path& file) {
    const auto size = fs::file_size(file);
    // A file of 1001 bytes is cut to 500; the other two kinds start from nothing.
    fs::resize_file(file, damage == Damage::Cut ? size / 2 : 0);
    if (damage != Damage::Garbage) return;
    // Seeded with the size, so files of equal length get the same garbage in every run. At least
    // 64 bytes are written, even over an empty file.
    SeededRandom dice(size);
    std::ofstream out(file, std::ios::binary);
    for (size_t i = 0; i < std::max<size_t>(size, 64); ++i) out.put(static_cast<char>(dice.Next()));
}

/// The game's own files, without those of the stand-in server.
std::vector<fs::path> FilesOf(const fs::path& data) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path file = fs::relative(entry.path(), data);
        if (entry.is_regular_file() && *file.begin() != "local-services") files.push_back(file);
    }
    // Directories are listed in no particular order; sorting makes a stride pick the same files
    // each time.
    std::ranges::sort(files);
    return files;
}

// An empty `file` stands for the trial with the unwritable folder. Works on a copy, because all
// trials share the intact folder.
std::string PlayDamaged(const fs::path& intact, Progress expected, const fs::path& file, Damage damage) {
    const TemporaryFolder data;
    fs::copy(intact, data.Path(), fs::copy_options::recursive);
    const bool unwritable = file.empty();
    if (!unwritable) Inflict(damage, data.Path() / file);
    const std::string what = unwritable ? "unwritable folder" : file.string() + " " + EnumName(damage);
    const Outcome run = Launch(data.Path(), 1, unwritable ? "--play-unwritable" : "--play");

    // What the damaged file itself held is allowed to go.
    if (file.string().contains("userSaveData")) expected.Level = 0;
    // Damaged preferences excuse the loss of both balances, but not of the level.
    if (file == "preferences.json") expected.Stars = expected.Coins = 0;
    const auto failure = [&](const std::string& when, const Outcome& outcome) {
        return fmt::format("{}: {} {}", what, when,
                           outcome.survived ? "came back with " + outcome.first->ToString()
                                            : fmt::format("no game: {}", fmt::join(outcome.remarks, "; ")));
    };
    // A game that survived has printed at least once, since PlayLevels does so before its first
    // level; `first` may then be read unchecked.
    if (!run.survived || !run.first->Covers(expected)) return failure("at once", run);

    // The folder must be sound again afterwards: what the unwritable game could not store was never the player's.
    if (!unwritable) expected = run.last;
    // Zero levels: the game loads, prints its progress once and ends.
    const Outcome next = Launch(data.Path(), 0, "--play");
    if (!next.survived || !next.first->Covers(expected)) return failure("on the next launch", next);
    return {};
}

}  // namespace

Progress Progress::Parse(const std::string& line) {
    Progress progress;
    std::string word;
    std::istringstream(line) >> word >> progress.Level >> word >> progress.Stars >> word >> progress.Coins;
    return progress;
}

// Launch knows progress by its "level " prefix and Parse reads the numbers by position, so all
// three must change together.
std::string Progress::ToString() const {
    return fmt::format("level {} stars {} coins {}", Level, Stars, Coins);
}

void PlayLevels(const std::string& dataFolder, int levels, bool writable) {
    driver::Driver game;
    game.Options.Data = dataFolder;
    if (!writable) {
        game.Options.Services = "off";
        // Done before the start, so that the game meets the unwritable folder from its first file
        // on.
        MakeUnwritable(dataFolder);
    }
    game.Start();
    if (!game.StepUntil([&] { return !game.Menu().empty() && game.Menu() != "LoadingMenu"; })) {
        throw driver::DriverError("The loading screen stays");
    }
    // Round 0 prints the progress as loaded, so 1 level gives two lines.
    for (int level = 0; level <= levels; ++level) {
        if (level > 0) game.Play(1);
        PrintProgress(game);
    }
}

void PlayDailyPuzzles(const std::string& dataFolder, int puzzles) {
    constexpr const char* door = "SplashMenu/DailyPuzzleButton";
    driver::Driver game;
    game.Options.Data = dataFolder;
    game.Start();
    // A returning player is greeted by popups and tutorials first; while one is up, the way to play is hidden.
    const auto isFree = [&] {
        const auto isInterrupted = [&] { return !game.CanTap(door) || !game.Popup().empty(); };
        // Free means that the button can be tapped and then stays so for a while, as a popup may
        // follow late.
        return !isInterrupted() && !game.StepUntil(isInterrupted, 2);
    };
    // Counts rounds rather than real time: what isFree and Act take is not included, and it gives
    // up after 481 rounds.
    for (double waited = 0; !isFree(); waited += 0.25) {
        if (waited > 120)
            throw driver::DriverError("No way to the daily puzzles from " + game.Menu() + " " + game.Popup());
        if (game.Popup().empty() && game.CanTap("SplashMenu/PlayButton")) {
            game.Wait(0.25);
        } else {
            game.Act();
        }
    }
    game.Tap(door);
    game.Until("DailyPuzzleMenu");
    PrintProgress(game);
    game.Play(puzzles);
    PrintProgress(game);
}

Failures Kills(const Plan& plan) {
    std::vector<std::function<std::string()>> trials;
    for (int done = 0; done < plan.Kills; done += KillsPerFolder) {
        // 60 kills make folders of 25, 25 and 10. With seed 3 their own seeds are 3000, 3001 and
        // 3002, and a failure names the one it had.
        trials.emplace_back(
            [seed = plan.Seed * 1000 + trials.size(), kills = std::min(KillsPerFolder, plan.Kills - done)] {
                return KillRepeatedly(seed, kills);
            });
    }
    return RunAll(trials, plan.Jobs);
}

Failures DamagedFiles(const Plan& plan) {
    const TemporaryFolder intact;
    Outcome played = Launch(intact.Path(), LevelsBeforeDamage, "--play");
    // Plays on in the same folder and replaces the outcome, so the trials expect the progress
    // after the daily puzzle.
    if (played.survived) played = Launch(intact.Path(), 1, "--play-daily");
    if (!played.survived) return {fmt::format("The undamaged game did not play: {}", fmt::join(played.remarks, "; "))};

    std::vector<std::function<std::string()>> trials{[&] { return PlayDamaged(intact.Path(), played.last, {}, {}); }};
    const std::vector<fs::path> files = FilesOf(intact.Path());
    // A stride of 3 takes files 0, 3, 6 and so on. It must be above zero or the loop would not
    // end; Run checks that.
    for (size_t i = 0; i < files.size(); i += static_cast<size_t>(plan.FileStride)) {
        for (const Damage damage : {Damage::Emptied, Damage::Cut, Damage::Garbage}) {
            // The loop variables are copied because the trial runs after the loop. The rest may be
            // references, as RunAll returns after its last trial.
            trials.emplace_back([&, i, damage] { return PlayDamaged(intact.Path(), played.last, files[i], damage); });
        }
    }
    return RunAll(trials, plan.Jobs);
}

}  // namespace tessary::soak
