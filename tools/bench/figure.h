#pragma once

#include <string>
#include <vector>

namespace tessary::bench {

struct Figure {
    std::string Name;
    double Ratio;
    double Budget;
};

std::vector<Figure> MeasureDictionary();
/// Runs each scenario in a process of its own, and sets it against the baseline.
std::vector<Figure> MeasureGame();

}  // namespace tessary::bench
