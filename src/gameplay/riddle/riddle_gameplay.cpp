#include "gameplay/riddle/riddle_gameplay.h"

#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/transitions/setup_info_provider.h"
#include "gameplay/grid/grid_gameplay.h"
#include "gameplay/riddle/internal/riddle_gameplay_controller.h"
#include "menus/popups/popup_routes.h"
#include "platform/finally.h"

namespace tessary::gameplay {
namespace {

using namespace gameplay_model;

class WordSearchToRiddleTransition final : public IGameTransition {
public:
    Task<> WantToDoTransition(CancellationToken token) override {
        const Finally clear([this] { firefly->Reset(); });
        const Tween collect = firefly->ExtraLettersCollectAnimation(spareLetters->GridExtraLetterTransform(), 0.2, 1);
        co_await gridClosing->ClosingAnimation(token);
        co_await collect.Await(token);
        grid->Reset();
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
    container.Install<BasicSetupInfoProviderInstaller<RiddleGameplaySaveData, RiddleSetupInfo>>(
        GameplayEnum::Riddle, [](const RiddleGameplaySaveData& save) -> RiddleSetupInfo { return save; },
        [](const levels::ILevelConfiguration& level) { return RiddleSetupInfo::FromLevel(level.LevelConfigData()); });
    container.Install<GameplayInstaller<RiddleGameplayController, RiddleSetupInfo, RiddleGameplaySaveData>>(
        GameplayEnum::Riddle);

    container.BindSubject<WantToShowRiddleGameOverPopup>();
    menus::ShowPopupOn<WantToShowRiddleGameOverPopup>(container, menus::PopupType::RiddleGameplayOver);
    menus::BindChoicePopup(container, menus::PopupType::RiddleGameplayOver, RiddleGameOverPopupId);

    container.BindSubject<WantToShowRiddleSkipPopup>();
    menus::ShowPopupOn<WantToShowRiddleSkipPopup>(container, menus::PopupType::RiddleSkipPopup);
    menus::BindChoicePopup(container, menus::PopupType::RiddleSkipPopup, "Riddle/SkipPopup");
}

void BindWordSearchToRiddleTransition(Container& container) {
    BindGameTransition<WordSearchToRiddleTransition>(container, GameTransitionStateEnum::ClassicGrid,
                                                     GameTransitionStateEnum::Riddle);
}

}  // namespace tessary::gameplay
