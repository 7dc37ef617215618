/*
 * Drives the loading screen with two controllers that share no state here: one plays the opening
 * timeline and then loads the main scene, the other turns start-up answers into a progress bar.
 * For the bar, an answer raises `count`, the per-frame `Advance` moves `shownTime` toward that
 * share, and `Show` writes both the timeline and the text. PluginInitializationComplete takes the
 * bar to its end and then emits on `loadingComplete`.
 */
#include <algorithm>
#include <cmath>

#include "framework/core/controller.h"
#include "framework/framework_installers.h"
#include "framework/loading/scenes.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "meta/themes/themes.h"
#include "platform/engine/services.h"
#include "platform/engine/timeline.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::framework {
namespace {

/// Plays the opening animation over the player's landscape, then loads the main scene.
class LoadingGameController final : public AbstractController {
    void InitializeController() override {
        const std::optional<meta::ColorsAndBackGround> theme = meta::SavedTheme(*assets);
        const std::string landscape = theme ? theme->BackgroundName : "";
        // The first frame waits for both, so the landscape is drawn while the logo is made.
        assets->PreparePicture(
            landscape, {imageBackground->Get("pixelWidth").AsNumber(), imageBackground->Get("pixelHeight").AsNumber()});
        logo->Set("active", true);
        imageBackground->SetPicture(landscape);
        if (theme && !theme->BackgroundMaterialSpecialEffect.empty())
            meta::SetBackgroundEffect(*imageBackground, *theme);
        PlayThenLoad(Token()).Forget();
    }

    Task<> PlayThenLoad(CancellationToken token) {
        co_await timelineLoading->PlayAsync(token);
        // The last picture must be on screen before the load holds the frame loop up.
        co_await DelayFrames(10, token);
        sceneLoader->LoadScene(MainSceneIndex);
    }

    Inject<Timeline> timelineLoading{"Loading/Timeline"};
    Inject<Image> imageBackground{"Loading/Background"};
    Inject<Node> logo{"Loading/Logo"};
    Inject<IAssets> assets;
    Inject<ISceneLoader> sceneLoader;
};

// Each answer type adds one injected stream as a private base, so the types in the list must
// differ. `Stream` drops the payloads: it says that an answer came, not which.
template <class... Answer>
class AnyOf : Inject<IObservable<Answer>>... {
public:
    Observable<> Stream() const { return Merge(Inject<IObservable<Answer>>::Get()->AsUnit()...); }
};

/// Moves the bar as the features answer, and says when loading is over.
class LoadingMenuController final : public AbstractController,
                                    public ILoadingCompletedStream,
                                    public IContentErrorReporter {
public:
    rx::Source AsSource() const override { return loadingComplete.AsSource(); }

    // The reason goes to the log, and the screen gets the file name. Loading is neither ended nor
    // counted here, so the bar goes on with the answers that do come.
    void ReportUnusableContent(const std::string& fileName, const std::string& reason) override {
        Log::Error("The content file \"{0}\" is missing or damaged: {1}", fileName, reason);
        problem->Set("fileName", fileName);
    }

private:
    // More than the answers that count, so that the bar only fills at completion.
    static constexpr double NbToLoad = 19;
    static constexpr std::string_view PercentFallback = "{0}%";

    void InitializeController() override {
        Show(0);
        // The texts load during the start-up: the first percents are written before the language's own format.
        textsReady
            ->Subscribe([this] {
                percentFormat = localization->Get("Loading_Progress_Percent", PercentFallback);
                // Showing the unchanged time rewrites the text at once; otherwise the old format
                // would stay until the bar next moves.
                Show(shownTime);
            })
            .AddTo(Disposable);
        counted.Stream().Subscribe([this] { ++count; }).AddTo(Disposable);
        EveryUpdate().TakeUntil(*complete).Subscribe([this] { Advance(); }).AddTo(Disposable);
        complete->First()
            .Subscribe([this] {
                // Filled before the signal, so that listeners of `loadingComplete` find the bar at
                // its end.
                Show(loadingTimeline->Duration());
                loadingComplete.OnNext();
            })
            .AddTo(Disposable);
    }

    void Advance() {
        // With a duration of 10 and 4 answers the target is 10 * 4 / 19, about 2.1. From 2.0, a
        // frame of 0.3 would reach 2.3, so the minimum stops at the target, and the bar rests
        // there until `count` rises.
        const double target = loadingTimeline->Duration() * count / NbToLoad;
        if (shownTime < target) Show(std::min(target, shownTime + FrameLoop::Current().DeltaTime()));
    }

    // Rounds the share of the duration to a whole percent: 2.1 of 10 shows 21. The cap holds the
    // text at 100 if the time passes the end.
    void Show(double time) {
        shownTime = time;
        loadingTimeline->EvaluateTime(time);
        loadingMenuText->SetText(
            Format(percentFormat, std::min(std::nearbyint(time / loadingTimeline->Duration() * 100), 100.0)));
    }

    // Thirteen answers: once each has come a single time, the bar rests at 13 / 19, or 68%, until
    // completion. Another type added here must leave NbToLoad above the new number.
    AnyOf<FirebaseCrashlyticsInitializedInfo, AdjustInitializedInfo, LocalizationInitializedInfo,
          FirebaseTagInitializedInfo, ConfigValuesInitializedInfo, CurrenciesInitializedInfo,
          GameConfigurationInitializedInfo, UserSaveDataInitializedInfo, EndGameRewardsNoThemeInitializedInfo,
          EndGameRewardsThemesInitializedInfo, DailyRewardInitializedInfo, MissionsInitializedInfo, QuizInitializedInfo>
        counted;
    Inject<IObservable<PluginInitializationComplete>> complete;
    Inject<Timeline> loadingTimeline{"LoadingMenu/ProgressBarTimeline"};
    Inject<Text> loadingMenuText{"LoadingMenu/ProgressBar/Text"};
    Inject<Node> problem{"LoadingMenu/Problem"};
    Inject<ILocalizationManager> localization;
    Inject<ILocalizationManagerReadyStream> textsReady;
    ReplaySubject<> loadingComplete;
    int count = 0;
    double shownTime = 0;
    std::string percentFormat{PercentFallback};
};

}  // namespace

void LoadingGameInstaller::InstallBindings(Container& container) const {
    BindController<LoadingGameController>(container);
}

// Bound under both interfaces as well, because the localization start-up step reports an unusable
// table through IContentErrorReporter.
void LoadingMenuInstaller::InstallBindings(Container& container) const {
    BindController<LoadingMenuController, ILoadingCompletedStream, IContentErrorReporter>(container);
}

}  // namespace tessary::framework
