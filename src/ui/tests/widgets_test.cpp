/*
 * Checks the kit's small widgets one scene at a time: progress bars, text that must fit, safe
 * areas, swipes, links and visual states. Most tests show a snippet, change a property or call the
 * widget's script, let frames pass and read sizes back from the items. Where layout numbers cannot
 * prove what is seen, the test grabs the picture and looks at its pixels. The fitting tests run
 * over captions of different lengths and languages, since a short text would pass in almost any
 * layout.
 */
#include "ui/widgets/widgets.h"

#include "ui/progress/progress_bars.h"
#include "ui/tests/kit_test.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/visual_states.h"

namespace tessary::ui {
namespace {

using testing::ElementsAre;

using WidgetsTest = KitTest;

TEST_F(WidgetsTest, ABarClampsAndANewFillCompletesTheOldOne) {
    Show(R"(ProgressBar { objectName: "Bar" })");
    auto& bar = Resolve<ProgressBarScript>("Bar");

    bar.PlayProgress(0, 1.2, 1);
    Wait(0.5);
    // Halfway to 1.2 the bar stands at 0.6. Cutting the target to 1 beforehand would give 0.5, so
    // the limit applies to the value that is shown.
    EXPECT_NEAR(Number("Bar", "value"), 0.6, 0.03);
    // Starts while the first fill is still running. After a second the first one would have ended
    // at the far end, so 0.3 proves that it no longer writes.
    bar.PlayProgress(0.1, 0.3, 0.2);
    Wait(1);
    EXPECT_EQ(Number("Bar", "value"), 0.3);

    bar.PlayProgress(0, 1.2, 0.1);
    Wait(0.2);
    EXPECT_EQ(Number("Bar", "value"), 1);

    CancellationTokenSource source;
    // With this behaviour the cancelled wait does not succeed and the bar goes back to where the
    // fill began.
    const Task<> task = bar.TaskProgress(0, 1, 1, TweenCancelBehaviour::KillAndCancelAwait, source.Token());
    Wait(0.5);
    source.Cancel();
    EXPECT_FALSE(task.IsSucceeded());
    EXPECT_EQ(bar.Progress(), 0);

    // The source was cancelled above, so it has to be renewed before its token can be used again.
    bar.TaskProgress(0, 0.8, 1, TweenCancelBehaviour::Kill, source.Renew()).Forget();
    source.Cancel();
    EXPECT_EQ(bar.Progress(), 0.8) << "a wait that is not cancelled ends on the target";
}

TEST_F(WidgetsTest, ALittleProgressReadsAsTheStartOfABarAndItsTextKeepsClearOfTheEnds) {
    struct Case {
        const char* look;
        double radius;
        std::vector<const char*> lines;
    };
    // A text too long for one line, as German play times are, takes two in a taller bar with the same round ends.
    for (const auto& [look, radius, lines] :
         {Case{"width: 110; height: 28; text: \"3m 12s/10h\"", 14, {"3m 12s/10h"}},
          Case{"width: 140; height: 46; lines: 2; text: \"4\u00a0Min. 33\u00a0Sek./1\u00a0Std.\"",
               14,
               {"4 Min. 33 Sek./", "1 Std."}}}) {
        Show(fmt::format(R"(ProgressBar {{
                    objectName: "Bar"; x: 20; y: 20; {}; value: 1 / 60; color: "white"; fillColor: "red"
                }})",
                         look));
        // A sixtieth of the bar is about 2 units, much less than the end's radius of 14, so the
        // fill's shape can be judged only from the pixels.
        const driver::Picture picture = Grab();
        const Rect bar = Item("Bar").WorldRect();
        const Vec2 topLeft = ToPixels({bar.Min.X, bar.Max.Y});
        const Vec2 bottomRight = ToPixels({bar.Max.X, bar.Min.Y});
        // Rounded inwards, so that no pixel row outside the bar is counted.
        const int top = static_cast<int>(std::ceil(topLeft.Y)), bottom = static_cast<int>(bottomRight.Y);
        // The red of the fill, with red in the third byte and green in the second. White fails on
        // its green.
        const auto red = [&](int x, int y) {
            const std::uint32_t pixel = picture.At(x, y);
            return (pixel >> 16 & 0xff) > 200 && (pixel >> 8 & 0xff) < 80;
        };
        // Dark and clearly bluer than red, which is how the caption's text differs from both the
        // white bar and the red fill.
        const auto ink = [&](int x, int y) {
            const std::uint32_t pixel = picture.At(x, y);
            const int r = static_cast<int>(pixel >> 16 & 0xff), b = static_cast<int>(pixel & 0xff);
            return r < 120 && b > r + 25;
        };

