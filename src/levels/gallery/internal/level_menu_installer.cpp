/*
 * Decides what a tap on a level leads to, and binds this and the gallery's small state holders and
 * signals into the container. A tapped level arrives in LastRawClickedLevel; the controller works
 * out whether it can be played, needs more levels or can be had for a video, and publishes the
 * level with that answer in LastClickedLevel. The menu state is a plain property that starts at
 * the category menu, while the header and animation signals pass on what is dispatched.
 */
#include "framework/core/controller.h"
#include "levels/catalogue/level_services.h"
#include "levels/gallery/gallery_installers.h"
#include "levels/gallery/gallery_signals.h"
#include "levels/gallery/level_clicked.h"
#include "levels/user/user_save_data.h"

namespace tessary::levels {
namespace {

class LevelClickedController final : public AbstractController, public ILevelClickedController {
    const IReadOnlyReactiveProperty<LevelClickedInfo>& LastClickedLevel() const override { return lastClickedLevel; }
    ReactiveProperty<LevelPtr>& LastRawClickedLevel() override { return lastRawClickedLevel; }

    void InitializeController() override {
        // The raw property starts without a value, so this does not run with a null level before
        // the first tap. Forcing the notification lets a second tap on the same level be answered
        // again.
        lastRawClickedLevel
            .Subscribe([this](const LevelPtr& level) { lastClickedLevel.SetAndForceNotify({level, IntentOf(*level)}); })
            .AddTo(Disposable);
    }

    // With 4 levels completed, an unplayable level that requires 6 gives MustCompleteMoreLevels,
    // and one that requires 4 gives DisplayRewardedAd.
    ClickedLevelIntent IntentOf(const ILevelConfiguration& level) const {
        if (levelService->IsLevelPlayable(level)) return ClickedLevelIntent::LevelIsPlayable;
        // A video cannot make up for missing levels, so none is offered before they are done.
        const bool tooEarly = currentUserSave->Value().UserSaveData->NbLevels() < level.RequiredCompletedLevels();
        return tooEarly ? ClickedLevelIntent::MustCompleteMoreLevels : ClickedLevelIntent::DisplayRewardedAd;
    }

    ReactiveProperty<LevelClickedInfo> lastClickedLevel = ReactiveProperty<LevelClickedInfo>::WithoutValue();
    ReactiveProperty<LevelPtr> lastRawClickedLevel = ReactiveProperty<LevelPtr>::WithoutValue();
    Inject<ILevelService> levelService;
    Inject<IReadOnlyReactiveProperty<CurrentUserSaveData>> currentUserSave;
};

class SplashMenuStateController final : public ISplashMenuStateController {
    const IReadOnlyReactiveProperty<SplashMenuState>& CurrentState() const override { return currentState; }
    void SetState(SplashMenuState state) override { currentState.Set(state); }

    ReactiveProperty<SplashMenuState> currentState{SplashMenuState::Category};
};

struct WantToHideGalleryAllCategoriesHeaderStream final : Emits<IWantToHideGalleryAllCategoriesHeaderStream>,
                                                          IWantToHideGalleryAllCategoriesHeaderSetter {
    // The request carries no data, so the moment of the call is the whole message.
    void Dispatch() override { Emit(Unit{}); }
};

struct WantToShowGalleryAllCategoriesHeaderStream final : Emits<IWantToShowGalleryAllCategoriesHeaderStream>,
                                                          IWantToShowGalleryAllCategoriesHeaderSetter {
    void Dispatch() override { Emit(Unit{}); }
};

struct PlayingLevelListItemAnimationStream final : Emits<IPlayingLevelListItemAnimationStream>,
                                                   IPlayingLevelListItemAnimationSetter {
    void Dispatch(bool isPlaying) override { Emit(isPlaying); }
};

}  // namespace

void LevelMenuInstaller::InstallBindings(Container& container) const {
    BindController<LevelClickedController, ILevelClickedController>(container);
    BindController<SplashMenuStateController, ISplashMenuStateController>(container);
    BindStream<WantToHideGalleryAllCategoriesHeaderStream, IWantToHideGalleryAllCategoriesHeaderSetter>(container);
    BindStream<WantToShowGalleryAllCategoriesHeaderStream, IWantToShowGalleryAllCategoriesHeaderSetter>(container);
    BindStream<PlayingLevelListItemAnimationStream, IPlayingLevelListItemAnimationSetter>(container);
}

}  // namespace tessary::levels
