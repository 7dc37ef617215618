/*
 * Plays the two example list scenes as a user would, with taps, drags and keys, and checks where
 * the numbered rows end up. Both fixtures find a row by the number it shows, through a shared
 * lookup. The first set covers the example's keys and its row animation. The second feeds row data
 * into the reactive list's stream and compares row positions in pixels with worked-out distances.
 */
#include <gmock/gmock.h>

#include "driver/game_test.h"
#include "platform/testing/frame_test.h"
#include "ui/examples/example_installers.h"
#include "ui/examples/numbered_rows.h"
#include "ui/lists/infinite_list.h"
#include "ui/rx-list/elastic_limits.h"

namespace tessary::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExampleScene : public GameTest {
protected:
    /// The visible row with that number.
    Node Row(const Node& list, int index) const {
        // A row is matched by its text, and inactive rows are skipped because their text says
        // nothing about what is on screen.
        for (const Node& row : list.FindAll("Row")) {
            if (row.IsActive() && Text(row).GetText() == std::to_string(index)) return row;
        }
        // An empty node tests as false, which the tests use to assert that a row is absent.
        return {};
    }
};

class InfiniteListExample : public ExampleScene {
protected:
    void SetUp() override {
        // The scene has to be chosen before Start, and the half second lets it come up before the
        // first lookup.
        Options.Scene = "lists";
        Start();
        Wait(0.5);
    }

    // Looks the row up anew at each call, because the row showing a number can change when the
    // list is refreshed or turned.
    Node Label(int index) const { return Row(Item("test1"), index).Find("label"); }
};

// The tap shrinks the label at once and it must be back to full size within 0.3 seconds. Shift
// then turns the list, so the second pass repeats the same steps in the other direction.
TEST_F(InfiniteListExample, AClickRefreshesItsRowInBothOrientations) {
    for (const char* orientation : {"downwards", "upwards"}) {
        ASSERT_EQ(Label(2).Scale().X, 1) << orientation;
        Tap(ToPixels(Label(2).Position()));
        EXPECT_LT(Label(2).Scale().X, 1) << orientation;
        Wait(0.3);
        EXPECT_EQ(Label(2).Scale().X, 1) << orientation;
        PressKey("Shift");
        Wait(0.5);
        // World heights grow upwards. After the first pass the list has just turned, so row 0 lies
        // below row 1, and after the second it lies above again.
        EXPECT_EQ(Label(0).Position().Y < Label(1).Position().Y, orientation == std::string("downwards"));
    }
}

TEST_F(InfiniteListExample, KeysSwitchTheListsAndAPullPastTheTopStretchesItsBar) {
    PressKey("R");
    Step();
    EXPECT_EQ(Label(1).GetColor(), (Color{1, 0, 0}));

    // Drags 300 pixels down from the top and reports whether the list took it as a drag, read from
    // the green indicator. The bar must be stretched exactly when the drag was taken, so both
    // outcomes are checked by the same lambda.
    const auto pull = [this] {
        Press({100, 300});
        for (int y = 320; y <= 600; y += 20) Move({100, static_cast<double>(y)});
        const bool dragging = Item("DragImage").GetColor() == Color{0, 1, 0};
        EXPECT_EQ(Item("test1").Find("overDragTopElement").Get("stretch").AsNumber() > 0.5, dragging);
        Release({100, 600});
        Wait(1.5);
        return dragging;
    };
    EXPECT_TRUE(pull());
    // Return switches dragging off, so the same pull now leaves the indicator and the bar alone.
    PressKey("Return");
    EXPECT_FALSE(pull());

    PressKey("Space");
    Step();
    EXPECT_FALSE(IsVisible("Row"));
}

/// Rows of 100 in a window of 1000, from pixel 70 to 1070.
class RxScrollList : public ExampleScene {
protected:
    void SetUp() override {
        Options.Scene = "reactive-list";
        Start();
    }

    // Pushes the new rows through the same subject that the scene listens to, so the list rebuilds
    // as it would for real data.
    void Refresh(int count, int start, double size = 100) {
        NumberedItem rows;
        rows.Count = count;
        rows.InitialStartIndex = start;
        rows.MinElementSize = size;
        Resolve<Subject<IRefreshFromIndexStream<NumberedItem>>>().OnNext(rows);
    }

    /// Holds on at the end.
    void Pull(double from, double to, double step = 10) {
        // The clamp shortens the last move so that it lands exactly on the target, which the loop
        // condition needs. From 300 to 303 with a step of 10 is a single move of 3.
        Press({270, from});
        while (from != to) {
            from += std::clamp(to - from, -step, step);
            Move({270, from});
        }
    }

    Node Rows() const { return Item(RxListIds::Container); }
    double TopOf(int index) const { return ToPixels(Row(Rows(), index).Position()).Y; }
};

