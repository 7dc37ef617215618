/*
 * Runs tutorial steps, the highlight zone, the pointing hand and the busy overlay over a scene
 * with two buttons, and checks what is visible, what can be tapped and how the returned tasks end.
 * The fixture builds the scene and binds the controllers before each test. A step opens a message
 * box, waits for a button or for a task supplied by the caller, and closes again, so the tests
 * wait out the fades before and after each tap. Several tests end a step by cancellation, failure
 * or replacement and look for leftovers.
 */
#include "ui/foreground/busy_overlay.h"
#include "ui/foreground/pointing_hand.h"
#include "ui/foreground/tutorial_service.h"
#include "ui/tests/kit_test.h"

namespace tessary::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Paths from parent to child by objectName. The busy spinner and the grey background share a
// canvas, while the highlight zone lies in a branch of its own.
constexpr const char* Box = "Foreground/MessageBox";
constexpr const char* GotIt = "Foreground/MessageBox/GotItButton";
constexpr const char* Grey = "Foreground/WidthFirstCanvas/GreyBackgroundRoot";
constexpr const char* Zone = "Foreground/Controllable/GreyZone";
constexpr const char* Busy = "Foreground/WidthFirstCanvas/SpinnerRoot";
constexpr const char* Dimming = "Foreground/Dimming";

class ForegroundTest : public KitTest {
protected:
    // The two buttons stand apart on one row, 80 wide at x 100 and x 300; the zone's expected size
    // and holes below are derived from these numbers.
    ForegroundTest() {
        Log::SetConsoleLevel(LogLevel::Error);
        Show(R"(RoundButton { objectName: "Left"; x: 100; y: 900; width: 80; height: 80 }
                RoundButton { objectName: "Right"; x: 300; y: 900; width: 80; height: 80 }
                Foreground {})",
             [](Container& container) {
                 container.Bind<HighlightGreyZoneController>();
                 container.Bind<TutorialControllableMessageBox>();
                 container.Bind<TutorialService>();
                 container.Bind<ForegroundBusyController>();
                 container.Bind<ForegroundBasicHandAnimatorController>();
             });
    }

    TutorialService& Tutorials() const { return Resolve<TutorialService>(); }
    Node Middle() const { return Tutorials().MessageBox().MiddleContext(); }
};

TEST_F(ForegroundTest, AStepDimsTheScreenUntilItsBoxHasClosed) {
    const Task<> step = Tutorials().ShowTutorialWithGotItButton("Hello", Middle(), {});
    Wait(0.5);
    EXPECT_TRUE(Shows("Hello"));
    EXPECT_FALSE(CanTap("Left"));

    Tap(GotIt);
    // The box is still closing at this point. The grey must stay and the task must stay open until
    // it has closed, so that a caller who continues after the step finds the screen free.
    Wait(0.2);
    EXPECT_TRUE(IsVisible(Grey) && !step.IsCompleted());
    Wait(0.3);
    EXPECT_TRUE(step.IsSucceeded());
    EXPECT_FALSE(IsVisible(Box) || IsVisible(Grey));
}

TEST_F(ForegroundTest, OnlyTheHighlightedButtonCanBeTappedAndItsClickWinsTheRace) {
    // Waits for the highlighted button as an alternative to the box's own button. The step's
    // result is true when this wait finishes first.
    const auto click = [this](const CancellationToken& token) { return Resolve<IButton>("Left").OnClickAsync(token); };
    const Task<bool> step =
        Tutorials().ShowTutorialWithGotItButton("Tap it", Middle(), click, {}, {Item("Left"), true});
    Wait(0.5);
    EXPECT_FALSE(CanTap("Right"));
    Tap("Left");
    Wait(0.5);
    EXPECT_TRUE(step.Result());
    EXPECT_TRUE(CanTap("Right"));
}

TEST_F(ForegroundTest, TheAnswerIsTheButtonThatWasPressed) {
    for (const bool confirm : {true, false}) {
        const Task<bool> step = Tutorials().ShowTutorialWithConfirmOrDecline("Well?", Middle(), {});
        Wait(0.5);
        // The box is shared by both kinds of step, so the button of the other kind must be hidden.
        EXPECT_FALSE(IsVisible(GotIt));
        Tap(confirm ? "Foreground/MessageBox/ConfirmButton" : "Foreground/MessageBox/DeclineButton");
        Wait(0.5);
        EXPECT_EQ(step.Result(), confirm);
    }
}

