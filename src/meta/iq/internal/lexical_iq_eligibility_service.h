/*
 * Tells whether the player has completed enough levels for the lexical IQ, both on request and as
 * a property. The property is worked out again when the configuration is ready, the user changes
 * or the save changes.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "meta/iq/lexical_iq.h"

namespace tessary::meta {

class LexicalIQEligibiltyService final : public AbstractController, public ILexicalIQEligibilityService {
public:
    bool IsEligible() const override {
        // The first two tests guard the reads after them, so their order matters. A minimum of 10
        // admits a highest completed index of 10.
        return configured && userSave->HasValue() &&
               userSave->Value().UserSaveData->MaxLevelIndexCompleted() >=
                   config->GetIntValue(levels::DefaultConfigKeys::LexicalIQAvailabilityMinLevel);
    }
    const IReadOnlyReactiveProperty<bool>& IsEligibleProperty() const override { return eligible; }

private:
    void InitializeController() override {
        // Subscribed before the merge, so that `configured` is already true when the same signal
        // recomputes `eligible`.
        configReady->Subscribe([this] { configured = true; }).AddTo(Disposable);
        Merge(configReady->AsUnit(), userSave->AsUnit(), saveChanges->AsUnit())
            .Subscribe([this] { eligible.Set(IsEligible()); })
            .AddTo(Disposable);
    }

    bool configured = false;
    ReactiveProperty<bool> eligible;

    Inject<levels::IConfigValuesService> config;
    Inject<IObservable<framework::ConfigValuesInitializedInfo>> configReady;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
    Inject<levels::ILastUserSaveDataStream> saveChanges;
};

}  // namespace tessary::meta
