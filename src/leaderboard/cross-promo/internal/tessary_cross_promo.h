/*
 * Puts the cross-promotion client behind one controller that starts it by itself and offers the
 * overlay both to the home menu, through IHomeFeature, and to direct callers. The success flag and
 * the client pointer are the private state that ShowCrossPromo relies on.
 */
#pragma once

#include <string_view>

#include "backend/crosspromo/cross_promo.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "leaderboard/cross-promo/cross_promo_visibility.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "menus/home/home_feature.h"
#include "platform/device/device.h"

namespace tessary::leaderboard {

/// Starts the cross-promotion client, and shows its overlay to a seasoned player who comes back to the home menu.
class TessaryCrossPromo final : public AbstractController, public menus::IHomeFeature {
public:
    using Shown = Result<backend::cross_promo::DisplayResult, backend::cross_promo::DisplayError>;

    /// From a tag such as "pt-BR".
    static Result<backend::cross_promo::Language, Exception> GetCrossPromoLanguageFromLang(
        std::string_view languageTag);

    bool InitSucces() const { return initSucces; }
    // Tests the configuration and the player's progress, not whether the client has started;
    // ShowCrossPromo checks both.
    bool CanShowCrossPromo() const;
    Task<Shown> ShowCrossPromo(CancellationToken token);

private:
    void InitializeController() override;
    Task<> BeforeEntering(bool fromLoadingMenu, CancellationToken token) override;
    Task<> Start();
    Task<Result<backend::cross_promo::InitializeError>> Init();

    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationInitialized;
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> save;
    Inject<levels::IConfigValuesService> configValuesService;
    Inject<backend::cross_promo::CrossPromoServiceBuilder> builder;
    Inject<IDevice> device;
    // Shared with its observers: set to true before the overlay is displayed and to false after
    // it.
    Inject<ReactiveProperty<CrossPromoVisibility>> IsCrossPromoInterstitielShowed;
    // Not owned. Null until Init has built the client, then kept for the rest of the controller's
    // life.
    backend::cross_promo::ICrossPromoService* crossPromoService = nullptr;
    bool initSucces = false;
};

}  // namespace tessary::leaderboard
