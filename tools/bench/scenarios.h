#pragma once

#include <string>
#include <string_view>
#include <vector>

class QQuickWindow;

/// A scenario has a fresh process to itself, and prints what it measures as "name value" lines.
namespace tessary::bench {

void RunScenario(std::string_view name, const std::string& dataFolder);

void Report(std::string_view name, double value);
void Show(QQuickWindow& window);
/// Draws what has changed, at once.
void Draw(QQuickWindow& window);
double ProcessSeconds();
double ThreadSeconds();
/// In kilobytes, by its name in /proc/self/status.
double Memory(std::string_view field);
double Percentile(std::vector<double> samples, double fraction);

}  // namespace tessary::bench
