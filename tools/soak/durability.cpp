#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "driver/child_process.h"
#include "economy/currencies/currencies.h"
#include "levels/user/user_save_data.h"
#include "platform/enum_name.h"
#include "soak.h"

namespace tessary::soak {
namespace {

namespace fs = std::filesystem;

constexpr int KillsPerFolder = 25;
/// Enough to meet every feature that keeps a file.
constexpr int LevelsBeforeDamage = 31;

Progress ProgressOf(const driver::Driver& game) {
    const auto& balances = game.Resolve<economy::ICurrenciesCurrentValueController>();
    const auto& save = game.Resolve<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>>();
    return {save.Value().UserSaveData->MaxLevelIndexCompleted(), balances.Balance(economy::CurrencyType::Stars),
            balances.Balance(economy::CurrencyType::Coins)};
}

struct Outcome {
    bool survived = false;
    std::optional<Progress> first;
    Progress last;
    std::string remark;
};

/// Kills the game `lifetime` seconds after its launch, or after its start-up if `fromStartUp`.
Outcome Launch(const fs::path& data, int levels, const char* mode, std::optional<double> lifetime = {},
               bool fromStartUp = false) {
    driver::ChildProcess child({mode, data, std::to_string(levels)});
    std::jthread killer;
    const auto arm = [&] {
        killer = std::jthread([&child, seconds = *lifetime] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            child.Kill();
        });
    };
    if (lifetime && !fromStartUp) arm();
    Outcome outcome;
    for (std::string line; child.ReadLine(line);) {
        if (!line.starts_with("level ")) {
            outcome.remark = line;
            continue;
        }
        outcome.last = Progress::Parse(line);
        if (!outcome.first && lifetime && fromStartUp) arm();
        outcome.first = outcome.first.value_or(outcome.last);
    }
    killer = {};
    outcome.survived = child.Wait();
    return outcome;
}

std::string KillRepeatedly(uint64_t seed, int kills) {
    SeededRandom dice(seed);
    const TemporaryFolder data;
    Progress stored;
    for (int kill = 0; kill <= kills; ++kill) {
        const bool duringPlay = dice.Range(0, 4) > 0;
        const Outcome run =
            kill < kills ? Launch(data.Path(), 1000, "--play", dice.Range(0.0, duringPlay ? 1.5 : 0.6), duringPlay)
                         : Launch(data.Path(), 1, "--play");
        const bool mustHaveStarted = duringPlay || kill == kills;
        if (!run.remark.empty() || (mustHaveStarted && !run.first) || (kill == kills && !run.survived)) {
            return fmt::format("seed {}: no game after {} kills: {}", seed, kill, run.remark);
        }
        if (!run.first) continue;
        if (!run.first->Covers(stored)) {
            return fmt::format("seed {}, kill {}: had {}, came back with {}", seed, kill, stored.ToString(),
                               run.first->ToString());
        }
        stored = run.last;
    }
    return {};
}

enum class Damage { Emptied, Cut, Garbage };

void Inflict(Damage damage, const fs::path& file) {
    const auto size = fs::file_size(file);
    fs::resize_file(file, damage == Damage::Cut ? size / 2 : 0);
    if (damage != Damage::Garbage) return;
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
    std::ranges::sort(files);
    return files;
}

std::string PlayDamaged(const fs::path& intact, Progress expected, const fs::path& file, Damage damage) {
    const TemporaryFolder data;
    fs::copy(intact, data.Path(), fs::copy_options::recursive);
    const bool unwritable = file.empty();
    if (!unwritable) Inflict(damage, data.Path() / file);
    const Outcome run = Launch(data.Path(), 1, unwritable ? "--play-unwritable" : "--play");

    // What the damaged file itself held is allowed to go.
    if (file.string().contains("userSaveData")) expected.Level = 0;
    if (file == "preferences.json") expected.Stars = expected.Coins = 0;
    if (run.survived && run.first->Covers(expected)) return {};
    return fmt::format("{}: {}", unwritable ? "unwritable folder" : file.string() + " " + EnumName(damage),
                       run.survived ? "came back with " + run.first->ToString() : "no game: " + run.remark);
}

}  // namespace

Progress Progress::Parse(const std::string& line) {
    Progress progress;
    std::string word;
    std::istringstream(line) >> word >> progress.Level >> word >> progress.Stars >> word >> progress.Coins;
    return progress;
}

std::string Progress::ToString() const {
    return fmt::format("level {} stars {} coins {}", Level, Stars, Coins);
}

void PlayLevels(const std::string& dataFolder, int levels, bool writable) {
    driver::Driver game;
    game.Options.Data = dataFolder;
    if (!writable) {
        // Permissions would not stop root; a size limit of nothing fails every write for anybody.
        game.Options.Services = "off";
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    game.Start();
    if (!game.StepUntil([&] { return !game.Menu().empty() && game.Menu() != "LoadingMenu"; })) {
        throw driver::DriverError("The loading screen stays");
    }
    for (int level = 0; level <= levels; ++level) {
        if (level > 0) game.Play(1);
        fmt::print("{}\n", ProgressOf(game).ToString());
        std::fflush(stdout);
    }
}

Failures Kills(const Plan& plan) {
    std::vector<std::function<std::string()>> trials;
    for (int done = 0; done < plan.Kills; done += KillsPerFolder) {
        trials.emplace_back(
            [seed = plan.Seed * 1000 + trials.size(), kills = std::min(KillsPerFolder, plan.Kills - done)] {
                return KillRepeatedly(seed, kills);
            });
    }
    return RunAll(trials);
}

Failures DamagedFiles(const Plan& plan) {
    const TemporaryFolder intact;
    const Outcome played = Launch(intact.Path(), LevelsBeforeDamage, "--play");
    if (!played.survived) return {"The undamaged game did not play: " + played.remark};

    std::vector<std::function<std::string()>> trials{[&] { return PlayDamaged(intact.Path(), played.last, {}, {}); }};
    const std::vector<fs::path> files = FilesOf(intact.Path());
    for (size_t i = 0; i < files.size(); i += static_cast<size_t>(plan.FileStride)) {
        for (const Damage damage : {Damage::Emptied, Damage::Cut, Damage::Garbage}) {
            trials.emplace_back([&, i, damage] { return PlayDamaged(intact.Path(), played.last, files[i], damage); });
        }
    }
    return RunAll(trials);
}

}  // namespace tessary::soak