        const double height = bottomRight.Y - topLeft.Y;
        // The radius is given in layout units and is scaled by the bar's height in pixels.
        const double end = radius * height / Item("Bar").Size().Y;
        // The rightmost red column, searched for within four radii of the left end.
        int reach = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = static_cast<int>(topLeft.X); x < topLeft.X + 4 * end; ++x)
                reach = red(x, y) ? std::max(reach, x) : reach;
        }
        EXPECT_LT(reach - topLeft.X, 1.4 * end) << look << ": no wider than the bar's rounded end";
        // In that last column a straight edge is red over nearly the whole height, while the edge
        // of a dot would be red in just a few pixels around the middle.
        int filled = 0;
        for (int y = top; y < bottom; ++y) filled += red(reach, y);
        EXPECT_GT(filled, 0.75 * height) << look << ": cut square, not the edge of a dot";

        // Counts caption pixels in both rounded ends, where there must be none.
        int inked = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = static_cast<int>(topLeft.X); x < topLeft.X + end; ++x) inked += ink(x, y);
            for (int x = static_cast<int>(bottomRight.X - end); x < bottomRight.X; ++x) inked += ink(x, y);
        }
        EXPECT_EQ(inked, 0) << look << ": the text runs into an end of the bar";
        const Node caption = Item("Bar").Find("label");
        EXPECT_EQ(caption.Get("lineCount").AsNumber(), std::ssize(lines)) << look;
        // The painted text has to fit its label, so the caption has not escaped the limit by
        // overflowing.
        EXPECT_LE(caption.Get("contentWidth").AsNumber(), caption.Size().X) << look;
        for (const char* line : lines) EXPECT_TRUE(Shows(line)) << line;
    }
}

TEST_F(WidgetsTest, FiguresStandEvenlyApartSoThat44ReadsAsOneNumber) {
    Show(R"(Rectangle {
                width: 540; height: 300; color: "white"
                Label { objectName: "Fours"; x: 20; y: 20; text: "44"; size: 90; color: "black" }
                Label { objectName: "Threes"; x: 20; y: 160; text: "33"; size: 90; color: "black" }
            })");
    const driver::Picture picture = Grab();
    // The widest run of blank columns between a number's first and last ink.
    const auto innerGap = [&](std::string_view id) {
        const Rect rect = Item(id).WorldRect();
        const Vec2 topLeft = ToPixels({rect.Min.X, rect.Max.Y}), bottomRight = ToPixels({rect.Max.X, rect.Min.Y});
        // One entry per pixel column, true if it has a dark pixel anywhere in the label's height.
        std::vector<bool> inked;
        for (int x = static_cast<int>(topLeft.X); x < bottomRight.X; ++x) {
            bool any = false;
            for (int y = static_cast<int>(topLeft.Y); y < bottomRight.Y; ++y) any |= (picture.At(x, y) & 0xff) < 128;
            inked.push_back(any);
        }
        const auto first = std::ranges::find(inked, true);
        // The base of the reverse iterator points one past the last inked column, so the loop
        // leaves out the blank margin after the number.
        const auto last = std::ranges::find(inked | std::views::reverse, true).base();
        int widest = 0, run = 0;
        for (auto column = first; column != last; ++column) {
            // Ink ends a run, so widest is the longest stretch of neighbouring blank columns.
            run = *column ? 0 : run + 1;
            widest = std::max(widest, run);
        }
        return widest;
    };
    // The threes must stand apart, and they then serve as the measure: the gap in 44 may be less
    // than 1.4 times theirs. Comparing two gaps keeps the test independent of the window's scale.
    EXPECT_GT(innerGap("Threes"), 0);
    EXPECT_LT(innerGap("Fours"), 1.4 * innerGap("Threes"));
}

