/*
 * Plays timelines, tweens and trigger-driven animators in small scenes written as text, and checks
 * where the items stand and which events came out. A test shows its scene, resolves objects by
 * their objectName, starts a timeline or sets a trigger, and lets time pass with Wait or Step;
 * EvaluateTime and Stop act at once instead. Recorders are created before the action they watch,
 * because they collect events in order of arrival. The last test needs no scene and drives the
 * task objects directly.
 */
#include "ui/animation/animation_helper.h"
#include "ui/animation/animators.h"
#include "ui/animation/clips.h"
#include "ui/animation/playable_asset_data.h"
#include "ui/animation/synchronized_tasks.h"
#include "ui/tests/kit_test.h"

namespace tessary::ui {
namespace {

using testing::ElementsAre;

class ClipsTest : public KitTest {
protected:
    /// A timeline of one second around the clip, between two points 300 units apart.
    void ShowClip(const std::string& type, const std::string& properties) {
        // The text stays open inside the clip so that the type and its properties can be spliced
        // in. Because the clip lasts one second, the seconds passed to EvaluateTime are also its
        // progress from 0 to 1.
        Show(R"(Item { id: from; objectName: "From"; x: 100; y: 500 }
                Item { id: to; objectName: "To"; x: 400; y: 200 }
                Item { id: layer; objectName: "Layer"; anchors.fill: parent }
                ProgressBar { id: subject; objectName: "Subject" }
                Timeline { objectName: "Timeline"; )" +
             type + R"( { objectName: "Clip"; duration: 1; )" + properties + " } }");
    }

    // Looks the timeline up by name on each call, so a scene with an object called "Timeline" has
    // to be shown first.
    Timeline& Director() const { return Resolve<Timeline>("Timeline"); }
};

TEST_F(ClipsTest, StaggeredCopiesArriveOneByOneAndAreCleanedUp) {
    ShowClip("FlightClip",
             R"(count: 3; delta: 1; stage: layer; startPoint: from; endPoint: to; moveCurve: "Linear"; dispersion: 0)");
    const Recorder arrivals(Resolve<PopulateAndTranslateConfig>("Clip").OnSingleTranslateComplete());

    Director().Play();
    Wait(0.5);
    std::vector<double> xs;
    for (const Node& copy : Item("Layer").Children()) xs.push_back(std::round(copy.Position().X));
    // The first and last values lie 300 apart, like the two points: after 0.5 s the first copy is
    // at the end, the second halfway and the third still at the start. That fits flights of 0.5 s
    // that set off 0.25 s apart, 0.5 + 2 * 0.25 = 1. The copy that has arrived stays in the layer
    // for now.
    EXPECT_THAT(xs, ElementsAre(130, -20, -170));
    EXPECT_EQ(arrivals.Values.size(), 1);

    // At 1.1 s the clip is over, so the other two copies have arrived and the layer has been
    // emptied.
    Wait(0.6);
    EXPECT_EQ(arrivals.Values.size(), 3);
    EXPECT_TRUE(Item("Layer").Children().empty());

    // A step is a sixtieth of a second, so at this scale it covers about 1.67 s and jumps over the
    // whole clip. All three arrivals must still be reported, which takes the total from 3 to 6.
    FrameLoop::Current().SetTimeScale(100);
    Director().Play();
    Step();
    EXPECT_EQ(arrivals.Values.size(), 6) << "one long step skips no arrival";
}

// The opacity track is there to stretch the timeline to two seconds, so that it runs on for a
// second after the flight. With immediateDestroy off, the copies live until the timeline ends and
// not just until the clip does.
TEST_F(ClipsTest, CopiesThatStayPastTheEndLandAtTheEndPointsOwnScale) {
    Show(R"(Item { id: from; x: 100; y: 500 }
            Item { id: to; objectName: "To"; x: 400; y: 200; scale: 0.5 }
            Item { id: layer; objectName: "Layer"; anchors.fill: parent }
            Timeline {
                objectName: "Timeline"
                FlightClip {
                    duration: 1; count: 2; delta: 0; stage: layer; startPoint: from; endPoint: to; curved: false
                    immediateDestroy: false; scaleCurve: [[0, 0.2], [1, 0.8]]
                }
                Track { target: layer; property: "opacity"; keys: [[0, 1], [2, 1]] }
            })");
    Director().Play();
    Wait(1.2);
    ASSERT_EQ(Item("Layer").Children().size(), 2);
    for (const Node& copy : Item("Layer").Children()) {
        EXPECT_NEAR((copy.Position() - Item("To").WorldRect().Center()).Length(), 0, 1e-6);
        // The scale curve ends at 0.8, which is used as the share of the way between the two
        // scales: 1 + (0.5 - 1) * 0.8 = 0.6.
        EXPECT_NEAR(copy.Scale().X, 0.6, 1e-9) << "from the start point's scale 1 towards the end point's 0.5";
    }
    // Now 2.2 s have passed, the timeline is over as well, and the copies are gone.
    Wait(1);
    EXPECT_TRUE(Item("Layer").Children().empty());
}

// The start point is given so that the message has to name the end point as the missing one.
// TakeErrors hands over what was logged, and the flight reports its problem there instead of
// throwing out of Play.
TEST_F(ClipsTest, AFlightWithoutItsEndsSaysWhatIsMissing) {
    ShowClip("FlightClip", "startPoint: from");
    Director().Play();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"Config Clip - End point is null - Parent is null\"")));
}

