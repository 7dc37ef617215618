/*
 * Binds the gallery's controllers, lists and streams into the container, and defines two small
 * streams that turn gallery input into menu requests. One turns a click on a playable level into a
 * wish to play it; the other turns the back key into the question whether to quit.
 */
#include "framework/core/streams.h"
#include "levels/gallery/gallery_installers.h"
#include "levels/gallery/internal/category_controller.h"
#include "levels/gallery/internal/category_swipe.h"
#include "levels/gallery/internal/gallery_headers.h"
#include "levels/gallery/internal/level_unlocked_controller.h"

namespace tessary::levels {
namespace {

class WantToPlayClickedLevelStream final : public AbstractHotStream<menus::WantToPlayLevel> {
    Observable<menus::WantToPlayLevel> Describe() override {
        return clicks->LastClickedLevel()
            .Where([](const LevelClickedInfo& click) {
                // Clicks with another intent, such as those on a level that cannot be played, go
                // no further here.
                return click.ClickedLevelIntent == ClickedLevelIntent::LevelIsPlayable;
            })
            .Select([](const LevelClickedInfo& click) { return menus::WantToPlayLevel{click.LevelConfiguration}; });
    }

    Inject<ILevelClickedController> clicks;
};

/// It hears the key before the category list does, so the press that leaves a category does not also ask to quit.
class WantToQuitFromGalleryStream final : public AbstractHotStream<menus::WantToShowPopup> {
    Observable<menus::WantToShowPopup> Describe() override {
        // The state is read at the moment of the press. While a category's levels are open it is
        // not yet Category, so that press sends nothing.
        return backKey
            ->Where([this] { return home.IsInFront() && state->CurrentState().Value() == SplashMenuState::Category; })
            .To(menus::WantToShowPopup{menus::PopupType::ApplicationQuit});
    }

    HomeState home;
    Inject<menus::IWantToBackStream> backKey;
    Inject<ISplashMenuStateController> state;
};

}  // namespace

void LevelGalleryInstaller::InstallBindings(Container& container) const {
    container.Install<GameAnimationsInstaller>();
    // Bound under its interface too, which is how the headers and the swipe listener ask for it.
    BindController<CategoryController, ICategoryController>(container);
    BindController<LevelListController>(container);
    BindController<LevelUnlockedController>(container);
    BindStream<WantToPlayClickedLevelStream>(container);
    BindStream<WantToQuitFromGalleryStream>(container);

    // The path must match the one given to the injected CategoryListConfiguration members, as in
    // SwipeListenerController; the same holds for the level list below.
    container.Install<ui::InfiniteListV3Installer<CategoryListConfiguration>>("Gallery/Categories");
    container.Install<ui::InfiniteListV3Installer<LevelListConfiguration>>("Gallery/Levels");
    BindController<GalleryHeaderController>(container);
    BindController<CategoryCompletedAnimationController>(container);
    BindController<SwipeListenerController>(container);
}

}  // namespace tessary::levels