TEST_F(RxScrollList, FillsItsWindowFromTheStartIndexAndRefusesRowsWithoutHeight) {
    const Recorder gone(Resolve<IDepoppedFirstStream>());
    // Row 20 starts at the window's top, 70, so row 31 starts at 70 + 11 * 100 = 1170. That is one
    // row beyond the bottom edge at 1070, and row 32 is not made.
    Refresh(51, 20);
    EXPECT_EQ(gone.Values.size(), 1U);
    EXPECT_EQ(TopOf(20), 70);
    EXPECT_EQ(TopOf(31), 1170);
    EXPECT_FALSE(Row(Rows(), 32));

    // A height of zero is reported as an error and the earlier rows stay where they were.
    Refresh(51, 0, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MinElementSize")));
    EXPECT_EQ(TopOf(20), 70);
}

TEST_F(RxScrollList, FollowsTheFingerAfterItsFirstSecondByAtMostARowPerFrame) {
    // During the first second the pull has no effect. The finger stays down, and its 200 pixels
    // are caught up afterwards: row 3 goes from 370 to 170.
    Pull(900, 700);
    EXPECT_EQ(TopOf(0), 70);
    Wait(1);
    EXPECT_EQ(TopOf(3), 170);

    // The finger jumps 250 pixels, but this frame moves the rows by 100, so the total is 300 and
    // row 5 sits at 570 - 300 = 270. The other 150 follow in the next frames.
    Move({400, 450});
    EXPECT_EQ(TopOf(5), 270);
    Wait(0.2);
    // The correction adds 50 to the 450 already scrolled, so row 6 goes to 670 - 500 = 170. The
    // sideways part of the finger's move is ignored.
    Resolve<IContainerPositionCorrectionSetter>().SetCorrection({0, 50});
    EXPECT_EQ(TopOf(6), 170);
    EXPECT_EQ(Rows().Position().X, 0);
    EXPECT_FALSE(Row(Rows(), 0));
}

TEST_F(RxScrollList, AFlingDecaysUntilItDiesOrIsCaught) {
    // Gets past the first second, in which the list does not follow the finger.
    Wait(1.1);
    const Recorder fling(Resolve<IContainerPositionWithInertiaStream>());
    Pull(900, 700);
    Release({270, 700});
    Wait(6);
    EXPECT_EQ(fling.Values.size(), 302U);
    // The container rests at 500 and was pulled by 200. The fling starts at 10 pixels a frame and
    // keeps 0.97 of its speed, so it adds 9.7 + 9.409 + ..., which is 10 * 0.97 / 0.03, about 323.
    EXPECT_NEAR(Rows().Position().Y - 500, 200 + 10 * 0.97 / 0.03, 0.1);

    Pull(900, 700);
    Release({270, 700});
    Step(10);
    // Pixel 30 is above the list's window, which begins at 70, and the press still stops the
    // fling.
    Press({270, 30});
    Step();
    const double caught = Rows().Position().Y;
    Wait(1);
    EXPECT_EQ(Rows().Position().Y, caught);
}

TEST_F(RxScrollList, GivesALittleAtBothEndsAndSpringsBack) {
    Wait(1.1);
    Pull(300, 303);
    // Beyond the end the pull is damped by tanh: 3 pixels of finger give about 0.995 pixels of
    // list.
    EXPECT_NEAR(TopOf(0), 70 + std::tanh(3), 1e-4);
    Release({270, 303});
    Wait(0.5);
    EXPECT_NEAR(TopOf(0), 70, 1e-4);

    Refresh(51, 35);
    Pull(1000, 200, 50);
    Release({270, 200});
    Wait(6);
    // Row 50 is the last one, and its bottom edge rests on the window's bottom: 1070 - 100 = 970.
    EXPECT_NEAR(TopOf(50), 970, 1e-4);

    Refresh(3, 0);
    Wait(0.5);
    EXPECT_EQ(Rows().Position().Y, 500) << "the last wish of the old list is forgotten";
    Pull(600, 300);
    EXPECT_NEAR(TopOf(0), 70, 1e-4) << "a short list stays at the top";
}

TEST_F(RxScrollList, TheBottomUpLimitsMirrorTheTopDownOnes) {
    // The rows have to exist before row 0 can be looked up and handed to the limits.
    Step();
    const auto limits = GetEngine()
                            .SceneContainer()
                            .Create<LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream>();
    const NumberedRow& first = Row(Rows(), 0).Component<NumberedRow>();
    EXPECT_EQ(limits->ReturnWithElasticity(&first, nullptr), (Vec2{0, 440}));
    // The window reaches from 500 down to -500, so a first row of 100 standing on the bottom edge
    // has its top at -400. A container above that is brought down to it. One at -450 is left
    // alone, since no last row is given to hold it.
    EXPECT_EQ(limits->ClampContainerPositionAlongFirstAndLastItems(&first, nullptr, {0, 0}), (Vec2{0, -400}));
    EXPECT_EQ(limits->ClampContainerPositionAlongFirstAndLastItems(&first, nullptr, {0, -450}), (Vec2{0, -450}));
}

}  // namespace
}  // namespace tessary::ui
