#pragma once

#include <map>
#include <span>
#include <string>

#include "meta/iq/lexical_iq.h"

namespace tessary::meta {

inline constexpr float MinimumLexicalIQ = 80;
inline constexpr float MaximumLexicalIQ = 200;

enum class LexicalIQType { BrainActivity = 0, LexicalAgility = 1, Vocabulary = 2, Visualization = 3 };

/// A curve that rises from the least score towards the greatest as its counter grows.
struct SigmoidDescriptor {
    float k = 0;
    float j = 0;

    void Fields(JsonFields& json) { json.Required("k", k).Required("j", j); }
    std::string ToString() const;
};

struct LexicalIQCurveValues {
    SigmoidDescriptor DurationCoeficient;
    SigmoidDescriptor ValidePlayCoeficient;
    SigmoidDescriptor BonusWordCoeficient;
    SigmoidDescriptor GameEndedCoeficient;

    void Fields(JsonFields& json) {
        json.Required("dCoef", DurationCoeficient).Required("vpCoef", ValidePlayCoeficient);
        json.Required("bwCoef", BonusWordCoeficient).Required("egCoef", GameEndedCoeficient);
    }
};

/// Brain activity counts seconds, lexical agility levels, visualization bonus words, and vocabulary all words.
/// The defaults are those of a player who has not played.
struct LexicalIQStatisticsValues {
    /// The mean of the four scores.
    float LexicalIQ = MinimumLexicalIQ;
    /// The share of a normal population that scores higher, from 0 to 1.
    float TopPercentage = 0;

    float ScoreBrainActivity = MinimumLexicalIQ;
    float ScoreLexicalAgility = MinimumLexicalIQ;
    float ScoreVisualization = MinimumLexicalIQ;
    float ScoreVocabulary = MinimumLexicalIQ;

    float CumulativeRangeBrainActivity = 0;
    float CumulativeRangeLexicalAgility = 0;
    float CumulativeRangeVisualization = 0;
    float CumulativeRangeVocabulary = 0;

    // The counter at which each score reaches its next whole point; -1 within a point of the maximum.
    float NextDuration = 0;
    float NextGameEnded = 0;
    float NextBonusWord = 0;
    float NextPlays = 0;

    float TodayBrainActivity = 0;
    float TodayLexicalAgility = 0;
    float TodayVisualization = 0;
    float TodayVocabulary = 0;

    std::string ToString() const;
};

/// The scores as the player sees them: rounded down.
struct LexicalIQStatisticsWrapper {
    explicit LexicalIQStatisticsWrapper(const LexicalIQStatisticsValues& statistics);

    std::map<LexicalIQType, int> Values;
    int LexicalIQ;
};

float ComputeValueFromSigmoid(float counter, SigmoidDescriptor curve);
float ComputeClampedValueFromSigmoid(float counter, SigmoidDescriptor curve);
/// The counter whose score is this one.
float ComputeInvertSigmoid(float score, SigmoidDescriptor curve);
/// The sum of k * x^j.
float ComputeValueFromPolynomialDescription(float x, std::span<const SigmoidDescriptor> terms);

double ComputeTopPercentage(double iq);
double ComputeCumulativeDistributionLogNormal(double x, double mean, double deviation);

/// Negative for a record dated in the future.
int DaysSince(const LexicalIQCurrentUserRecordedValues& record, DateTime now);
/// Whether the record is of the last `daysRange` days, today included.
bool IsRecordValid(const LexicalIQCurrentUserRecordedValues& record, int daysRange, DateTime now);
/// Adds the counters, and takes the date of what is added.
void Accumulate(LexicalIQCurrentUserRecordedValues& total, const LexicalIQCurrentUserRecordedValues& added);

/// Everything but today's counters.
LexicalIQStatisticsValues ComputeCumulativeLexicalIQ(const LexicalIQCurrentUserRecordedValues& cumulative,
                                                     const LexicalIQCurveValues& curves);
/// These values with today's counters added.
LexicalIQStatisticsValues ComputeTodayValues(const LexicalIQCurrentUserRecordedValuesHistory& history, DateTime now,
                                             LexicalIQStatisticsValues values = {});

}  // namespace tessary::meta
