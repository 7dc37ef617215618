/*
 * Plays two parts by its arguments. With a scenario name and a data folder it runs that scenario
 * in this process and leaves the printing to it. Otherwise it gathers the figures of the game and
 * then of the dictionary, prints them as a table or as JSON, and lets the exit status tell whether
 * every budget was met.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "figure.h"
#include "scenarios.h"

namespace {

using namespace tessary::bench;

// A ratio equal to its budget passes, which a budget of 0 depends on. A ratio that is not a number
// compares false and so counts as missed.
bool IsMet(const Figure& figure) {
    return figure.Ratio <= figure.Budget;
}

void PrintTable(const std::vector<Figure>& figures) {
    fmt::print("{:<48} {:>8} {:>8}\n", "figure", "ratio", "budget");
    for (const Figure& figure : figures) {
        fmt::print("{:<48} {:>8.3f} {:>8.2f}{}\n", figure.Name, figure.Ratio, figure.Budget,
                   IsMet(figure) ? "" : "  MISSED");
    }
}

void PrintJson(const std::vector<Figure>& figures) {
    nlohmann::ordered_json list;
    for (const auto& [name, ratio, budget] : figures)
        list.push_back({{"name", name}, {"ratio", ratio}, {"budget", budget}});
    fmt::print("{}\n", list.dump(2));
}

int Run(const std::vector<std::string>& arguments) {
    // These are the arguments that RunIn gives its child process. They are checked ahead of the
    // usage test, which would refuse them.
    if (arguments.size() == 3 && arguments[0] == "--scenario") {
        RunScenario(arguments[1], arguments[2]);
        return EXIT_SUCCESS;
    }
    const bool json = arguments == std::vector<std::string>{"--json"};
    if (!json && !arguments.empty()) throw std::invalid_argument("usage: letterfield-bench [--json]");

    std::vector<Figure> figures = MeasureGame();
    std::ranges::copy(MeasureDictionary(), std::back_inserter(figures));
    json ? PrintJson(figures) : PrintTable(figures);
    // The figures are printed before this, so a failing run still shows which budget was missed.
    return std::ranges::all_of(figures, IsMet) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** words) {
    try {
        return Run({words + 1, words + count});
    } catch (const std::exception& error) {
        // Errors go to standard error, which keeps them out of the JSON or the readings on
        // standard output.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
