/*
 * Binds the Riddle mode into a container and plays the passage from the classic grid into it.
 * Set-up data is built either from a level's configuration or from a save, and one provider holds
 * both builders. The transition asks that provider for the data only after the grid has closed,
 * hands it to the controller and then plays the opening with the firefly. Each popup is bound to
 * the signal that shows it.
 */
#include "gameplay/riddle/riddle_gameplay.h"

#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/transitions/setup_info_provider.h"
#include "gameplay/grid/grid_gameplay.h"
#include "gameplay/riddle/internal/riddle_gameplay_controller.h"
#include "menus/popups/popup_routes.h"
#include "platform/finally.h"
#include "platform/text/strings.h"

namespace tessary::gameplay {
namespace {

using namespace gameplay_model;

namespace RiddleSetupInfoBuildHelper {

RiddleSetupInfo BuildSetupInfoFromLevelConfig(const levels::ILevelConfiguration& level) {
    using RiddleConfigHelper::LinesCoinAmount;
    RiddleSetupInfo info{.SolutionWord = level.LevelConfigData().RiddleWord,
                         .LineCoinsValues = {LinesCoinAmount.begin(), LinesCoinAmount.end()}};
    // Letters are upper-cased and start as InProgress, so a fresh level has no key already judged.
    for (const char16_t letter : level.LevelConfigData().RiddleKeyboardLetters)
        info.KeyboardLetters.push_back({ToUpper(letter), RiddleLetterState::InProgress});
    return info;
}

// The save converts to the set-up info as it stands, so a resumed game keeps its own letters and
// states.
RiddleSetupInfo BuildSetupInfoFromSave(const RiddleGameplaySaveData& save) {
    return save;
}

}  // namespace RiddleSetupInfoBuildHelper

class WordSearchToRiddleTransition final : public IGameTransition {
public:
    Task<> WantToDoTransition(CancellationToken token) override {
        // Declared first so that it runs on every way out, including an exception thrown from one
        // of the awaits below.
        const Finally clear([this] { firefly->Reset(); });
        // Created before the closing is awaited, so the letters fly while the grid closes; the
        // later of the two to end decides when the grid is reset.
        const Tween collect = firefly->ExtraLettersCollectAnimation(spareLetters->GridExtraLetterTransform(), 0.2, 1);
        co_await gridClosing->ClosingAnimation(token);
        co_await collect.Await(token);
        grid->Reset();
        // Set-up must come before the opening, which animates the keyboard made from this data.
        riddle->Setup(setupInfo->GetSetupInfo());
        co_await riddle->OpeningWithFireFly(token);
    }

private:
    Inject<IGridExtraLetters> spareLetters;
    Inject<IGameplayClosingAnimationProvider> gridClosing{GameplayEnum::ClassicGrid};
    Inject<IGameplayReset> grid{GameplayEnum::ClassicGrid};
    Inject<RiddleGameplayController> riddle;
    Inject<IGameplaySetupInfoProvider<RiddleSetupInfo>> setupInfo{GameplayEnum::Riddle};
    Inject<FireFlyExposer> firefly{FireFlyExposer::BindingName};
};

}  // namespace

void RiddleInstaller::InstallBindings(Container& container) const {
    container.Install<RiddleGameplayInstaller>();
    // The save builder comes first, then the level builder.
    container.Install<BasicSetupInfoProviderInstaller<RiddleGameplaySaveData, RiddleSetupInfo>>(
        GameplayEnum::Riddle, RiddleSetupInfoBuildHelper::BuildSetupInfoFromSave,
        RiddleSetupInfoBuildHelper::BuildSetupInfoFromLevelConfig);

    container.Install<GameplayInstaller<RiddleGameplayController, RiddleSetupInfo, RiddleGameplaySaveData>>(
        GameplayEnum::Riddle);

    container.Bind<RiddleGameplayTutorialController>();
    container.Bind<RiddleFirstOpeningTutorialController>();

    container.BindSubject<WantToShowRiddleGameOverPopup>();
    menus::ShowPopupOn<WantToShowRiddleGameOverPopup>(container, menus::PopupType::RiddleGameplayOver);
    menus::BindChoicePopup(container, menus::PopupType::RiddleGameplayOver, RiddleGameOverPopupId);

    container.Bind<RiddleSkipPopupController>();
    menus::ShowPopupOn<WantToShowRiddleSkipPopup>(container, menus::PopupType::RiddleSkipPopup);
    menus::BindChoicePopup(container, menus::PopupType::RiddleSkipPopup, "Riddle/SkipPopup");
}

void BindWordSearchToRiddleTransition(Container& container) {
    BindGameTransition<WordSearchToRiddleTransition>(container, GameTransitionStateEnum::ClassicGrid,
                                                     GameTransitionStateEnum::Riddle);
}

}  // namespace tessary::gameplay