TEST_F(WidgetsTest, AScreenTitleShrinksBeforeItMeetsTheCoinCounter) {
    // The counter where the foreground puts it, on a canvas as narrow as any window gives.
    Show(R"(Item {
                width: 540; height: 200
                ScreenHeader { objectName: "Header"; label.objectName: "Title" }
                Rectangle {
                    objectName: "Counter"; x: parent.width - width - Style.margin + 4; y: Style.margin + 3
                    width: Style.coinCounterWidth; height: 56
                }
            })");
    // From a title that fits easily to one that has to shrink.
    for (const char* text : {"Options", "Indstillinger", "Benachrichtigungseinstellungen"}) {
        Item("Header").Set("text", std::string(text));
        Step();
        const double width = Number("Title", "width"), painted = Number("Title", "contentWidth");
        // The text is centred in its label, so half of the unused width lies to its left.
        // Distances are measured from the painted text and not from the label's box.
        const double left = Number("Title", "x") + (width - painted) / 2;
        EXPECT_LE(painted, width) << text;
        EXPECT_GE(Number("Counter", "x") - (left + painted), 20) << text;
        EXPECT_GE(left - 76, 20) << text << " against the back button";
    }
}

TEST_F(WidgetsTest, ABadgeGivenAMaximumWidthShrinksItsTextRatherThanGrowPastIt) {
    Show(R"(Badge { objectName: "Badge"; maximumWidth: 124 })");
    for (const char* text : {"13\u00a0Std. 59\u00a0Min.", "03\u00a0d 13\u00a0uur", "3"}) {
        Item("Badge").Set("text", std::string(text));
        // The new text needs a frame before the sizes are read.
        Step();
        const Node caption = Item("Badge").Find("label");
        EXPECT_LE(Item("Badge").Size().X, 124) << text;
        EXPECT_LE(caption.Get("contentWidth").AsNumber(), caption.Size().X) << text;
        EXPECT_LE(caption.Size().X, Item("Badge").Size().X - 14) << text << " touches the round ends";
        EXPECT_TRUE(Shows(text));
    }
    // Relies on "3" being the last text of the loop. It shows that the maximum is a limit and not
    // a fixed width.
    EXPECT_EQ(Item("Badge").Size().X, 30) << "a short count keeps its round pill";
}

TEST_F(WidgetsTest, TwoAnswersShareTheirRowSoThatALongOneKeepsItsSize) {
    struct Case {
        const char* decline;
        const char* accept;
        bool equal;
    };
    for (const auto& [decline, accept, equal] : {Case{"Saltar", "Seguir jugando", false}, Case{"Later", "OK", true},
                                                 Case{"Ignorer cette offre", "Regarder la vidéo maintenant", true}}) {
        Show(fmt::format(R"(ChoicePopup {{
                    objectName: "Choice"; declineKey: "Decline"; declineButton.text: "{}"; acceptButton.text: "{}"
                }})",
                         decline, accept));
        const Node declined = Item("Choice/DeclineButton"), accepted = Item("Choice/AcceptButton");
        // The two buttons and the gap of 16 fill the same 428 in each case, so one button can grow
        // only at the other's cost.
        EXPECT_EQ(declined.Size().X + 16 + accepted.Size().X, 428) << accept;
        // Equal halves are (428 - 16) / 2 = 206 each. The row is shared unequally when that lets
        // the long answer keep its size, and stays equal when both are short or both are long.
        EXPECT_EQ(declined.Size().X == accepted.Size().X, equal) << accept;
        // The size of the text is checked for the uneven pair alone, where each caption must keep
        // more than 90% of its natural width.
        if (equal) continue;
        for (const Node& button : {declined, accepted}) {
            const Node caption = button.Find("label");
            EXPECT_GT(caption.Get("contentWidth").AsNumber(), 0.9 * caption.Get("naturalWidth").AsNumber())
                << caption.Get("text").AsString() << " shrinks";
        }
    }
}

