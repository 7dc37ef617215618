#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

/// A benchmark reports a missed budget as an error, which must fail the run.
struct BudgetReporter final : benchmark::ConsoleReporter {
    BudgetReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) overBudget = overBudget || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }

    bool overBudget = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.overBudget ? EXIT_FAILURE : EXIT_SUCCESS;
}