TEST_F(ClipsTest, ATranslationFollowsAMovingEnd) {
    ShowClip("TranslationClip", R"(main: subject; startPoint: from; endPoint: to; xCurve: "Linear"; yCurve: "InQuad")");
    Director().EvaluateTime(0.5);
    // Each axis has its own curve: halfway, x has covered 0.5 * 300 = 150 and y, eased by InQuad,
    // 0.25 * 300 = 75. The y is positive because Position counts upwards, while y in the scene
    // text grows downwards.
    EXPECT_EQ(Item("Subject").Position(), Item("From").Position() + (Vec2{150, 75}));
    Director().Play();
    // The end moves after Play, so the clip has to read the end point while it runs; a position
    // captured at the start would miss this one.
    Item("To").SetPosition({0, -200});
    Wait(1.1);
    EXPECT_EQ(Item("Subject").Position(), (Vec2{0, -200}));
}

// The clip fills the first half of a one-second timeline, which leaves a stretch where the
// timeline still runs but the clip no longer does. A Stop in that stretch must place the subject
// by the end point's position at that moment, not by the one it had when the clip finished.
TEST_F(ClipsTest, ATranslationOverBeforeItsTimelineStopsEndsOnTheEndPoint) {
    Show(R"(Item { id: from; x: 100; y: 500 }
            Item { id: to; objectName: "To"; x: 400; y: 200 }
            Item { id: subject; objectName: "Subject" }
            Timeline {
                objectName: "Timeline"
                TranslationClip { duration: 0.5; main: subject; startPoint: from; endPoint: to }
                Track { target: subject; property: "opacity"; keys: [[0, 1], [1, 1]] }
            })");
    Director().Play();
    Wait(0.7);
    EXPECT_EQ(Item("Subject").Position(), Item("To").Position());
    Item("To").SetPosition({0, -200});
    Director().Stop();
    EXPECT_EQ(Item("Subject").Position(), (Vec2{0, -200}));
}