TEST_F(WidgetsTest, APopupTitleTakesTheCardsBreadthWhereNoCloseButtonStands) {
    // An empty id stands for a card without a close button.
    for (const char* close : {"", "Card/Close"}) {
        Show(fmt::format(
            R"(PopupCard {{ title: "Goedkoper woorden onthullen"; closeId: "{}"; titleLabel.objectName: "Title" }})",
            close));
        const double width = Item("Title").Get("contentWidth").AsNumber();
        const double natural = Item("Title").Get("naturalWidth").AsNumber();
        // The same title is squeezed below 80% of its natural width beside the button and keeps
        // more than 85% without it.
        if (*close)
            EXPECT_LT(width, 0.8 * natural) << "it keeps clear of the close button";
        else
            EXPECT_GT(width, 0.85 * natural);
    }
}

TEST_F(WidgetsTest, TheSecondColourShowsExactlyTheGain) {
    Show(R"(ProgressBar { objectName: "Bar" })");
    auto& bar = Resolve<DoubleColorProgressBarScript>("Bar");
    // Subscribed before the first animation, so that both completions are counted.
    const Recorder completions(bar.OnProgressAnimationComplete());

    bar.SetProgress(0.2, 0.6, 1);
    Wait(0.5);
    // The second colour's end runs from 0 to 0.6, so it is at 0.3 after half of the second.
    EXPECT_NEAR(Number("Bar", "gain"), 0.3, 0.02);
    Wait(0.6);
    EXPECT_EQ(Number("Bar", "value"), 0.2);
    // The gain is a position on the bar, 0.6, and not the difference of 0.4 from the first colour.
    EXPECT_EQ(Number("Bar", "gain"), 0.6);

    // A duration of 0 still reports its completion, which makes the second value in the recorder.
    bar.SetProgress(0.6, 0.7, 0);
    Step(2);
    EXPECT_EQ(completions.Values.size(), 2);
}

TEST_F(WidgetsTest, TheSafeZoneKeepsClearOfANotchAndOfTheBanner) {
    struct Notched final : ISafeAreaProvider {
        Rect SafeArea() const override { return Area; }
        Rect Area{{0, 0}, {540, 1140}};
    } phone;
    Show(R"(SafeZone { objectName: "Zone" } SafeZoneMargins {})", [&](Container& container) {
        // The desktop's provider is already bound when this runs, so it has to go before the
        // test's own can take its place.
        container.Unbind<ISafeAreaProvider>();
        container.BindInstance<ISafeAreaProvider>(phone);
    });
    // The window reaches from -570 to 570. The zone starts 60 above the bottom, which is the room
    // kept for the banner, and is 1080 high.
    EXPECT_EQ(Item("Zone").WorldRect().Min, (Vec2{-270, -510}));
    EXPECT_EQ(Item("Zone").WorldRect().Max, (Vec2{270, 570}));
    EXPECT_FALSE(Item("Zone").Get("clip").AsBool());

    // The scene reads the provider again while it runs, so changing the area is enough. A notch of
    // 114 puts the top at 570 - 114 = 456.
    phone.Area.Max.Y -= 114;
    Step();
    EXPECT_NEAR(Item("Zone").WorldRect().Max.Y, 456, 0.01);
    EXPECT_NEAR(Item("Zone").Size().Y, 1080, 0.01) << "it shrinks as a whole, and its layout keeps its room";
    EXPECT_TRUE(Item("Zone").Get("clip").AsBool()) << "what strays under the notch is masked";
    EXPECT_NEAR(Item("topMargin").WorldRect().Min.Y, 456, 0.01);
    EXPECT_EQ(Item("bottomMargin").Size().Y, 0);
    // The scene is bound to phone, a local variable, and has to end before it goes out of scope.
    Quit();
}

