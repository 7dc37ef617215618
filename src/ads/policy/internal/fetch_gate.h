#pragma once

#include "ads/wrapper/fetch_permissions.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "levels/user/level_completion.h"
#include "levels/user/user_save_data.h"
#include "platform/reactive/subject.h"

namespace tessary::ads {

/// Lets a format load once the player has completed as many levels as a configuration value says.
template <AdType Format>
class FetchingIsAllowedController final : public AbstractController, public IFetchingIsAllowed<Format> {
public:
    explicit FetchingIsAllowedController(const char* thresholdKey) : thresholdKey(thresholdKey) {}

    rx::Source AsSource() const override { return allowed.AsSource(); }

private:
    void InitializeController() override {
        // Without this, a reload that falls due while a new language loads would be dropped, and never made up for.
        allowed.Set(session->HasBeenFetched);
        Merge(save->AsUnit(), gameCompleted->AsUnit())
            .SkipUntil(*configReady)
            .Subscribe([this] { TryToRefreshReactiveProperty(); })
            .AddTo(Disposable);
    }

    void TryToRefreshReactiveProperty() {
        if (!save->HasValue() || !save->Value().UserSaveData) return;
        allowed.Set(
            session->Note(save->Value().UserSaveData->MaxLevelIndexCompleted() >= config->GetIntValue(thresholdKey)));
    }

    const char* thresholdKey;
    ReactiveProperty<bool> allowed;

    Inject<HasBeenFetchedThisSession<Format>> session;
    Inject<IObservable<framework::ConfigValuesInitializedInfo>> configReady;
    Inject<levels::IConfigValuesService> config;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> save;
    Inject<levels::IGameCompletedStream> gameCompleted;
};

}  // namespace tessary::ads