TEST_F(ClipsTest, AStopPlacesATranslationForTheTimeItStopsAtUnlessItDoesNotSettle) {
    // Three lanes from (100, 500) to (400, 200): one stopped before its clip, two after it, once its end has moved.
    std::string lanes;
    // The braces of the scene are doubled because fmt treats single ones as placeholders. Lanes 0
    // and 1 get settles: true and lane 2 gets false. Each subject begins away from both points, so
    // reaching the start or the end cannot be mistaken for not having moved.
    for (int lane = 0; lane < 3; ++lane) {
        lanes += fmt::format(R"(Item {{ id: from{0}; objectName: "From{0}"; x: 100; y: 500 }}
                                Item {{ id: to{0}; objectName: "To{0}"; x: 400; y: 200 }}
                                Item {{ id: subject{0}; objectName: "Subject{0}"; x: -50; y: -50 }}
                                Timeline {{
                                    objectName: "Timeline{0}"
                                    TranslationClip {{
                                        start: 0.4; duration: 0.3; main: subject{0}; startPoint: from{0}
                                        endPoint: to{0}; settles: {1}
                                    }}
                                    Track {{ target: subject{0}; property: "opacity"; keys: [[0, 1], [1, 1]] }}
                                }}
)",
                             lane, lane < 2);
    }
    Show(lanes);
    // Both are read before any lane is stopped, because stop() moves the lane's end point first.
    const Vec2 start = Item("From0").Position(), end = Item("To0").Position();
    const auto stop = [this](int lane) {
        Item(fmt::format("To{}", lane)).SetPosition({0, -200});
        Resolve<Timeline>(fmt::format("Timeline{}", lane)).Stop();
        return Item(fmt::format("Subject{}", lane)).Position();
    };
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9; };
    for (int lane = 0; lane < 3; ++lane) Resolve<Timeline>(fmt::format("Timeline{}", lane)).Play();
    // At 0.2 s the clip, which starts at 0.4 s, has not begun, so settling puts the subject on its
    // start point.
    Wait(0.2);
    EXPECT_TRUE(near(stop(0), start)) << "the start of its path";
    // At 0.9 s the clip has been over since 0.7 s, yet the timeline lasts until 1 s, so Stop still
    // finds it running.
    Wait(0.7);
    EXPECT_TRUE(near(stop(1), Vec2{0, -200})) << "the end as it is now";
    EXPECT_TRUE(near(stop(2), end)) << "where the last frame left it";
}

// The clip begins with no effect bound. The binding arrives at 0.3 s, and the next step must
// switch the effect on even though the clip's start has already passed.
TEST_F(ClipsTest, AnEffectBoundPartWayStartsAndStopsWithItsClip) {
    Show(R"(Item { id: fx; objectName: "Effect"; property bool running: false }
            Timeline { objectName: "Timeline"; ParticlesClip { objectName: "Clip"; duration: 1 } })");
    Director().Play();
    Wait(0.3);
    Item("Clip").Set("effect", Item("Effect"));
    Step();
    EXPECT_TRUE(Item("Effect").Get("running").AsBool());
    Wait(1);
    EXPECT_FALSE(Item("Effect").Get("running").AsBool());
}

TEST_F(ClipsTest, ACounterRoundsHalvesToEvenAndSurvivesABadFormat) {
    ShowClip("CounterClip", "label: subject");
    auto& counter = Resolve<ElementLerpingConfig>("Clip");
    const Text label = Item("Subject");

    counter.SetConfig(2.5, 2002.5, "+{0}");
    // SetConfig shows the start value at once, without a running timeline. 2.5 lies midway between
    // 2 and 3 and goes to the even 2, just as 3.5 goes to 4 below.
    EXPECT_EQ(label.GetText(), "+2");
    Director().EvaluateTime(0.5);
    // Halfway between 2.5 and 2002.5 is 1002.5, which again goes to the even neighbour and is
    // written with a thousands separator.
    EXPECT_EQ(label.GetText(), "+1,002");
    // The format asks for a second argument that does not exist, so the label falls back to the
    // bare number.
    counter.SetConfig(3.5, 9, "{1}");
    EXPECT_EQ(label.GetText(), "4");
}

