/*
 * Plays the steps of the quiz screen, each as a task that ends with its animation, so the caller
 * awaits one before it begins the next. The jingle comes first, then the first question, and each
 * later question replaces the one before. `question` is set when a question fades in, and the
 * verdict, the retry, the correction and the fact all read it. Buttons accept clicks only after a
 * question has fully arrived or is asked again. The waits all use the screen's `Token()`.
 */
#include "meta/quiz/internal/quiz_menu_exposer.h"

namespace tessary::meta {
namespace {

using enum QuizAnswerButtonState;

constexpr double FadeSeconds = 0.2;
constexpr double MarkerSeconds = 0.4;
constexpr double GiftFadeSeconds = 0.3;
constexpr double FactReadingSeconds = 1;

}  // namespace

void QuizMenuExposer::Prepare(const Setup& setup) const {
    ProgressBar().ResetProgress(setup.QuestionCount);
    Set("hasGift", setup.HasGift);
    Set("helpText", setup.HelpText);
    Set("continuePrice", setup.ContinuePrice);
}

Task<> QuizMenuExposer::PlayJingle() {
    jingle.SetAlpha(1);
    co_await Timeline(Find("jingleOpening")).PlayAsync(Token());
    jingle.SetInput(true);
}

// Can run once per screen, as it destroys the jingle. The question is taken by value because a
// reference could dangle while the coroutine is suspended.
Task<> QuizMenuExposer::ShowFirstQuestion(QuizQuestion first) {
    co_await Group::FadeFromTo(jingle, board, FadeSeconds).Await(Token());
    // It does not come back in this quiz, and would hold its pictures until the end of it.
    jingle.Destroy();
    co_await FadeQuestionIn(std::move(first));
}

Task<> QuizMenuExposer::ShowNextQuestion(QuizQuestion next) {
    SetAnswerStates(Hidden);
    // The three run side by side, so the step lasts as long as the slowest. `HideFact` adds
    // nothing if no fact was shown.
    co_await WhenAll(questionCard.Fade(false, FadeSeconds).Await(Token()), AdvanceProgress(), HideFact());
    co_await FadeQuestionIn(std::move(next));
}

Task<> QuizMenuExposer::FadeQuestionIn(QuizQuestion asked) {
    // Must come before the texts and buttons are filled, since they read from it.
    question = std::move(asked);
    Set("question", question.WithBlanks());
    Set("mood", "thinking");
    // Not awaited, so the card fades in while the first button arrives.
    questionCard.Fade(true, FadeSeconds);
    for (int button = 0; button < QuizAnswerButtonCount; ++button) {
        AnswerButton(button).SetAnswer(question.AnswerOn(button));
        // The buttons come one by one, 0.2 s apart, and stay locked until the last is there. Four
        // buttons would take 0.8 s, during which no early tap can answer.
        AnswerButton(button).SetState(Unclickable);
        AnswerButton(button).PlayArrival();
        co_await Delay(FadeSeconds, Token());
    }
    SetAnswerStates(Clickable);
}

Task<> QuizMenuExposer::ShowVerdict(int button) {
    const bool right = question.IsRight(button);
    // Locks all buttons before one gets its verdict. The other way round, this would wipe the
    // verdict off again.
    SetAnswerStates(Unclickable);
    AnswerButton(button).SetState(right ? Correct : Incorrect);
    Set("question", question.WithAnswerOn(button));
    Set("mood", right ? "happy" : "sad");
    co_await WhenAll(Timeline(Find("verdict")).PlayAsync(Token()),
                     Mark(right ? QuizCheckMarkerState::Checked : QuizCheckMarkerState::Crossed));
    // The choices belong to a wrong answer alone. `AskAgain` and `CorrectAnswer` fade them out
    // again.
    if (!right) co_await FadeChoices(true);
}

Task<> QuizMenuExposer::AskAgain() {
    Set("question", question.WithBlanks());
    Set("mood", "thinking");
    // Also clears the wrong mark from the last button. Clicks come back only after the choices are
    // gone, so the two cannot be used at once.
    SetAnswerStates(Unclickable);
    co_await WhenAll(FadeChoices(false), Mark(QuizCheckMarkerState::Blank));
    SetAnswerStates(Clickable);
}

Task<> QuizMenuExposer::CorrectAnswer() {
    SetAnswerStates(Unclickable);
    // A negative index means that no button has the right answer. The button and the text are then
    // left alone, but the mood and the marker still change.
    if (const int right = question.RightButton(); right >= 0) {
        AnswerButton(right).SetState(Correct);
        Set("question", question.WithAnswerOn(right));
        AnswerButton(right).PressedSet();
    }
    Set("mood", "happy");
    co_await WhenAll(FadeChoices(false), Mark(QuizCheckMarkerState::Checked));
}

Task<> QuizMenuExposer::ShowFact() {
    // Remembers that there is a fact to close, which `HideFact` checks.
    factShown = true;
    Set("fact", question.Entry.DidYouKnow);
    SetAnswerStates(Hidden);
    co_await Delay(FadeSeconds, Token());
    co_await Timeline(Find("factOpening")).PlayAsync(Token());
    co_await Delay(FactReadingSeconds, Token());
    // Comes after the opening and at least 1.2 s of waiting: 0.2 s before it and 1 s to read.
    Set("factRead", true);
}

Task<> QuizMenuExposer::HideFact() {
    // Reads and clears the flag in one step, so the closing plays once per fact and a second call
    // ends at once.
    if (!std::exchange(factShown, false)) co_return;
    Set("factRead", false);
    co_await Timeline(Find("factClosing")).PlayAsync(Token());
}

Task<> QuizMenuExposer::CollectGift() {
    // The bar finishes its advance before the gift starts to fade.
    co_await AdvanceProgress();
    co_await ProgressBar().Gift.FadeTo(0, GiftFadeSeconds).Await(Token());
}

Task<> QuizMenuExposer::Close() {
    // This is no coroutine, so input is cut by the call itself, and the returned task covers just
    // the closing animation.
    Group(*this).SetInput(false);
    return Timeline(Find("closing")).PlayAsync(Token());
}

Task<> QuizMenuExposer::FadeChoices(bool fadeIn) const {
    return choices.Fade(fadeIn, FadeSeconds).Await(Token());
}

Task<> QuizMenuExposer::AdvanceProgress() const {
    return ProgressBar().GetAdvanceProgressAnimation().Await(Token());
}

Task<> QuizMenuExposer::Mark(QuizCheckMarkerState state) const {
    ProgressBar().SetMarkerState(state);
    // A fixed wait of 0.4 s stands for the marker's animation, as setting the state gives nothing
    // to await here.
    return Delay(MarkerSeconds, Token());
}

void QuizMenuExposer::SetAnswerStates(QuizAnswerButtonState state) const {
    for (int button = 0; button < QuizAnswerButtonCount; ++button) AnswerButton(button).SetState(state);
}

}  // namespace tessary::meta
