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

/// Keeps the best of its runs, since a busy machine only ever adds time. Each starts on a fresh copy of `Data`.
struct Trial {
    std::string Scenario;
    std::string Data;
    Readings Best;

    void Run() {
        const TemporaryFolder folder;
        if (!Data.empty()) std::filesystem::copy(Data, folder.Path(), std::filesystem::copy_options::recursive);
        for (const auto& [name, value] : RunIn(Scenario, folder.Path())) {
            double& best = Best.try_emplace(name, value).first->second;
            best = std::min(best, value);
        }
    }

    double operator[](const std::string& name) const { return Best.at(name); }
};

}  // namespace

std::vector<Figure> MeasureGame() {
    const TemporaryFolder veteranData;
    RunIn("prepare-veteran", veteranData.Path());

    Trial baseline{"baseline"}, firstFrame{"first-frame"}, launch{"launch"}, veteran{"launch", veteranData.Path()};
    Trial tracing{"tracing"}, logic{"logic"}, longPlay{"long-play"}, still{"still"}, openings{"first-openings"};
    // In turns, so that both sides of a ratio meet the same load. The logic's figure has no other side, yet a burst
    // of load lifts its 99th percentile: seven runs spread over the rounds keep it steady.
    constexpr int rounds = 7;
    for (int round = 0; round < rounds; ++round) {
        for (Trial* trial : {&baseline, &firstFrame, &launch, &veteran, &tracing, &logic}) trial->Run();
    }
    for (Trial* trial : {&longPlay, &still, &openings, &openings}) trial->Run();
    return {
        {"time to the first frame", firstFrame["first-frame.wall"] / baseline["first-frame.wall"], 1.5},
        {"processor time from launch to a playable grid", launch["launch"] / baseline["first-frame"], 6},
        {"the same with 5,000 levels completed", veteran["launch"] / launch["launch"], 1.3},
        {"cost of a frame while tracing, median", tracing["frame"] / baseline["frame"], 2},
        {"logic per frame, 99th percentile", logic["logic"] / FrameLoop::StepSeconds, 0.1},
        {"peak memory after 30 levels", longPlay["peak-memory"] / baseline["peak-memory"], 3},
        {"memory at level 300 against level 50", longPlay["memory-300"] / longPlay["memory-50"], 1.05},
        {"frames drawn on a still screen", still["drawn"], 0},
        {"longest frame of a first opening, against a 60 Hz frame", openings["first-opening"] / FrameLoop::StepSeconds,
         3},
    };
}

}  // namespace tessary::bench
