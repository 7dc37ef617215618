/*
 * Clocks, memory readings and drawing calls that the scenarios and the bare window share, so that
 * both sides of a ratio are measured alike. Times are processor time, which does not grow while
 * the process waits. Readings leave through standard output, one per line.
 */
#include <fmt/core.h>

#include <QtCore/QCoreApplication>
#include <QtQuick/QQuickWindow>
#include <algorithm>
#include <ctime>
#include <fstream>

#include "scenarios.h"

namespace tessary::bench {
namespace {

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
    // Output to a pipe is buffered, and the parent process times each line by its arrival, so a
    // late flush would lengthen the ".wall" reading.
    std::fflush(stdout);
}

void Show(QQuickWindow& window) {
    window.show();
    while (!window.isExposed()) QCoreApplication::processEvents();
    Draw(window);
}

// Sending the event, rather than posting it, handles it before this returns, so a caller can time
// the drawing around the call.
void Draw(QQuickWindow& window) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

double ProcessSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double Memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the name and its colon; stod then passes over the blanks and stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The index is rounded down, with no interpolation: 400 samples at 0.5 give 199.5, so the
    // sample at index 199.
    return samples.at(static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

}  // namespace tessary::bench
