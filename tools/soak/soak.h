#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"

/// Each trial has two halves: the one that plans it and judges, and the one that plays in a child process.
namespace tessary::soak {

struct Plan {
    uint64_t Seed = 1;
    int Frames = 1'000'000;
    int Kills = 200;
    /// Damages every n-th file of the data folder; 0 for none.
    int FileStride = 1;
    /// Games played side by side; 0 for one a core.
    int Jobs = 0;
};

/// What went wrong, each with what it takes to repeat it.
using Failures = std::vector<std::string>;

Failures RandomPlay(const Plan& plan);
Failures Kills(const Plan& plan);
Failures DamagedFiles(const Plan& plan);

void PlayAtRandom(uint64_t seed, int frames);
/// Prints the progress at the start and after each level.
void PlayLevels(const std::string& dataFolder, int levels, bool writable);
/// From the home screen, as PlayLevels.
void PlayDailyPuzzles(const std::string& dataFolder, int puzzles);

/// Runs these trials side by side, `jobs` at a time (0: one a core); each answers a failure or nothing.
Failures RunAll(const std::vector<std::function<std::string()>>& trials, int jobs);

/// What a player would hate to lose.
struct Progress {
    int Level = 0;
    int Stars = 0;
    int Coins = 0;

    static Progress Parse(const std::string& line);
    std::string ToString() const;
    bool Covers(const Progress& earlier) const {
        return Level >= earlier.Level && Stars >= earlier.Stars && Coins >= earlier.Coins;
    }
};

}  // namespace tessary::soak