TEST_F(ForegroundTest, ACancelledOrFailedStepLeavesNothingBehind) {
    CancellationTokenSource source;
    bool started = false;
    // Not a coroutine, so it throws as it is called instead of returning a failed task. The step
    // has to clean up after that as well.
    const auto lifetime = [&](const CancellationToken&) -> Task<int> {
        started = true;
        throw std::runtime_error("broken");
    };

    const Task<int> cancelled =
        Tutorials().ShowTutorial<int>("One", Middle(), lifetime, source.Token(), {Item("Left")});
    // Three steps are about 0.05 s, so the cancellation arrives while the box is still opening and
    // the lifetime must never be started.
    Step(3);
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), OperationCanceled);
    EXPECT_FALSE(started || IsVisible(Box) || IsVisible(Zone));

    const Task<int> failed = Tutorials().ShowTutorial<int>("Two", Middle(), lifetime, {});
    Wait(0.5);
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_TRUE(started);
    EXPECT_FALSE(IsVisible(Box) || IsVisible(Grey));
}

TEST_F(ForegroundTest, ASupersededStepLeavesItsSuccessorAlone) {
    // Ignores the token it is given, so the first step cannot end when the second replaces it and
    // lingers until the result is set below.
    const TaskCompletionSource<> deaf;
    const Task<> first = Tutorials().ShowTutorial(
        "First", Middle(), [&](const CancellationToken&) { return deaf.Wait(); }, {}, {Item("Left")});
    Wait(0.5);
    const Task<> second = Tutorials().ShowTutorialWithGotItButton("Second", Middle(), {});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already opened")));
    // The first step's highlight goes at once, although its task is still waiting.
    EXPECT_FALSE(IsVisible(Zone));

    // Only now does the first step wind up, in the middle of the second. Its own closing must not
    // take away the box or the grey that the second is using, and having been replaced it does not
    // count as a success.
    deaf.TrySetResult();
    Wait(1);
    EXPECT_TRUE(first.IsCompleted() && !first.IsSucceeded());
    EXPECT_TRUE(Shows("Second") && IsVisible(Grey));
    Tap(GotIt);
    Wait(0.5);
    EXPECT_TRUE(second.IsSucceeded());
}