TEST_F(ClipsTest, ABarSnapsToItsEnd) {
    ShowClip("ProgressBarClip", "bar: subject");
    auto& clip = Resolve<ProgressBarTimelineScript>("Clip");
    clip.SetStart(0.2);
    clip.SetEnd(0.8);
    EXPECT_EQ(Number("Subject", "value"), 0.2);
    Director().EvaluateTime(0.98);
    // Just short of the snap the value is still interpolated: 0.2 + 0.6 * 0.98 = 0.788. At 0.99
    // the same sum would give 0.794, but the bar already shows its exact end.
    EXPECT_NEAR(Number("Subject", "value"), 0.788, 1e-9);
    Director().EvaluateTime(0.99);
    EXPECT_EQ(Number("Subject", "value"), 0.8);
}

TEST_F(ClipsTest, ARotationTurnsForTheLengthOfItsClip) {
    ShowClip("RotationClip", "item: subject; anglePerSec: 40");
    // Starts the timeline and reports once when half of it has played, so nothing may arrive at
    // 0.4 s.
    const Recorder halfway(PlayableAssetData(Director()).PlayThenAtProgressAsObservable(0.5));
    Wait(0.4);
    EXPECT_TRUE(halfway.Values.empty());
    Wait(1);
    EXPECT_EQ(halfway.Values.size(), 1);
    // One second at 40 per second gives 40. The extra 0.4 s of waiting adds nothing, because the
    // turning ends with the clip.
    EXPECT_NEAR(Item("Subject").Rotation(), 40, 1e-3);
}

TEST_F(ClipsTest, TheCallerChoosesHowATimelineEnds) {
    Show(R"(Item {
                id: door; objectName: "Door"
                property list<Timeline> timelines: [
                    Timeline { Track { target: door; property: "x"; keys: [[0, 0], [1, 100, "Linear"]] } },
                    Timeline { duration: 1; unscaled: true }
                ]
            })");
    const auto& door = Resolve<PlayableAssetDataComponent>("Door");
    const PlayableAssetData slide = door.Datas.at(0);

    door.PlayLoop(0);
    // This task spans all the modes that follow: it stays open through the loop and the hold and
    // completes once the timeline has run to an end of its own.
    const Task<> playing = slide.WhilePlaying({});
    Wait(1.25);
    // 1.25 s into a one-second loop is 0.25 of the second round, so x is near 25. A single step
    // moves x by about 1.7, hence the tolerance of 2.
    EXPECT_NEAR(Number("Door", "x"), 25, 2);
    // Sampling poses the door at 0.9 without moving the playback time, which stays near 0.25.
    slide.SampleNormalized(0.9);
    EXPECT_NEAR(Number("Door", "x"), 90, 1e-6);
    EXPECT_NEAR(slide.Time(), 0.25, 0.02);

    door.PlayHold(0);
    Wait(1.5);
    EXPECT_FALSE(playing.IsCompleted());
    door.PlayNone(0);
    Wait(1.5);
    EXPECT_TRUE(playing.IsSucceeded());

    EXPECT_THROW(door.PlayLoop(2), std::out_of_range);
    // The second timeline runs on unscaled time, which this call refuses.
    EXPECT_THROW(PlayableAssetData(door.Datas.at(1)).PlayThenAtProgressAsObservable(0.5), std::logic_error);
}