TEST(SafeZoneFit, TheReferenceCanvasFitsTheSafeAreaAsItFitsTheScreen) {
    // The fit compares the canvas's scale in the safe area with its scale in the whole window. On
    // the tall phone the width sets the scale: 1080 wide needs 2280 in height, and the 2300 left
    // under the notch still hold that, so nothing shrinks.
    const struct {
        const char* device;
        Vec2 window;
        Rect area;
        double fit;
    } phones[] = {
        {"no insets", {1080, 2280}, {{0, 0}, {1080, 2280}}, 1},
        {"a notch", {1080, 2280}, {{0, 0}, {1080, 2200}}, 2200.0 / 2280},
        {"rounded corners", {1080, 2280}, {{40, 0}, {1040, 2280}}, 1000.0 / 1080},
        {"a notch on a tall phone, which has room to spare", {1080, 2400}, {{0, 0}, {1080, 2300}}, 1},
    };
    for (const auto& [device, window, area, fit] : phones) EXPECT_NEAR(SafeZoneFit(area, window), fit, 1e-9) << device;
}

TEST_F(WidgetsTest, TheDesktopTakesItsInsetsFromASetting) {
    // Has to be set before the scene starts. The second of the four numbers is the top inset.
    Options.Settings["device.safe_insets"] = "0 114 0 0";
    Show(R"(SafeZone { objectName: "Zone" })");
    EXPECT_NEAR(Item("Zone").WorldRect().Max.Y, 456, 0.01);
    EXPECT_TRUE(Item("Zone").Get("clip").AsBool());

    // Two numbers instead of four are reported and count as no inset at all, so the zone reaches
    // the top again.
    Options.Settings["device.safe_insets"] = "0 114";
    Show(R"(SafeZone { objectName: "Zone" })");
    EXPECT_EQ(Item("Zone").WorldRect().Max.Y, 570);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("device.safe_insets")));
}

TEST_F(WidgetsTest, SwipesAreToldFromOtherDrags) {
    Show(R"(SwipeArea { objectName: "Swipe"; anchors.fill: parent })");
    const auto& swipe = Resolve<SwipeDetector>("Swipe");
    // Merged into one recorder, so the test sees the order and also that no gesture reports twice.
    const Recorder<std::string> seen(Merge(swipe.LeftSwipeAsObservable().To<std::string>("left"),
                                           swipe.RightSwipeSubjectAsObservable().To<std::string>("right"),
                                           swipe.UpSwipeAsObservable().To<std::string>("up"),
                                           swipe.DownSwipeAsObservable().To<std::string>("down"),
                                           swipe.EndDragWithoutSwipeAsObservable().To<std::string>("none")));

    const Vec2 start{270, 500};
    // A swipe needs 100 pixels along an axis, and sideways is decided first: -120 across wins over
    // 300 down. With 99 across and 150 down it is a downward swipe, and 99 both ways is none.
    for (const Vec2 move : {Vec2{100, 0}, {-120, 300}, {0, -100}, {99, 150}, {99, 99}}) Drag(start, start + move);
    // 200 pixels are far enough, yet this drag ends as "none", so distance alone does not make a
    // swipe. The tap after it adds nothing to the record.
    Drag(start, start + Vec2{200, 0}, 45);
    Tap(start);
    EXPECT_THAT(seen.Values, ElementsAre("right", "left", "up", "down", "none", "none"));
}

