/*
 * Loads the reference values of the current language in two steps: the shipped file first, then,
 * if a host is set, the online file, whose values replace them. Without the shipped file the
 * online one is not asked for.
 */
#include "meta/iq/internal/lexical_iq_reference_values.h"

namespace tessary::meta {

void LexicalIQReferenceValues::Fields(JsonFields& json) {
    json("md", MeanAllDaysRangeDuration)("mvp", MeanAllDaysRangeValidPlays);
    json("mbw", MeanAllDaysRangeBonusWords)("meg", MeanAllDaysRangeGameEnded);
    json("stdd", StandardDeviationDuration)("stdvp", StandardDeviationValidPlays);
    json("stdbw", StandardDeviationBonusWords)("stdeg", StandardDeviationGameEnded);
}

void LexicalIQReferenceValuesController::InitializeController() {
    language.OnKnown().Subscribe([this] { Load(loading.Renew(Token())).Forget(); }).AddTo(Disposable);
}

Task<> LexicalIQReferenceValuesController::Load(CancellationToken token) {
    const auto shipped = language.ReadShipped<LexicalIQReferenceValues>("PlayerProfileReferenceValues");
    if (!shipped) co_return;
    // Published before the request, so that there are values during it and after a failure.
    property.Set(*shipped);

    const std::string host = settings->Get("iq.reference_host");
    if (host.empty()) co_return;
    try {
        const std::string online =
            co_await http->Get(language.FileIn(host + "/player_profile_reference_values")).FirstAsync(token);
        property.Set(DeserializeJson<LexicalIQReferenceValues>(online));
    } catch (const OperationCanceled&) {
        // Cancelling is not a failure, so it passes by the log below.
        throw;
    } catch (const std::exception& error) {
        Log::Error("#LexicalIQ# ONLINE EXCEPTION : {}", error.what());
    }
}

}  // namespace tessary::meta
