#include "meta/iq/internal/lexical_iq_scoring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessary::meta {
namespace {

constexpr float ScoreRange = MaximumLexicalIQ - MinimumLexicalIQ;
constexpr double PopulationMean = 100;
constexpr double PopulationDeviation = 15;
constexpr std::array Thresholds{85, 115, 130, 145, 200};

LexicalIQSubScore ComputeSubScore(float cumulative, float today, SigmoidDescriptor curve) {
    const float score = ComputeClampedValueFromSigmoid(cumulative, curve);
    const float next = score + 1 < MaximumLexicalIQ ? ComputeInvertSigmoid(std::floor(score) + 1, curve) : -1;
    return {.Score = score, .Cumulative = cumulative, .Today = today, .Next = next};
}

}  // namespace

float ComputeClampedValueFromSigmoid(float counter, SigmoidDescriptor curve) {
    const float growth = counter >= 1 ? std::pow(std::log(counter), curve.j) : 0;
    const float score = MinimumLexicalIQ + ScoreRange * (2 / (1 + std::exp(-curve.k * growth)) - 1);
    return std::clamp(score, MinimumLexicalIQ, MaximumLexicalIQ);
}

float ComputeInvertSigmoid(float score, SigmoidDescriptor curve) {
    const float decay = 2 / ((score - MinimumLexicalIQ) / ScoreRange + 1) - 1;
    return std::exp(std::pow(std::log(decay) / -curve.k, 1 / curve.j));
}

double ComputeTopPercentage(double iq) {
    return std::erfc((iq - PopulationMean) / (PopulationDeviation * std::numbers::sqrt2)) / 2;
}

LexicalIQNextThreshold ComputeNextThreshold(float iq) {
    const auto above = std::ranges::upper_bound(Thresholds, iq);
    const int threshold = above == Thresholds.end() ? Thresholds.back() : *above;
    return {"LexicalIQ_Threshold_" + std::to_string(threshold), static_cast<float>(threshold)};
}

int DaysSince(const LexicalIQCurrentUserRecordedValues& record, DateTime now) {
    return (now.Date() - DateTime::FromTicks(record.RecordedDate).Date()).Days();
}

void Accumulate(LexicalIQCurrentUserRecordedValues& total, const LexicalIQCurrentUserRecordedValues& added) {
    total.Duration += added.Duration;
    total.ValidPlays += added.ValidPlays;
    total.BonusWords += added.BonusWords;
    total.GameEnded += added.GameEnded;
    total.RecordedDate = added.RecordedDate;
}

LexicalIQStatisticsValues ComputeStatistics(const LexicalIQCurrentUserRecordedValues& cumulative,
                                            const LexicalIQCurrentUserRecordedValues& today,
                                            const LexicalIQCurveValues& curves) {
    LexicalIQStatisticsValues values;
    // In the order of LexicalIQType.
    values.SubScores = {
        ComputeSubScore(cumulative.Duration, today.Duration, curves.Duration),
        ComputeSubScore(cumulative.GameEnded, today.GameEnded, curves.GameEnded),
        ComputeSubScore(cumulative.ValidPlays + cumulative.BonusWords, today.ValidPlays + today.BonusWords, curves.ValidPlays),
        ComputeSubScore(cumulative.BonusWords, today.BonusWords, curves.BonusWords),
    };
    float sum = 0;
    for (const LexicalIQSubScore& subScore : values.SubScores) sum += subScore.Score;
    values.LexicalIQ = sum / static_cast<float>(values.SubScores.size());
    values.TopPercentage = static_cast<float>(ComputeTopPercentage(values.LexicalIQ));
    return values;
}

}  // namespace tessary::meta
