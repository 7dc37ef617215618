/*
 * Turns lifetime play counters into four scores from 80 to 200, their mean, and the share of a
 * normal population above that mean. Each score is a sigmoid over the logarithm of its counter,
 * and the inverse of the same curve finds the counter at which the next whole point is reached.
 * ComputeCumulativeLexicalIQ fills everything but the counters of today, which ComputeTodayValues
 * then adds from the dated records. No state is kept here: the curves and the current time come
 * from the caller.
 */
#include "meta/iq/internal/lexical_iq_scoring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/format.h"

namespace tessary::meta {
namespace {

constexpr float ScoreRange = MaximumLexicalIQ - MinimumLexicalIQ;
constexpr double PopulationMean = 100;
constexpr double PopulationDeviation = 15;

// Solves the sigmoid for its exponential term. A score of 140 is halfway up the range, so the
// result is 2 / 1.5 - 1 = 1/3. It falls from 1 at a score of 80 to 0 at 200, where no finite
// counter exists.
float ComputeExpValue(float score) {
    return 2 / ((score - MinimumLexicalIQ) / ScoreRange + 1) - 1;
}

// Undoes exp(-k * log(x)^j) from the outside in: the logarithm over -k gives the growth, and its
// j-th root gives log(x). Neither k nor j may be zero. With both positive, an expValue of 1 leads
// back to a counter of 1.
float ComputeXValue(float expValue, SigmoidDescriptor curve) {
    return std::exp(std::pow(std::log(expValue) / -curve.k, 1 / curve.j));
}

// A score of 100.4 asks for the counter of 101, and exactly 101 asks for that of 102. From 199 up
// the answer is -1, because the curve only approaches 200 and its inverse there is infinite.
float CounterOfNextPoint(float score, SigmoidDescriptor curve) {
    return score + 1 < MaximumLexicalIQ ? ComputeInvertSigmoid(std::floor(score) + 1, curve) : -1;
}

}  // namespace

std::string SigmoidDescriptor::ToString() const {
    return Format("1 / (1 + Exp[(- {0} * Log[x] ^ {1})]", k, j);
}

std::string LexicalIQStatisticsValues::ToString() const {
    // The labels are padded by hand to line up within each group. The next-point counters and the
    // top share are not printed.
    const std::pair<const char*, float> lines[] = {
        {"Lexical IQ          : ", LexicalIQ},
        {"ScoreBrainActivity  : ", ScoreBrainActivity},
        {"ScoreLexicalAgility : ", ScoreLexicalAgility},
        {"ScoreVisualization  : ", ScoreVisualization},
        {"ScoreVocabulary     : ", ScoreVocabulary},
        {"CumulativeRangeBrainActivity   : ", CumulativeRangeBrainActivity},
        {"CumulativeRangeLexicalAgility  : ", CumulativeRangeLexicalAgility},
        {"CumulativeRangeVisualization   : ", CumulativeRangeVisualization},
        {"CumulativeRangeVocabulary      : ", CumulativeRangeVocabulary},
        {"TodayBrainActivity  : ", TodayBrainActivity},
        {"TodayLexicalAgility : ", TodayLexicalAgility},
        {"TodayVisualization  : ", TodayVisualization},
        {"TodayVocabulary     : ", TodayVocabulary},
    };
    std::string text;
    for (const auto& [label, value] : lines) text += Format("{0}{1}\n", label, value);
    return text;
}

// The casts drop the fraction, which rounds down because the scores are positive. The total is cut
// from the exact mean, not from the rounded scores: 100.5, 100.5, 101.5 and 101.5 show a total of
// 101, though the four shown numbers average 100.5.
LexicalIQStatisticsWrapper::LexicalIQStatisticsWrapper(const LexicalIQStatisticsValues& statistics)
    : Values{{LexicalIQType::BrainActivity, static_cast<int>(statistics.ScoreBrainActivity)},
             {LexicalIQType::LexicalAgility, static_cast<int>(statistics.ScoreLexicalAgility)},
             {LexicalIQType::Vocabulary, static_cast<int>(statistics.ScoreVocabulary)},
             {LexicalIQType::Visualization, static_cast<int>(statistics.ScoreVisualization)}},
      LexicalIQ(static_cast<int>(statistics.LexicalIQ)) {}

float ComputeValueFromSigmoid(float counter, SigmoidDescriptor curve) {
    // Below 1 the logarithm is negative, and a fractional power of it would be NaN. Such counters,
    // zero included, count as no growth, which gives 2 / 2 - 1 = 0 and so the minimum score.
    const float growth = counter >= 1 ? std::pow(std::log(counter), curve.j) : 0;
    return MinimumLexicalIQ + ScoreRange * (2 / (1 + std::exp(-curve.k * growth)) - 1);
}

float ComputeClampedValueFromSigmoid(float counter, SigmoidDescriptor curve) {
    // A positive k keeps the curve in range by itself. A negative k would bend it below 80, so the
    // limits are enforced here.
    return std::clamp(ComputeValueFromSigmoid(counter, curve), MinimumLexicalIQ, MaximumLexicalIQ);
}

float ComputeInvertSigmoid(float score, SigmoidDescriptor curve) {
    return ComputeXValue(ComputeExpValue(score), curve);
}

// Here a descriptor is a plain term, with k as the factor and j as the exponent, and no logarithm
// is taken. An empty span gives 0.
float ComputeValueFromPolynomialDescription(float x, std::span<const SigmoidDescriptor> terms) {
    float sum = 0;
    for (const SigmoidDescriptor& term : terms) sum += term.k * std::pow(x, term.j);
    return sum;
}

// Upper tail of a normal distribution with mean 100 and deviation 15: an iq of 100 gives 0.5, and
// 115, one deviation up, gives about 0.16.
double ComputeTopPercentage(double iq) {
    return std::erfc((iq - PopulationMean) / (PopulationDeviation * std::numbers::sqrt2)) / 2;
}

// The deviation is that of log(x), while mean is on the scale of x itself: at x equal to mean the
// result is 0.5. Both x and mean should be positive.
double ComputeCumulativeDistributionLogNormal(double x, double mean, double deviation) {
    return (std::erf(std::log(x / mean) / deviation / std::numbers::sqrt2) + 1) / 2;
}

int DaysSince(const LexicalIQCurrentUserRecordedValues& record, DateTime now) {
    // Both times are cut to their dates first, so a record from 23:59 yesterday is one day old at
    // 00:01.
    return (now.Date() - DateTime::FromTicks(record.RecordedDate).Date()).Days();
}

bool IsRecordValid(const LexicalIQCurrentUserRecordedValues& record, int daysRange, DateTime now) {
    const int days = DaysSince(record, now);
    return days >= 0 && days < daysRange;
}

void Accumulate(LexicalIQCurrentUserRecordedValues& total, const LexicalIQCurrentUserRecordedValues& added) {
    total.Duration += added.Duration;
    total.ValidPlays += added.ValidPlays;
    total.BonusWords += added.BonusWords;
    total.GameEnded += added.GameEnded;
    // The date is overwritten, not compared, so adding an older record last moves the total back
    // in time.
    total.RecordedDate = added.RecordedDate;
}

LexicalIQStatisticsValues ComputeCumulativeLexicalIQ(const LexicalIQCurrentUserRecordedValues& cumulative,
                                                     const LexicalIQCurveValues& curves) {
    LexicalIQStatisticsValues values;
    values.CumulativeRangeBrainActivity = cumulative.Duration;
    values.CumulativeRangeLexicalAgility = cumulative.GameEnded;
    values.CumulativeRangeVisualization = cumulative.BonusWords;
    // ValidPlays holds grid words only, so the bonus words are added to count all words. They
    // therefore raise both visualization and vocabulary.
    values.CumulativeRangeVocabulary = cumulative.ValidPlays + cumulative.BonusWords;

    values.ScoreBrainActivity =
        ComputeClampedValueFromSigmoid(values.CumulativeRangeBrainActivity, curves.DurationCoeficient);
    values.ScoreLexicalAgility =
        ComputeClampedValueFromSigmoid(values.CumulativeRangeLexicalAgility, curves.GameEndedCoeficient);
    values.ScoreVisualization =
        ComputeClampedValueFromSigmoid(values.CumulativeRangeVisualization, curves.BonusWordCoeficient);
    values.ScoreVocabulary =
        ComputeClampedValueFromSigmoid(values.CumulativeRangeVocabulary, curves.ValidePlayCoeficient);

    // Each inverse must use the same curve as its score above, or the next counter would not match
    // the score.
    values.NextDuration = CounterOfNextPoint(values.ScoreBrainActivity, curves.DurationCoeficient);
    values.NextGameEnded = CounterOfNextPoint(values.ScoreLexicalAgility, curves.GameEndedCoeficient);
    values.NextBonusWord = CounterOfNextPoint(values.ScoreVisualization, curves.BonusWordCoeficient);
    values.NextPlays = CounterOfNextPoint(values.ScoreVocabulary, curves.ValidePlayCoeficient);

    values.LexicalIQ =
        (values.ScoreBrainActivity + values.ScoreLexicalAgility + values.ScoreVisualization + values.ScoreVocabulary) /
        4;
    values.TopPercentage = static_cast<float>(ComputeTopPercentage(values.LexicalIQ));
    return values;
}

// Adds onto whatever today counters the given values already hold, so passing a result in again
// would count the day twice. Several records of the same day are summed.
LexicalIQStatisticsValues ComputeTodayValues(const LexicalIQCurrentUserRecordedValuesHistory& history, DateTime now,
                                             LexicalIQStatisticsValues values) {
    for (const LexicalIQCurrentUserRecordedValues& day : history.RecordedValues) {
        if (!IsRecordValid(day, 1, now)) continue;
        values.TodayBrainActivity += day.Duration;
        values.TodayLexicalAgility += day.GameEnded;
        values.TodayVisualization += day.BonusWords;
        values.TodayVocabulary += day.ValidPlays + day.BonusWords;
    }
    return values;
}

}  // namespace tessary::meta