TEST_F(WidgetsTest, ANumberWrapsWithItsUnitInPlainAndStyledText) {
    // As wide as "... contiene 4" and a little more: the no-break space must take the 4 down with "monete.".
    std::string content =
        R"(Label { id: reference; objectName: "Reference"; text: "Il forziere contiene 4"; size: 23 })";
    std::vector<std::string> labels;
    for (const char* form : {"text", "markup"}) {
        for (const char* wrap : {"WordWrap", "Wrap"}) {
            labels.push_back(fmt::format("{}-{}", form, wrap));
            // In the raw string the escape for the no-break space reaches the markup unchanged and
            // is decoded there. The first label is already in the list when the position is worked
            // out, so it lies at 100, below the reference.
            content += fmt::format(R"(
                Label {{
                    property real firstLine
                    objectName: "{0}"; y: {1}; width: reference.implicitWidth + 12; lines: 4; size: 23
                    fontSizeMode: Text.FixedSize; wrapMode: Text.{2}; {3}: "Il forziere contiene 4\u00a0monete."
                    onLineLaidOut: line => {{ if (line.number === 0) firstLine = line.implicitWidth }}
                }})",
                                   labels.back(), 100 * labels.size(), wrap, form);
        }
    }
    Show(content);
    const double withTheNumber = Number("Reference", "implicitWidth");
    for (const std::string& label : labels) {
        EXPECT_EQ(Number(label, "lineCount"), 2) << label;
        // With the 4 still on it, the first line would be about as wide as the reference. It has
        // to be clearly narrower.
        EXPECT_LT(Number(label, "firstLine"), withTheNumber - 10) << label << " ends its first line on the 4";
    }
}

TEST_F(WidgetsTest, ALinkOpensItsLocalizedAddressOrNothing) {
    Show(R"(LinkLabel { objectName: "Known"; markup: '<a href="Privacy_Url">Privacy</a>' }
            LinkLabel { objectName: "Unknown"; y: 100; markup: '<a href="Lost_Url">Terms</a>' })");
    // The unknown link is tapped first, so the single recorded address also shows that this tap
    // opened nothing.
    for (const char* id : {"Unknown", "Known"}) Tap(ToPixels(Item(id).WorldRect().Center()));
    EXPECT_THAT(browser.Opened, ElementsAre("https://example.com/privacy"));
}

TEST_F(WidgetsTest, VisualStatesFollowFlagsAndRefuseAnUnlistedState) {
    enum class Look { None = 0, A = 1, B = 2, AB = 3 };
    Show(
        R"(Item { objectName: "A" } Item { objectName: "B" } Item { objectName: "Both" } Icon { objectName: "Icon" })");

    // "Both" belongs to two flags. In state A it must stay visible although B, which also lists
    // it, is off.
    VisualStateCanvasGroup<Look> groups({{Look::A, {Item("A"), Item("Both")}}, {Look::B, {Item("B"), Item("Both")}}},
                                        true);
    const auto alphas = [&] { return std::vector{Item("A").Alpha(), Item("B").Alpha(), Item("Both").Alpha()}; };
    groups.SetVisualState(Look::A);
    EXPECT_THAT(alphas(), ElementsAre(1, 0, 1));
    groups.SetVisualState(Look::AB);
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1));

    VisualStateSpriteChange<Look> sprites(Item("Icon"), {{Look::A, "icons/coin"}, {Look::B, ""}});
    sprites.SetVisualState(Look::B);
    EXPECT_FALSE(IsVisible("Icon"));
    // Here the states are looked up as they are and not split into flags, so AB has no entry. It
    // throws and the current state remains B.
    EXPECT_THROW(sprites.SetVisualState(Look::AB), std::logic_error);
    EXPECT_EQ(sprites.CurrentVisualState, Look::B);
}

TEST_F(WidgetsTest, ALongCaptionShrinksIntoItsButton) {
    Show(R"(TextButton { objectName: "Button"; width: 220; text: "Belohnung einsammeln" })");
    const Node label = Item("Button").Find("label");
    EXPECT_LE(label.Get("contentWidth").AsNumber(), label.Size().X);
    // The label is narrower than the button, so a margin remains beside the shrunken text.
    EXPECT_LT(label.Size().X, 220);
}

}  // namespace
}  // namespace tessary::ui
