/*
 * Puts the quiz services into the container and turns quiz signals into navigation. The first
 * installer binds the question bank, availability, save and progression, and the second binds what
 * plays a quiz, from flow to payment. The routes turn a signal into a request for a menu or a
 * level, or into nothing. Each request to hide the quiz menu is answered by exactly one of two
 * routes, since both ask `LeadsToLevel` and one negates it.
 */
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_requests.h"
#include "meta/quiz/internal/quiz_controller.h"
#include "meta/quiz/internal/quiz_debug_controller.h"
#include "meta/quiz/internal/quiz_menu_controller.h"
#include "meta/quiz/internal/quiz_progression_controller.h"
#include "meta/quiz/internal/quiz_save_controller.h"

namespace tessary::meta {
namespace {

using menus::MenuType;
namespace Keys = levels::DefaultConfigKeys;

// Both parts must hold: a request for the game menu that brings no level is sent home instead. A
// quiz bought from the splash menu fails the first part.
bool LeadsToLevel(const WantToHideQuizMenu& request) {
    return request.NextMenu == MenuType::InGameMenu && request.NextLevel;
}

void BindRoutes(Container& container) {
    menus::RouteToMenu<QuizFlowStatus>(
        container, [](const QuizFlowStatus& flow) -> std::optional<menus::WantToDisplayMenu> {
            // A quiz publishes several statuses, and just one may open the menu. Without this
            // check, Running, Ending and NotRunning would each ask for it again.
            if (flow.Status != QuizFlowState::Starting) return std::nullopt;
            // Decides just the config key of the ad between the menus. Any origin other than the
            // splash menu takes the end-of-level key.
            const bool fromHome = flow.FromMenu == MenuType::SplashMenu;
            return {{MenuType::QuizMenu,
                     fromHome ? Keys::AdInterstitialSplashToQuizEnabled : Keys::AdInterstitialEndGameToQuizEnabled}};
        });
    menus::RouteToLevel<WantToHideQuizMenu>(
        container, [](const WantToHideQuizMenu& request) -> std::optional<menus::WantToPlayLevel> {
            if (!LeadsToLevel(request)) return std::nullopt;
            return {{request.NextLevel, Keys::AdInterstitialEndGameToInGameNextEnabled}};
        });
    menus::RouteToMenu<WantToHideQuizMenu>(
        container, [](const WantToHideQuizMenu& request) -> std::optional<menus::WantToDisplayMenu> {
            if (LeadsToLevel(request)) return std::nullopt;
            // The menu named in the request is not looked at: whatever does not lead to a level
            // goes to the splash menu.
            return {{MenuType::SplashMenu, Keys::AdInterstitialQuizToSplashEnabled}};
        });
}

}  // namespace

void QuizInstaller::InstallBindings(Container& container) const {
    BindController<QuizController, IQuizService>(container);
    BindController<QuizAvailableController, IQuizAvailableService>(container);
    BindController<QuizSaveController, IQuizSaveController, ICurrentQuizSaveController, IDebugConsoleQuizController>(
        container);
    BindController<QuizProgressionController, IQuizProgressionService>(container);
}

void QuizMenuInstaller::InstallBindings(Container& container) const {
    BindController<QuizMenuController, ICurrentQuiz>(container);
    BindController<QuizRewardTable>(container);
    BindController<QuizTagController>(container);
    BindController<QuizFlowController>(container);
    // The menu and debug controllers inject the status as an observable, which is taken here from
    // the property of the flow controller.
    container
        .BindFrom<IReadOnlyReactiveProperty<QuizFlowStatus>, QuizFlowController>(&QuizFlowController::CurrentFlowStatus)
        .As<IObservable<QuizFlowStatus>>();
    BindController<QuizMenuExposerProvider>(container);
    BindController<QuizPaidController, IQuizPaidController>(container);
    BindController<QuizDebugController>(container);
    // What the flow controller sends through this setter comes out as the `WantToHideQuizMenu`
    // that the two hide routes answer.
    BindStream<WantToHideQuizMenuStream, IWantToHideQuizMenuSetter>(container);
    BindRoutes(container);
}

}  // namespace tessary::meta