TEST_F(ForegroundTest, ButtonsHiddenDuringTheOpeningComeBackWhenTheirWaitBegins) {
    const auto& box = Resolve<ControllableMessageZoneExposer>(Box);
    auto& messageBox = Tutorials().MessageBox();
    // Each case holds the buttons' root, the expected error, the button to press and the call that
    // opens the box. The second call is a coroutine lambda that reads its captures from the stored
    // function, so this array has to outlive the wait.
    const std::tuple<Node, std::string, std::string, std::function<Task<>()>> cases[] = {
        {box.GotItButtonRoot, "OnGotItClickAsync: button wasn't active", GotIt,
         [&] { return messageBox.ShowWithGotItButton("Got it?", Middle(), {}); }},
        {box.ConfirmDeclineButtonRoot, "OnConfirmOrDeclineClickAsync: button wasn't active",
         "Foreground/MessageBox/ConfirmButton",
         [&]() -> Task<> { EXPECT_TRUE(co_await messageBox.ShowWithConfirmDeclineButton("Well?", Middle(), {})); }},
    };
    for (const auto& [buttons, error, press, open] : cases) {
        const Task<> shown = open();
        // Two steps in, the box is still opening. Its buttons are hidden here, before the wait for
        // a click begins; that wait logs the error and turns them on again, without which the tap
        // below would hit nothing.
        Step(2);
        buttons.SetActive(false);
        Wait(0.5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        Tap(press);
        Wait(0.5);
        EXPECT_TRUE(shown.IsSucceeded());
        EXPECT_FALSE(buttons.IsActive());
    }
}

TEST_F(ForegroundTest, TheZoneSpansItsTargetsAndItsHolesGoWithIt) {
    auto& zone = Resolve<HighlightGreyZoneController>();
    const std::vector targets{Item("Left"), Item("Right")};
    const Rect area = zone.SetZonePositionAndSize(targets).WorldRect();
    // The zone is the smallest rectangle around both buttons: 280 wide, from x 100 to 380, and 80
    // high.
    EXPECT_EQ(area.Min, Item("Left").WorldRect().Min);
    EXPECT_EQ(area.Max, Item("Right").WorldRect().Max);

    zone.CreateMaskHoleLine(targets);
    zone.Show(false, true);
    const Value::List holes = Item(Zone).Get("holes").AsList();
    // Two targets give three holes.
    ASSERT_EQ(holes.size(), 3);
    // Half the zone's width of 280 is 140, and three quarters of that is 105.
    EXPECT_EQ(holes[0]["height"].AsNumber(), 280 / 2 * 0.75);
    EXPECT_EQ(holes[2]["width"].AsNumber(), 60);

    Wait(0.5);
    EXPECT_TRUE(IsVisible(Dimming));

    zone.Hide();
    EXPECT_TRUE(Item(Zone).Get("holes").AsList().empty());
    // Its canvas holds a picture of the whole window, so it goes once the grey has faded.
    Wait(0.5);
    EXPECT_FALSE(Item(Dimming));

    // The length of the vector does not matter. (-1, 1) gives -45 and not 135, because the angle
    // follows the slope y / x, which is the same for a line seen from either end.
    for (const auto& [direction, angle] : {std::pair{Vec2{0, -2}, -90}, {{3, 0}, 0}, {{1, 1}, 45}, {{-1, 1}, -45}}) {
        EXPECT_EQ(zone.GetAngleFromVector(direction), angle);
    }
}

TEST_F(ForegroundTest, TheHandTapsAndTravels) {
    const auto& controller = Resolve<ForegroundBasicHandAnimatorController>();
    const Node hand = Item("Foreground/Hand");

    controller.FadedTapAnimation(1, 0.25);
    Wait(0.5);
    EXPECT_NEAR(hand.Scale().X, 1, 0.01);
    EXPECT_EQ(hand.Alpha(), 1);
    Wait(0.6);
    EXPECT_NEAR(hand.Scale().X, 1.3, 1e-6);
    EXPECT_EQ(hand.Alpha(), 0);

    const Vec2 before = hand.Position();
    // With a single element there is nowhere to travel: the tween is empty and the hand is left
    // where it was.
    EXPECT_EQ(controller.MoveAnimation({Item("Left")}, 1, 0.5).Duration(), 0);
    EXPECT_EQ(hand.Position(), before);
    const Tween move = controller.MoveAnimation({Item("Left"), Item("Right"), Item("Left")}, 1, 0.5);
    // Three elements make two legs, and two times 1 + 0.5 gives 3 s.
    EXPECT_EQ(move.Duration(), 3);
    // Each step starts from its element as it is built, so the hand waits on the last but one.
    EXPECT_EQ(hand.Position(), Item("Right").WorldRect().Center());
    Step();
    EXPECT_LT((hand.Position() - Item("Left").WorldRect().Center()).Length(), 20);
    // About 1.27 s in, the first leg of one second is done and the hand rests on the second
    // element during the pause.
    Wait(1.25);
    EXPECT_EQ(hand.Position(), Item("Right").WorldRect().Center());
}

TEST_F(ForegroundTest, TheBusyOverlayBlocksWhileItsTaskRunsHoweverThatEnds) {
    auto& busy = Resolve<ForegroundBusyController>();
    const TaskCompletionSource<int> request;
    const Task<int> wrapped = busy.BusyWhile(request.Wait());
    Wait(0.6);
    EXPECT_EQ(Item(Busy).Alpha(), 1);
    EXPECT_FALSE(CanTap("Left"));

    // The failure has to reach the caller through the wrapped task and still remove the overlay.
    request.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_THROW(wrapped.Result(), std::runtime_error);
    Wait(0.6);
    EXPECT_TRUE(CanTap("Left"));

    // A task that is already complete passes its result straight through, and the overlay does not
    // block the buttons afterwards.
    EXPECT_EQ(busy.BusyWhile(FromResult(7)).Result(), 7);
    Step(2);
    EXPECT_TRUE(CanTap("Left"));
}

}  // namespace
}  // namespace tessary::ui
