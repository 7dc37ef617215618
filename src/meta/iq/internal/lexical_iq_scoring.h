#pragma once

#include <array>
#include <utility>

#include "meta/iq/lexical_iq.h"

namespace tessary::meta {

inline constexpr float MinimumLexicalIQ = 80;
inline constexpr float MaximumLexicalIQ = 200;

enum class LexicalIQType { BrainActivity = 0, LexicalAgility = 1, Vocabulary = 2, Visualization = 3 };

inline constexpr std::array LexicalIQTypes{LexicalIQType::BrainActivity, LexicalIQType::LexicalAgility,
                                           LexicalIQType::Vocabulary, LexicalIQType::Visualization};

/// A curve that rises from the least score towards the greatest as its counter grows.
struct SigmoidDescriptor {
    float k = 0;
    float j = 0;

    void Fields(JsonFields& json) { json.Required("k", k).Required("j", j); }
};

struct LexicalIQCurveValues {
    SigmoidDescriptor Duration;
    SigmoidDescriptor ValidPlays;
    SigmoidDescriptor BonusWords;
    SigmoidDescriptor GameEnded;

    void Fields(JsonFields& json) {
        json.Required("dCoef", Duration).Required("vpCoef", ValidPlays);
        json.Required("bwCoef", BonusWords).Required("egCoef", GameEnded);
    }
};

struct LexicalIQSubScore {
    float Score = MinimumLexicalIQ;
    /// The counter behind the score: for all time, and for today.
    float Cumulative = 0;
    float Today = 0;
    /// The counter at which the score reaches its next whole point; -1 within a point of the maximum.
    float Next = 0;

    bool AtMaximum() const { return Next < 0; }
};

/// By default, those of a player who has not played.
struct LexicalIQStatisticsValues {
    float LexicalIQ = MinimumLexicalIQ;
    /// The share of a normal population that scores higher, from 0 to 1.
    float TopPercentage = 0;
    std::array<LexicalIQSubScore, LexicalIQTypes.size()> SubScores{};

    const LexicalIQSubScore& Of(LexicalIQType type) const { return SubScores.at(std::to_underlying(type)); }
};

struct LexicalIQNextThreshold {
    std::string LocalizationKey;
    float Value = 0;

    bool operator==(const LexicalIQNextThreshold&) const = default;
};

float ComputeClampedValueFromSigmoid(float counter, SigmoidDescriptor curve);
/// The counter whose score is this one.
float ComputeInvertSigmoid(float score, SigmoidDescriptor curve);
double ComputeTopPercentage(double iq);
LexicalIQNextThreshold ComputeNextThreshold(float iq);

/// Negative for a record dated in the future.
int DaysSince(const LexicalIQCurrentUserRecordedValues& record, DateTime now);
/// Adds the counters, and takes the date of what is added.
void Accumulate(LexicalIQCurrentUserRecordedValues& total, const LexicalIQCurrentUserRecordedValues& added);

LexicalIQStatisticsValues ComputeStatistics(const LexicalIQCurrentUserRecordedValues& cumulative,
                                            const LexicalIQCurrentUserRecordedValues& today,
                                            const LexicalIQCurveValues& curves);

}  // namespace tessary::meta
