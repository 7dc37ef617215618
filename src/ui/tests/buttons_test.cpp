/*
 * Taps buttons and toggles in a shown scene and checks what they report and when, and in the last
 * test grabs a picture and looks for gaps in the drawn plates. Recorders and waiting tasks are set
 * up before the tap, since feedback such as sound comes at once while the click of an animated
 * button follows later. The toggle tests compare the knob's place at chosen moments of its slide.
 */
#include "ui/buttons/button_scripts.h"
#include "ui/tests/kit_test.h"

namespace tessary::ui {
namespace {

using framework::VibrationType;
using testing::ElementsAre;
using testing::IsEmpty;

using ButtonsTest = KitTest;

// Separates the two moments of a tap: sound, vibration and the started event come at once, the
// click itself only after the animation. Two tasks wait for the same click to show that one click
// completes every waiter.
TEST_F(ButtonsTest, FeedbackComesOnReleaseAndTheClickAfterTheAnimation) {
    Show(R"(AdButton { objectName: "Button"; x: 100; y: 100; text: "Watch"; vibration: 7 })");
    auto& button = Resolve<IButton>("Button");
    const Recorder sounds(Resolve<IAudio>().OnPlayed());
    const Recorder starts(button.OnClickStartedAsObservable());
    const Recorder clicks(button.OnClickAsObservable());
    const Task<> firstWait = button.OnClickAsync({});
    const Task<> secondWait = button.OnClickAsync({});

    Tap("Button");
    EXPECT_THAT(sounds.Values, ElementsAre("button-click"));
    EXPECT_THAT(vibrator.Played, ElementsAre(VibrationType::SimpleHeavyVibration));
    EXPECT_EQ(starts.Values.size(), 1);
    EXPECT_THAT(clicks.Values, IsEmpty());

    // Disabling comes between the tap and its click, so it must stop later taps without dropping
    // the one already under way.
    button.SetInteractable(false);
    Wait(0.3);
    EXPECT_EQ(clicks.Values.size(), 1) << "a click under way is still reported";
    EXPECT_TRUE(firstWait.IsSucceeded() && secondWait.IsSucceeded());

    // Taps a point on the screen instead of naming the button. Neither another click nor another
    // sound may follow.
    Tap(Vec2{150, 130});
    Wait(0.3);
    EXPECT_EQ(clicks.Values.size(), 1);
    EXPECT_EQ(sounds.Values.size(), 1);
}

TEST_F(ButtonsTest, APlainButtonReportsAtOnceAndInSilence) {
    Show(R"(PlainButton { objectName: "Button"; anchors.fill: parent })");
    const Recorder clicks(Resolve<IButton>("Button").OnClickAsObservable());
    // No Wait follows, so the click has to be reported within the tap itself.
    Tap("Button");
    EXPECT_EQ(clicks.Values.size(), 1);
    EXPECT_THAT(vibrator.Played, IsEmpty());
}

TEST_F(ButtonsTest, AToggleSlidesFromWhereItStandsAndJumpsWhileHidden) {
    Show(R"(Toggle { objectName: "Toggle"; x: 100; y: 100 })");
    auto& toggle = Resolve<ToggleButtonScript>("Toggle");

    toggle.SetNewStatus(true);
    Wait(0.1);
    const double halfway = Number("Toggle", "position");
    EXPECT_THAT(halfway, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // Reverses the slide midway. One step later the knob must be a little below where it stood; a
    // slide that began from the far end would put it above halfway.
    toggle.SetNewStatus(false);
    Step();
    EXPECT_THAT(Number("Toggle", "position"), testing::AllOf(testing::Gt(0), testing::Lt(halfway)));

    // While hidden, the toggle takes its new place without any step in between. The wait
    // afterwards makes sure that the slide interrupted above does not pull it back.
    toggle.SetActive(false);
    toggle.SetNewStatus(true);
    EXPECT_EQ(Number("Toggle", "position"), 1);
    Wait(0.5);
    EXPECT_EQ(Number("Toggle", "position"), 1);
}

TEST_F(ButtonsTest, AToggleTakesHalfASecondFromEndToEnd) {
    Show(R"(Toggle { objectName: "Toggle"; x: 100; y: 100 })");
    auto& toggle = Resolve<ToggleButtonScript>("Toggle");
    // The knob's centre can travel this far to either side of the toggle's centre: half the track
    // less half the knob.
    const double reach = Number("Toggle", "mainSize") / 2 - Number("Toggle", "buttonSize") / 2;
    const auto knob = [this] {
        return Item("Toggle/Knob").WorldRect().Center().X - Item("Toggle").WorldRect().Center().X;
    };
    EXPECT_DOUBLE_EQ(knob(), -reach);

    for (const auto& [on, end] : {std::pair{true, reach}, {false, -reach}}) {
        toggle.SetNewStatus(on);
        // At 0.4 s the knob is still on its way and at 0.5 s exactly on its end. The second round
        // starts from where the first one ended, so both directions cover the full distance.
        Wait(0.4);
        EXPECT_NE(knob(), end);
        Wait(0.1);
        EXPECT_DOUBLE_EQ(knob(), end);
        EXPECT_EQ(toggle.IsOn(), on);
    }
}

TEST_F(ButtonsTest, AScaledPlateShowsNoJoinsOfItsRoundedShape) {
    // A window between the canvas's sizes scales it by a fraction; odd places and sizes meet every rounding.
    Show(R"(Rectangle {
        anchors.fill: parent
        color: "red"
        Item {
            objectName: "Scaled"
            scale: 0.898
            transformOrigin: Item.TopLeft
            Repeater {
                model: 36
                Slab {
                    required property int index
                    objectName: "Plate"
                    x: 10 + index % 3 * 170 + index * 0.13
                    y: 10 + Math.floor(index / 3) * 80
                    width: 120 + index * 0.7
                    height: 56 + index * 0.3
                    color: Style.blue
                }
            }
        }
    })");
    const driver::Picture picture = Grab();
    // Places and sizes are read in the units of the scaled item. It scales about its top left
    // corner, so multiplying by this factor gives pixels; plate 35 at (354.55, 890) starts near
    // pixel (318.4, 799.2).
    const double scale = Number("Scaled", "scale");
    for (int index = 0; index < 36; ++index) {
        const std::string plate = fmt::format("Plate@{}", index);
        const double left = Number(plate, "x"), top = Number(plate, "y"), radius = Number(plate, "radius");
        const double right = left + Number(plate, "width"), bottom = top + Number(plate, "height");
        int seams = 0;
        // Inside the outline, across the joins of its corners and strips, from the face down through the lip.
        for (int y = static_cast<int>(std::ceil((top + 0.3 * radius) * scale)); y <= (bottom - 3) * scale; ++y) {
            // Starts 4 units before the left corner ends and stops 4 units past the start of the
            // right one, so each row crosses both joins while keeping clear of the rounded
            // outline, where red may rightly show.
            for (int x = static_cast<int>(std::ceil((left + radius - 4) * scale)); x <= (right - radius + 4) * scale;
                 ++x) {
                // Takes the red channel out of the pixel. This relies on the plate's own blue
                // holding less than 100 of red, so that a higher value means the background.
                seams += (picture.At(x, y) >> 16 & 0xff) > 100;
            }
        }
        EXPECT_EQ(seams, 0) << "the red behind shows through plate " << index;
    }
}

}  // namespace
}  // namespace tessary::ui
