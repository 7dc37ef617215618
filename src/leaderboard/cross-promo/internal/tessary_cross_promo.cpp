/*
 * Starts the cross-promotion client once the localization is ready, and shows its overlay before
 * the home menu is entered from elsewhere than the loading menu. Start finds the client's
 * language, builds the client and initializes it; a failure is retried at the next localization
 * signal. ShowCrossPromo depends on that success and announces, through a shared property, how
 * long the overlay is up.
 */
#include "leaderboard/cross-promo/internal/tessary_cross_promo.h"

#include <map>

#include "leaderboard/cross-promo/cross_promo_installer.h"
#include "platform/enum_name.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::leaderboard {

using namespace backend::cross_promo;

namespace {

/// Every build shows the live promotions.
constexpr bool IsProd = true;

}  // namespace

// Only the part before the first hyphen is looked up: "pt-BR" gives "pt", and "fr" is taken whole.
// Chinese needs the full tag, since the script decides: "zh-TW" is logged and becomes
// ChineseTraditional. A language outside the table, such as "ru", is an error.
Result<Language, Exception> TessaryCrossPromo::GetCrossPromoLanguageFromLang(std::string_view languageTag) {
    using enum Language;
    using Outcome = Result<Language, Exception>;
    static const std::map<std::string_view, Language> Languages{
        {"fr", French},     {"en", English}, {"de", German},  {"es", Spanish},   {"nl", Dutch},
        {"pt", Portuguese}, {"it", Italian}, {"tr", Turkish}, {"da", Danish},    {"ja", Japanese},
        {"ko", Korean},     {"pl", Polish},  {"fi", Finnish}, {"no", Norwegian},
    };

    const std::string_view code = languageTag.substr(0, languageTag.find('-'));
    if (const auto found = Languages.find(code); found != Languages.end()) return Outcome::Ok(found->second);
    if (code != "zh") return Outcome::Err(Exception(Format("Language not found for CrossPromo {0}", languageTag)));

    if (languageTag == "zh-Hans") return Outcome::Ok(ChineseSimplified);
    if (languageTag != "zh-Hant")
        Log::Exception("Language not found for Chinese lang : {}, defaulting to ChineseTraditional", languageTag);
    return Outcome::Ok(ChineseTraditional);
}

void TessaryCrossPromo::InitializeController() {
    localizationInitialized->Subscribe([this] { Start().Forget(); }).AddTo(Disposable);
}

Task<> TessaryCrossPromo::Start() {
    if (initSucces) co_return;
    const auto started = co_await Init();
    // The client outlives the scene, so it is already running after a change of language.
    initSucces = started.IsOk() || started.UnsafeGetErr() == InitializeError::AlreadyInitialized;
    if (initSucces) co_return;

    // Most launches have nothing to promote, which is no fault.
    const InitializeError reason = started.UnsafeGetErr();
    Log::Write(reason == InitializeError::InnerException ? LogLevel::Exception : LogLevel::Info,
               "Failed to initialize CrossPromo resason :" + EnumName(reason));
}

Task<Result<InitializeError>> TessaryCrossPromo::Init() {
    // The client is kept even when its initialization fails, so a retry reuses it, with the
    // language it was built for. A tag without a known language builds nothing, and the next
    // attempt reads the culture again.
    if (!crossPromoService) {
        const auto language = GetCrossPromoLanguageFromLang(localizationManager->GetCultureInfo().Name);
        if (language.LogIfException().IsErr()) co_return Result<InitializeError>::Err(InitializeError::InnerException);
        crossPromoService = &builder->Build(device->ApplicationIdentifier(), language.UnsafeUnwrap(), IsProd);
    }
    co_return co_await crossPromoService->InitializeAsync({});
}

// The level must lie above the minimum, not on it: with a minimum of 20, index 20 is refused and
// 21 passes.
bool TessaryCrossPromo::CanShowCrossPromo() const {
    return configValuesService->GetBoolValue(levels::DefaultConfigKeys::CrossPromoAvailable) &&
           save->Value().UserSaveData->MaxLevelIndexCompleted() >
               configValuesService->GetIntValue(levels::DefaultConfigKeys::CrossPromoMinLevel);
}

auto TessaryCrossPromo::ShowCrossPromo(CancellationToken token) -> Task<Shown> {
    if (!CanShowCrossPromo()) co_return Shown::Err(DisplayError::NoCrossPromoAvailable);
    // Success also implies that crossPromoService is set, so the call below can't meet a null
    // pointer.
    if (!InitSucces()) co_return Shown::Err(DisplayError::NotInitialized);

    IsCrossPromoInterstitielShowed->SetAndForceNotify({.isVisible = true});
    // Runs on each way out, a cancellation or an exception included; otherwise observers would
    // believe the overlay still up.
    const Finally hide([this] { IsCrossPromoInterstitielShowed->SetAndForceNotify({.isVisible = false}); });
    const Shown shown = co_await crossPromoService->DisplayAsync(token);
    token.ThrowIfCancellationRequested();
    co_return shown;
}

Task<> TessaryCrossPromo::BeforeEntering(bool fromLoadingMenu, CancellationToken token) {
    // The outcome is dropped: a promotion that can't be shown doesn't hold up the menu.
    if (!fromLoadingMenu) co_await ShowCrossPromo(token);
}

void CrossPromoInstaller::InstallBindings(Container& container) const {
    container.BindProperty<CrossPromoVisibility>();
    BindController<TessaryCrossPromo, menus::IHomeFeature>(container);
}

}  // namespace tessary::leaderboard
