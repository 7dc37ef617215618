#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "driver/child_process.h"
#include "figure.h"
#include "platform/storage/data_folder.h"
#include "platform/time/frame_loop.h"

namespace tessary::bench {
namespace {

using Readings = std::map<std::string, double>;

/// Each reading also gets a "<name>.wall": the real seconds from the launch until it came.
Readings RunIn(const std::string& scenario, const std::string& dataFolder) {
    const auto start = std::chrono::steady_clock::now();
    driver::ChildProcess child({"--scenario", scenario, dataFolder},
                               scenario == "baseline" ? "letterfield-baseline" : "");
    Readings readings;
    for (std::string line; child.ReadLine(line);) {
        const std::string name = line.substr(0, line.find(' '));
        readings[name] = std::stod(line.substr(name.size()));
        readings[name + ".wall"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!child.Wait()) throw std::runtime_error("The scenario " + scenario + " failed");
    return readings;
}

/// The best of the rounds, since a busy machine only ever adds time. Each starts on a fresh copy of `data`.
Readings Best(const std::string& scenario, int rounds, const std::string& data = {}) {
    Readings best;
    for (int round = 0; round < rounds; ++round) {
        const TemporaryFolder folder;
        if (!data.empty()) std::filesystem::copy(data, folder.Path(), std::filesystem::copy_options::recursive);
        for (const auto& [name, value] : RunIn(scenario, folder.Path())) {
            best[name] = round == 0 ? value : std::min(best[name], value);
        }
    }
    return best;
}

}  // namespace

std::vector<Figure> MeasureGame() {
    const TemporaryFolder veteran;
    RunIn("prepare-veteran", veteran.Path());

    const Readings baseline = Best("baseline", 9);
    const double firstFrame = Best("first-frame", 9).at("first-frame.wall");
    const double launch = Best("launch", 5).at("launch");
    const Readings longPlay = Best("long-play", 1);
    return {
        {"time to the first frame", firstFrame / baseline.at("first-frame.wall"), 1.5},
        {"processor time from launch to a playable grid", launch / baseline.at("first-frame"), 6},
        {"the same with 5,000 levels completed", Best("launch", 5, veteran.Path()).at("launch") / launch, 1.3},
        {"cost of a frame while tracing, median", Best("tracing", 3).at("frame") / baseline.at("frame"), 2},
        {"logic per frame, 99th percentile", Best("logic", 2).at("logic") / FrameLoop::StepSeconds, 0.1},
        {"peak memory after 30 levels", longPlay.at("peak-memory") / baseline.at("peak-memory"), 3},
        {"memory at level 300 against level 50", longPlay.at("memory-300") / longPlay.at("memory-50"), 1.05},
        {"frames drawn on a still screen", Best("still", 1).at("drawn"), 0},
    };
}

}  // namespace tessary::bench
