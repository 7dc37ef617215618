#pragma once

#include "economy/currencies/currencies.h"
#include "framework/core/controller.h"
#include "ingame/flow/end_of_level.h"
#include "meta/quiz/internal/quiz_menu_exposer.h"
#include "meta/quiz/quiz_flow.h"
#include "meta/quiz/quiz_progression.h"

namespace tessary::meta {

/// Holds the quiz's screen, which exists only from the start of a quiz until its menu has gone.
class QuizMenuExposerProvider {
public:
    /// Logs why, if it fails.
    bool LoadScene();
    void ReleaseScene() { std::exchange(screen, {}).Destroy(); }
    QuizMenuExposer& QuizExposer() const { return screen.Component<QuizMenuExposer>(); }

private:
    Node screen;
    Inject<Node> stage{"QuizMenu/Stage"};
};

class WantToHideQuizMenuStream final : public IWantToHideQuizMenuSetter, public Emits<WantToHideQuizMenu> {
public:
    void WantToHide(const WantToHideQuizMenu& request) override { Emit(request); }
};

/// Starts a quiz after a level or after a purchase, and knows where the player goes afterwards.
class QuizFlowController final : public AbstractController {
public:
    const IReadOnlyReactiveProperty<QuizFlowStatus>& CurrentFlowStatus() const { return status; }

private:
    void InitializeController() override;
    void Start(QuizFlowStatus flow);
    void End(QuizFlowStatus flow);
    void Publish(QuizFlowStatus flow, QuizFlowState state);

    ReactiveProperty<QuizFlowStatus> status;

    Inject<IObservable<ingame::WantToHideEndGameMenu>> endOfLevelExits;
    Inject<IObservable<QuizPaid>> paid;
    Inject<IObservable<QuizEnded>> ended;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<IQuizProgressionService> progression;
    Inject<QuizMenuExposerProvider> screen;
    Inject<IWantToHideQuizMenuSetter> hideRequests;
};

class QuizPaidController final : public IQuizPaidController, public Emits<QuizPaid> {
public:
    void TryToPay(int quizIndex, QuizPaidReason reason) override;

private:
    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<economy::ICurrenciesBalanceController> transactions;
};

}  // namespace tessary::meta
