#pragma once

namespace tessary::debug {

/// Bound as a reactive property; setting it with `Enabled` lets the grid play itself.
struct AutomaticPlayConfig {
    double StartDelayInSeconds = 3.0;
    double DelayBetweenWordsInSeconds = 1.5;
    double DelayBetweenLettersInSeconds = 0.05;
    bool Enabled = false;

    bool operator==(const AutomaticPlayConfig&) const = default;
};

}  // namespace tessary::debug
