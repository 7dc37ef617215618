#pragma once

#include "backend/web/web_services.h"
#include "meta/iq/internal/lexical_iq_statistics.h"
#include "platform/settings.h"

namespace tessary::meta {

/// How much all players play, to compare one of them with.
struct LexicalIQReferenceValues {
    float MeanAllDaysRangeDuration = 0;
    float MeanAllDaysRangeValidPlays = 0;
    float MeanAllDaysRangeBonusWords = 0;
    float MeanAllDaysRangeGameEnded = 0;
    float StandardDeviationDuration = 0;
    float StandardDeviationValidPlays = 0;
    float StandardDeviationBonusWords = 0;
    float StandardDeviationGameEnded = 0;

    void Fields(JsonFields& json);
};

/// Reads the values that ship with the game, then those online. No screen shows them, so the game neither binds this
/// nor ships the files.
class LexicalIQReferenceValuesController final : public LexicalIQValueController<LexicalIQReferenceValues> {
    void InitializeController() override;
    Task<> Load(CancellationToken token);

    CancellationTokenSource loading;

    LexicalIQLanguage language;
    Inject<backend::IObservableHttpClientService> http;
    Inject<Settings> settings;
};

}  // namespace tessary::meta
