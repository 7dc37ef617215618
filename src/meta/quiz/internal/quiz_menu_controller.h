/*
 * Holds the state of the quiz being played and joins the screen, the save, the rewards, the ads
 * and the currencies around it. An event goes in through `Raise`, the machine settles the next
 * state, and `IsIn` reads back where it stands. The input handlers and the state steps share plain
 * members such as the dealt question and the last button, which all belong to the quiz in
 * `quizIndex`.
 */
#pragma once

#include "ads/ad_streams.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "framework/localization/localization_manager.h"
#include "levels/config/config_values.h"
#include "meta/quiz/internal/quiz_flow_controller.h"
#include "meta/quiz/internal/quiz_menu_machine.h"
#include "meta/quiz/internal/quiz_reward_table.h"
#include "meta/quiz/internal/quiz_tag_controller.h"
#include "meta/quiz/quiz_save.h"

namespace tessary::meta {

/// Plays one quiz at a time. Inputs become events of the machine, and each state that it enters does its part.
class QuizMenuController final
    : public AbstractController,
      public ICurrentQuiz,
      public Emits<QuizStarted, QuizEnded, QuizQuestionStarted, QuizQuestionEnded, UserQuizStartedInfo,
                   UserQuizEndedInfo, UserQuestionStartedInfo, UserQuestionEndedInfo> {
public:
    // Gives `NoQuiz`, which is -1, until a quiz is set, so callers must not use it unchecked to
    // look up an entry.
    int CurrentQuizIndex() const override { return quizIndex; }

private:
    static constexpr int NoQuiz = -1;

    // quiz_menu_inputs.cpp
    void InitializeController() override;
    void Prepare(const QuizFlowStatus& flowStatus);
    void ListenToScreen();
    void OnMenuOpen();
    void OnAnswer(int button);
    // Reaches whichever machine is current at the time of the call. An event raised late, after
    // the machine was replaced, lands in the next quiz.
    void Raise(QuizMenuEvent event) { machine->HandleTransitionEvent(event); }
    bool IsIn(QuizMenuState state) const { return machine->CurrentState() == state; }

    // quiz_menu_states.cpp
    Task<> Play(QuizMenuState state);
    Task<> Enter(QuizMenuState state);
    Task<> CountDown(CancellationToken token);
    QuizQuestion DealQuestion();
    QuizMenuEvent NextOrEnd() const;
    QuizMenuEvent PayToContinue();
    void GrantReward();
    void ReportAnswer(UserQuestionEndedInfoStatus status) const;
    void End();
    Task<> Finish();
    void Abandon();
    void LeadOn();
    bool IsMenuOpen() const { return menus->CurrentMenuState().Value().IsOpen(menus::MenuType::QuizMenu); }

    // Fetched at each call, not kept, because the component lives only while the provider holds
    // the screen. A stored reference would outlive it.
    QuizMenuExposer& Screen() const { return screens->QuizExposer(); }
    // Asks about `quizIndex`, so it means something only once the quiz is set.
    bool AlreadyRewarded() const { return saves->CurrentSave().Value().IsRewarded(quizIndex); }
    int ContinuePrice() const { return config->GetIntValue(levels::DefaultConfigKeys::QuizContinueCoinsPrice); }

    /// One for each quiz, so that a quiz left in the middle of a step holds up none after it.
    std::unique_ptr<QuizMenuMachine> machine = std::make_unique<QuizMenuMachine>();
    // Separate from `Disposable`, so that what hangs on one machine can be dropped without the
    // subscriptions that must last for all quizzes.
    DisposableBag machineStates;
    CancellationTokenSource countdown;

    int quizIndex = NoQuiz;
    std::string quizId;
    // With three questions, `entryIndex` is 0 to 2 for the entries here, and 3 is past the end, so
    // it must not be used as an index then.
    std::vector<QuizEntry> entries;
    /// Reaches the number of questions only when the reward is collected.
    int entryIndex = 0;
    // Which button is right belongs to this dealt question, not to its entry, so answers must be
    // judged against the same deal that the screen shows.
    QuizQuestion question;
    // The initial 0 is also a real button, so the value says nothing before the first answer.
    int lastButton = 0;
    economy::Rewardable reward;
    // Kept here because the flow status loses its way out as soon as NotRunning is published.
    WantToHideQuizMenu wayOut;

    // The screen is already loaded when Starting arrives, so `Screen()` can be used from that
    // status on.
    Inject<IObservable<QuizFlowStatus>> flow;
    Inject<QuizMenuExposerProvider> screens;
    Inject<IQuizProgressionService> progression;
    Inject<ICurrentQuizSaveController> saves;
    Inject<QuizRewardTable> rewardTable;
    Inject<IWantToHideQuizMenuSetter> hideRequests;
    Inject<menus::ICurrentMenuStateController> menus;

    Inject<ads::IRewardedVideoPlayer> videos;
    Inject<ads::IAdIsRewardedVideoReadyController> videoReadiness;
    Inject<ads::IAdRewardedResultStream> videoResults;

    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<economy::ICurrenciesBalanceController> transactions;
    Inject<economy::ICurrencyUpdateStream> currencyUpdates;
    Inject<Subject<economy::TimedDiscountRewardFromQuiz>> discountGrants;
    Inject<IObservable<economy::NewTimedDiscount>> newDiscounts;
    Inject<economy::IAnimationRewardsController> rewardOverlay;

    Inject<framework::ILocalizationManager> localization;
    Inject<levels::IConfigValuesService> config;
    Inject<IRandom> random;
};

}  // namespace tessary::meta
