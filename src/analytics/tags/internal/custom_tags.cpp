/*
 * Adds the game's own tags to the standard ones: two user properties, set once start-up asks for
 * them, and an event at the start and end of each gameplay. The first controller answers its
 * request within the same call and then emits its ready signal. The second listens from its
 * initialization but lets gameplay signals through only after FirebaseTagInitializedInfo, so it
 * depends on CustomUserPropertyController having run its set-up.
 */
#include <string>
#include <utility>

#include "analytics/analytics_installers.h"
#include "analytics/client/event_logger.h"
#include "analytics/tags/level_tags.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/localization/languages.h"
#include "framework/startup/startup_signals.h"
#include "ingame/flow/in_game_signals.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/sdk/tagging.h"
#include "platform/settings.h"

namespace tessary::analytics {
namespace {

using framework::CustomTessaryFirebaseTagInitializedInfo;

class TessaryCustomUserPropertyController final : public AbstractController,
                                                  public Replays<CustomTessaryFirebaseTagInitializedInfo> {
    void InitializeController() override {
        requests->Subscribe([this] { SetUp(); }).AddTo(Disposable);
    }

    void SetUp() {
        const std::string language = localization->GetLanguageFromPlayerPrefOrPhoneSettings();
        eventLogger->SetGameLanguage(language);
        sdk->SetUserProperty("game_language", language);
        // CustomUserPropertyController sets this property too, from the same source, so it does
        // not matter which of them comes last.
        sdk->SetUserProperty("device_tavrin", device->Model());
        Emit(CustomTessaryFirebaseTagInitializedInfo{});
    }

    Inject<IObservable<framework::WantToInitializeCustomTessaryFirebaseTagInfo>> requests;
    Inject<framework::ILocalizationHelperService> localization;
    Inject<IEventLogger> eventLogger;
    Inject<ITaggingSdk> sdk;
    Inject<IDevice> device;
};

/// Marks each gameplay, where the other tags mark levels: a level with a Riddle has two.
class TessaryCustomTagController final : public AbstractController {
    void InitializeController() override {
        // SkipUntil drops what comes before the ready signal; it does not keep it for later. A
        // gameplay that starts before the signal and ends after it leaves only a "gameplay_ended".
        started->SkipUntil(*tagsReady)
            .Subscribe([this](const auto& info) { Tag("gameplay_started", info); })
            .AddTo(Disposable);
        ended->SkipUntil(*tagsReady)
            .Subscribe([this](const auto& info) { Tag("gameplay_ended", info); })
            .AddTo(Disposable);
    }

    void Tag(const std::string& name, const ingame::GameplayInfo& info) const {
        // The log shows the level id as it came, while the event below carries it without its loop
        // suffix.
        if (!settings->IsProduction) {
            Log::Info("[Tag] - {} - level_index: {}\nlevel_id: {}\nlattice_type: {}\ngameplay_type: {}\n", name,
                      info.LevelIndex, info.LevelId, info.LatticeType, info.GameplayType);
        }
        ParameterList parameters = pool->Get({"level_index", info.LevelIndex},
                                             {"level_id", FirebaseTagHelper::StripLoopPostFixFromLevelId(info.LevelId)},
                                             {"lattice_type", info.LatticeType}, {"gameplay_type", info.GameplayType});
        eventLogger->CustomEvent(name, /*userAction=*/true, parameters);
        // The list can go back to the pool at once because the logger has taken its own copy of
        // the values by the time CustomEvent returns.
        pool->FreeItem(std::move(parameters));
    }

    Inject<IObservable<framework::FirebaseTagInitializedInfo>> tagsReady;
    Inject<IObservable<ingame::GameplayStartedInfo>> started;
    Inject<IObservable<ingame::GameplayEndedInfo>> ended;
    Inject<IEventLogger> eventLogger;
    Inject<IParameterListPool> pool;
    Inject<Settings> settings;
};

}  // namespace

void TessaryCustomTagInstaller::InstallBindings(Container& container) const {
    BindController<TessaryCustomUserPropertyController>(container);
    BindController<TessaryCustomTagController>(container);
}

}  // namespace tessary::analytics
