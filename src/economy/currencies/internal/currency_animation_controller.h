/*
 * Declares the state behind the coin counter: one reward that waits for its coins, and one running
 * count. Updates and landings arrive through separate streams, and both may replace that state.
 */
#pragma once

#include <optional>

#include "economy/currencies/currencies.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/vibrations/vibration_streams.h"
#include "ui/foreground/shop_icon.h"

namespace tessary::economy {

/// The coin counter. It follows spending at once, and holds a reward back until its coins have landed.
class CurrencyAnimationController final : public AbstractController {
    void InitializeController() override;
    void OnCoinsChanged(const CurrencyUpdate& update);
    void OnCoinsLanded();
    // Starts a new count and clears whatever was pending or still running.
    void Animate(CurrencyUpdate update);
    Task<> PlayGainCoins(CancellationToken token);
    void Show(double coins) const;

    // Empty unless a reward waits for its coins. The balance itself already includes that reward.
    std::optional<CurrencyUpdate> pending;
    // Kept so that the next change can complete it first, which leaves one count at a time writing
    // the number.
    Tween counting;

    Inject<ui::ShopIconExposer> counter{"ForegroundMenu/ShopButton"};
    Inject<ICurrencyUpdateStream> updates;
    Inject<IIncrementSoftCurrencyAnimationStream> coinsLanded;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::AudioSignalsExposer> sounds;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace tessary::economy