TEST_F(ClipsTest, TheSmallAnimatorsRunFromTheirTriggersToTheirRestingStates) {
    Show(R"(Item { id: a; objectName: "Face"; TwoStatesButtonAnimator { objectName: "Button"; item: a } }
            Item { id: b; ClickAnimator { objectName: "Click"; item: b } }
            Item { id: c; objectName: "Mark"; CheckMarkAnimator { objectName: "Check"; item: c } })");
    // Merging the three streams into one recorder also checks the order in which they fire.
    const Recorder<std::string> seen(
        Merge(Resolve<TwoStatesButtonFeedbackACDispatcher>("Button")
                  .BaseLayerDummyTwoStatesFeedbackPressedOverEnterSubject()
                  .To<std::string>("pressed"),
              Resolve<CommonButtonACDispatcher>("Click").BaseLayerClickedExitSubject().To<std::string>("clicked"),
              Resolve<MissionPopupItemControllerACDispatcher>("Check").BaseLayerCompletedEnterSubject().To<std::string>(
                  "done")));
    const auto& button = Resolve<TwoStatesButtonFeedbackACReceiver>("Button");

    button.pressedSet();
    Resolve<CommonButtonACReceiver>("Click").ClickSet();
    Resolve<MissionPopupItemControllerACReceiver>("Check").CompleteSet();
    Wait(0.5);
    button.disableSet();
    Wait(0.5);
    // The button is disabled by now, so this press must not add a second "pressed", and the face
    // stays faded.
    button.pressedSet();
    Wait(0.5);
    EXPECT_THAT(seen.Values, ElementsAre("pressed", "clicked", "done"));
    EXPECT_LT(Item("Face").Alpha(), 0.5);
    EXPECT_EQ(Item("Mark").Scale().X, 1);
}

TEST_F(ClipsTest, AKilledShakeLeavesTheItemUpright) {
    Show(R"(Item { objectName: "Gift" })");
    const Tween shake = AnimationHelper::ShakeAndPunchTransform(Item("Gift"), 1, 0, 10, 0.2);
    // The moment is chosen so that the item is tilted by about 10; killing the tween there shows
    // that it restores rotation and scale instead of freezing them.
    Wait(1.75);
    EXPECT_NEAR(Item("Gift").Rotation(), -10, 1);
    shake.Kill();
    EXPECT_EQ(Item("Gift").Rotation(), 0);
    EXPECT_EQ(Item("Gift").Scale(), (Vec2{1, 1}));
}

TEST_F(ClipsTest, TheShowHideAnimatorsReportTheirRestingStates) {
    Show(R"(Item { id: a; objectName: "A"; ShowHideAnimator { objectName: "Pop"; item: a } }
            Item { id: b; objectName: "B"; ShowHideLeftRightAnimator { objectName: "Slide"; item: b } })");
    const Recorder shown(Merge(Resolve<ShowHideACDispatcher>("Pop").BaseLayerShownEnterSubject(),
                               Resolve<ShowHideLeftRightACDispatcher>("Slide").BaseLayerShownEnterSubject()));
    EXPECT_FALSE(Item("A").IsActive() || Item("B").IsActive());

    Resolve<ShowHideACReceiver>("Pop").ShowSet();
    Resolve<ShowHideLeftRightACReceiver>("Slide").ShowRightToLeftSet();
    Wait(0.1);
    // Both items become active as soon as showing starts, but the shown state is reported only
    // once the animation has finished.
    EXPECT_TRUE(Item("A").IsActive() && Item("B").IsActive() && shown.Values.empty());
    Wait(0.3);
    EXPECT_EQ(shown.Values.size(), 2);

    Resolve<ShowHideACReceiver>("Pop").HideInstantSet();
    Resolve<ShowHideLeftRightACReceiver>("Slide").HideFadeOutSet();
    Wait(0.3);
    EXPECT_FALSE(Item("A").IsActive() || Item("B").IsActive());
}

TEST(SynchronizedTasks, FinishOnceEvenIfAnActionEndsAsItStarts) {
    SynchronizedActionScript instant, slow;
    DisposableBag bag;
    // This action finishes inside its own invocation, while WaitAll may still be starting the
    // others. The group must neither finish early nor count it twice.
    instant.OnInvoke.Subscribe([&] { instant.Finish(); }).AddTo(bag);
    WaitAllExtentionScript all;
    all.Actions = {&instant, &slow};
    const Recorder<Unit> finished(all.OnFinished);

    all.WaitAll();
    EXPECT_TRUE(finished.Values.empty());
    slow.Finish();
    EXPECT_EQ(finished.Values.size(), 1);
}

}  // namespace
}  // namespace tessary::ui
