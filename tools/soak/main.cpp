/*
 * Serves both as the soak test and as the child process that the test launches. Run first offers
 * the arguments to PlayAsChild; if they name no role, they are read as a plan, and random play,
 * kills and damaged files are tried and reported in turn. Trials share the threads of RunAll. The
 * exit status tells a parent whether the child played through, and a user whether everything
 * passed.
 */
#include <atomic>
#include <cstdlib>
#include <thread>

#include "soak.h"

namespace tessary::soak {
namespace {

constexpr const char* Usage =
    "usage: letterfield-soak [--seed N] [--frames N] [--kills N] [--file-stride N] [--jobs N]\n"
    "       letterfield-soak --random-play SEED FRAMES    plays one trial of random play again, as a failure names it";

Plan ParsePlan(const std::vector<std::string>& arguments) {
    Plan plan;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        // Options come in pairs, so a name without a value is refused.
        if (i + 1 == arguments.size()) throw std::invalid_argument(Usage);
        const int value = std::stoi(arguments[i + 1]);
        if (name == "--seed") {
            plan.Seed = static_cast<uint64_t>(value);
        } else if (name == "--frames") {
            plan.Frames = value;
        } else if (name == "--kills") {
            plan.Kills = value;
        } else if (name == "--file-stride") {
            plan.FileStride = value;
        } else if (name == "--jobs") {
            plan.Jobs = value;
        } else {
            throw std::invalid_argument(Usage);
        }
    }
    return plan;
}

/// Answers whether the arguments were those of a child process.
bool PlayAsChild(const std::vector<std::string>& arguments) {
    // A valid plan has an even number of arguments, so three can never be one. Three with an
    // unknown role fall through to ParsePlan, which refuses them.
    if (arguments.size() != 3) return false;
    const std::string& role = arguments[0];
    // Being set is enough, even to an empty value.
    Log::SetConsoleLevel(std::getenv("LETTERFIELD_SOAK_LOG") ? LogLevel::Info : driver::AboveEveryLevel);
    if (role == "--random-play") {
        PlayAtRandom(std::stoull(arguments[1]), std::stoi(arguments[2]));
    } else if (role == "--play" || role == "--play-unwritable") {
        PlayLevels(arguments[1], std::stoi(arguments[2]), role == "--play");
    } else if (role == "--play-daily") {
        PlayDailyPuzzles(arguments[1], std::stoi(arguments[2]));
    } else {
        return false;
    }
    return true;
}

bool Report(const std::string& title, const Failures& failures) {
    fmt::print("{}: {}\n", title, failures.empty() ? "ok" : "FAILED");
    for (const std::string& failure : failures) fmt::print("  {}\n", failure);
    std::fflush(stdout);
    return failures.empty();
}

int Run(const std::vector<std::string>& arguments) {
    if (PlayAsChild(arguments)) return EXIT_SUCCESS;
    const Plan plan = ParsePlan(arguments);
    bool passed = Report(fmt::format("{} frames of random play", plan.Frames), RandomPlay(plan));
    // Unlike &&, this runs the next test even when an earlier one has failed.
    passed &= Report(fmt::format("{} kills", plan.Kills), Kills(plan));
    if (plan.FileStride > 0) passed &= Report("damaged files", DamagedFiles(plan));
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

Failures RunAll(const std::vector<std::function<std::string()>>& trials, int jobs) {
    // One slot per trial, sized beforehand, lets the workers write without a lock and keeps
    // failures in the order of the trials.
    Failures outcomes(trials.size());
    std::atomic<size_t> next = 0;
    // The number of cores may be reported as 0, hence at least one worker.
    std::vector<std::jthread> workers(jobs > 0 ? static_cast<unsigned>(jobs)
                                               : std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter gives each index to one worker; a slow trial holds up no other.
            for (size_t i = next++; i < trials.size(); i = next++) outcomes[i] = trials[i]();
        });
    }
    // Joins the workers, which must be done before the outcomes are touched.
    workers.clear();
    std::erase(outcomes, "");
    return outcomes;
}

}  // namespace tessary::soak

int main(int count, char** words) {
    try {
        return tessary::soak::Run({words + 1, words + count});
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return EXIT_FAILURE;
    }
}
