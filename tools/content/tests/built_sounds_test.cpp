/*
 * Measures each .wav file in the built sounds folder and compares effects with music. Measure runs
 * sox and collects its report, ReadAfter picks numbers out of it, and Decibels converts them. The
 * test needs sox on the path and throws when its report lacks an expected line.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The synthesised sounds as sox measures them, so that a player never has to turn one up to hear it.
namespace tessary::content {
namespace {

namespace fs = std::filesystem;

// Relative to full scale, where an amplitude of 1 is 0 dB. The default of -200 is what Decibels
// gives for silence.
struct Level {
    double PeakDecibels = -200;
    double RmsDecibels = -200;
};

double Decibels(double amplitude) {
    // The floor keeps log10 away from zero, which would give minus infinity.
    return 20 * std::log10(std::max(amplitude, 1e-10));
}

double ReadAfter(const std::string& report, const std::string& label) {
    const size_t at = report.find(label);
    if (at == std::string::npos) throw std::runtime_error("sox said nothing of " + label + ":\n" + report);
    // Reads the number after the first colon that follows the label. The label must match sox's
    // own spacing, as in "RMS     amplitude".
    return std::stod(report.substr(report.find(':', at) + 1));
}

Level Measure(const fs::path& file) {
    // sox writes its statistics to the error stream, so that is sent into the pipe.
    const std::string command = "sox '" + file.string() + "' -n stat 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("could not run sox");
    std::string report;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get())) report += buffer;
    // The lowest sample is negative and may be the larger swing: 0.5 and -0.7 give a peak of 0.7,
    // about -3.1 dB.
    const double peak =
        std::max(std::abs(ReadAfter(report, "Maximum amplitude")), std::abs(ReadAfter(report, "Minimum amplitude")));
    return {Decibels(peak), Decibels(ReadAfter(report, "RMS     amplitude"))};
}

TEST(BuiltSounds, EffectsPeakAtOneLevelNearFullScaleAndTheMusicSitsWellBelow) {
    std::vector<double> effectsRms;
    Level music;
    for (const auto& entry : fs::directory_iterator(fs::path(ASSETS_DIR) / "sounds")) {
        if (entry.path().extension() != ".wav") continue;
        const Level level = Measure(entry.path());
        if (entry.path().stem() == "music") {
            music = level;
            continue;
        }
        EXPECT_NEAR(level.PeakDecibels, -3, 0.5) << entry.path().filename();
        effectsRms.push_back(level.RmsDecibels);
    }
    ASSERT_GT(effectsRms.size(), 40U);
    std::ranges::sort(effectsRms);
    EXPECT_LT(music.PeakDecibels, -9);
    // The middle of the sorted list is the median, so a few very loud or quiet effects do not
    // shift the limit. With a median of -20 dB the music must stay below -26.
    EXPECT_LT(music.RmsDecibels, effectsRms[effectsRms.size() / 2] - 6) << "the music must not cover the effects";
}

}  // namespace
}  // namespace tessary::content
