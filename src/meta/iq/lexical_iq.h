#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/json.h"
#include "platform/reactive/subject.h"

// The lexical IQ is a playful score of word skill, from 80 to 200, computed from what the player does in levels.
// Each record below is injected as its `IReadOnlyReactiveProperty`, which has no value until start-up has loaded it.
namespace tessary {
class Container;
}

namespace tessary::meta {

struct LexicalIQCurrentUserRecordedValues {
    /// Seconds spent in completed levels.
    float Duration = 0;
    /// Grid words found.
    float ValidPlays = 0;
    float BonusWords = 0;
    /// Levels completed.
    float GameEnded = 0;
    /// The local time of the last addition, in ticks.
    int64_t RecordedDate = 0;

    void Fields(JsonFields& json) {
        json("d", Duration)("vp", ValidPlays)("bw", BonusWords)("ge", GameEnded)("rd", RecordedDate);
    }
};

/// One record a day; those before today are dropped at start-up.
struct LexicalIQCurrentUserRecordedValuesHistory {
    std::vector<LexicalIQCurrentUserRecordedValues> RecordedValues;

    void Fields(JsonFields& json) { json("recordedValues", RecordedValues); }
};

/// The lifetime totals.
struct LexicalIQCurrentUserRecordedValuesCumulative {
    LexicalIQCurrentUserRecordedValues RecordedValue;

    void Fields(JsonFields& json) { json("recordedValue", RecordedValue); }
};

struct AllTimeBestLexicalIQValue {
    float Value = 0;
};
struct AllTimeBestBrainActivityValue {
    float Value = 0;
};
struct AllTimeBestLexicalAgilityValue {
    float Value = 0;
};
struct AllTimeBestVisualizationValue {
    float Value = 0;
};
struct AllTimeBestVocabularyValue {
    float Value = 0;
};

class ILexicalIQEligibilityService {
public:
    virtual ~ILexicalIQEligibilityService() = default;
    /// Whether the player has completed the level that opens the lexical IQ.
    virtual bool IsEligible() const = 0;
    virtual const IReadOnlyReactiveProperty<bool>& IsEligibleProperty() const = 0;
};

class IDebugConsoleLexicalIQController {
public:
    virtual ~IDebugConsoleLexicalIQController() = default;
    virtual void PushHistoryOneDayToThePast() = 0;
};

struct LexicalIQInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::meta
