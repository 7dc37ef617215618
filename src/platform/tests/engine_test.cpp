/*
 * Plays tweens, timelines, animators, on-demand screens and pictures the way a game would, with
 * scenes written as short QML strings. StartScene takes such a string and, where needed, a
 * function that fills the container; the test then taps, lets game time pass and reads nodes,
 * logged errors or screenshots. Controllers and scripts report to a list of events that the
 * fixture owns, so the list outlasts a scene and shows the order of things. Several cases draw the
 * same picture by two routes and compare the files.
 */
#include <gmock/gmock.h>

#include "driver/game_test.h"
#include "framework/core/controller.h"
#include "platform/engine/services.h"
#include "platform/engine/timeline.h"
#include "platform/finally.h"
#include "platform/storage/files.h"
#include "platform/testing/frame_test.h"

namespace tessary {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Events = std::vector<std::string>;

using Tweens = FrameTest;

TEST_F(Tweens, ASequencePlaysInOrderHoweverLongTheStep) {
    for (const double timeScale : {1.0, 1000.0}) {
        loop.SetTimeScale(timeScale);
        double value = 0;
        std::vector<double> seen;
        // Both tweens are made while `value` is 0, so the yoyo ends on 10 (10 to 4 and back) only
        // if it reads its start when its turn comes. At a time scale of 1000 one frame covers all
        // four seconds, and the order must still hold.
        const auto by = [&](double to) {
            return Tween::To([&] { return value; }, [&](double v) { value = v; }, to, 1);
        };
        Await(Sequence()
                  .Append(by(10))
                  .AppendCallback([&] { seen.push_back(value); })
                  .AppendInterval(1)
                  .Append(by(4).SetLoops(2, LoopType::Yoyo))
                  .OnComplete([&] { seen.push_back(value); })
                  .Await({}));
        EXPECT_THAT(seen, ElementsAre(10, 10));
    }
}

TEST_F(Tweens, CancellingKillsOrCompletes) {
    double killed = 0;
    double completed = 0;
    CancellationTokenSource source;
    const auto first = Tween::FromTo(0.0, 1.0, 1, [&](double v) { killed = v; }).Await(source.Token());
    const auto second = Tween::FromTo(0.0, 1.0, 1, [&](double v) {
                            completed = v;
                        }).Await(source.Token(), TweenCancelBehaviour::Complete);
    Wait(0.5);
    source.Cancel();
    Wait(1);

    // Half way through, the default easing gives 1 - 0.5 * 0.5 = 0.75. The killed tween stays
    // there during the second that follows, while the other jumps to its end and counts as
    // succeeded.
    EXPECT_NEAR(killed, 0.75, 1e-6);
    EXPECT_THROW(Await(first), OperationCanceled);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(second.IsSucceeded());
}

// The cases below lean on these times: Opening lasts two seconds, raises Lid at 0.25 and, through
// the nested timeline, Shine at 1 + 0.5 = 1.5; the door takes 0.5 to show and 0.5 to hide. Cover
// comes after Box, so it lies on top once visible.
constexpr const char* GiftView = R"(Item {
    anchors.fill: parent
    property Component spark: Rectangle { width: 10; height: 10; Scene.script: "Spark" }
    objectName: "Root"
    Rectangle { id: box; objectName: "Box"; x: 20; y: 40; width: 100; height: 60
        TapArea { objectName: "Open"; anchors.fill: parent }
    }
    TapArea { objectName: "Cover"; anchors.fill: parent; visible: false }
    Timeline { id: shine; Cue { at: 0.5; name: "Shine" } }
    Timeline { objectName: "Opening"
        Track { target: box; property: "rotation"; keys: [[0, 0], [2, 90, "Linear"]] }
        Track { target: box; property: "color"; keys: [[0, "black"], [2, "white", "Linear"]] }
        Cue { at: 0.25; name: "Lid"; sound: "gift" }
        TrackGroup { name: "Extra"; Nested { start: 1; timeline: shine } }
    }
    Animator { objectName: "Door"
        AnimatorState { name: "Hidden" }
        AnimatorState { name: "Show"; triggers: ["Show"]; from: ["Hidden"]; duration: 0.5; next: "Shown" }
        AnimatorState { name: "Shown" }
        AnimatorState { name: "Hide"; triggers: ["Hide"]; from: ["Shown"]; duration: 0.5; next: "Hidden" }
    }
    property bool rang
    Timer { interval: 2000; running: true; onTriggered: parent.rang = true }
})";

class GiftController final : public AbstractController {
    void InitializeController() override {
        open->OnClick().Subscribe([this] { Present(Token()).Forget(); }).AddTo(Disposable);
        opening->OnCue("Lid").Subscribe([this] { events->push_back("lid"); }).AddTo(Disposable);
    }

    Task<> Present(CancellationToken token) {
        // Runs however the coroutine is left, after "done" too. Reading `*box` tells whether the
        // node still exists at that moment: on a reload, coroutines must unwind before the nodes
        // go.
        const Finally note([this] { events->push_back(*box ? "unwound" : "too late"); });
        // The wait without a token must end with the scene as well.
        co_await WhenAll(box->FadeTo(0.5, 2).Await({}), opening->PlayAsync(token));
        events->push_back("done");
    }

    Inject<Events> events;
    Inject<Button> open{"Open"};
    Inject<Node> box{"Box"};
    Inject<Timeline> opening{"Opening"};
};

class Spark final : public SceneComponent {
    void Awake() override { events->push_back("awake"); }
    void OnDestroy() override { events->push_back("destroyed"); }
    Inject<Events> events;
};

class GiftScene : public GameTest {
protected:
    void SetUp() override {
        StartScene(GiftView, [this](Container& container) {
            // Runs again for each load of the scene, but binds the same list, so entries from
            // before and after a reload stand in one order.
            container.BindInstance(events);
            BindController<GiftController>(container);
            BindScript<Spark>(container);
        });
    }

    Events events;
};

TEST_F(GiftScene, ReloadsInTheMiddleOfACoroutineATweenAndATimeline) {
    const Recorder sounds(Resolve<IAudio>().OnPlayed());
    Tap("Open");
    Wait(1);
    const Node oldBox = Item("Box");
    // One of two seconds has passed, so the box has turned 45 of 90 degrees; the sign flips
    // because QML turns clockwise in a space whose Y points down.
    EXPECT_NEAR(oldBox.Rotation(), -45, 1);
    EXPECT_NEAR(oldBox.GetColor().R, 0.5, 0.02);

    Resolve<ISceneLoader>().LoadScene(0);
    Wait(3);
    // A write through a handle to the old scene must do nothing. The new Box keeps its alpha of 1,
    // untouched by the old fade as well.
    oldBox.SetAlpha(0);
    EXPECT_FALSE(oldBox);
    EXPECT_EQ(Item("Box").Alpha(), 1);

    Tap("Open");
    Wait(2.1);
    // The reload cuts the first presentation off before "done"; the second lasts its two seconds,
    // notes "done" and then leaves through the same cleanup.
    EXPECT_THAT(events, ElementsAre("lid", "unwound", "lid", "done", "unwound"));
    EXPECT_THAT(sounds.Values, ElementsAre("gift", "gift"));
}

TEST_F(GiftScene, OneLongStepSkipsNoCueAndAMutedGroupRaisesNone) {
    const Timeline opening = Item("Opening");
    const Recorder cues(Resolve<IObservable<TimelineCue>>().Select(&TimelineCue::Name));
    const Recorder stops(opening.OnStopped());
    FrameLoop::Current().SetTimeScale(1000);
    // Neither stopping an idle timeline nor jumping to its end may raise a cue or a stop: the two
    // stops counted below belong to the two plays.
    opening.Stop();
    opening.EvaluateEnd();
    for (const bool mute : {false, true}) {
        opening.MuteRootTracks("Extra", mute);
        opening.Play();
        Step();
    }
    // The first play gives Lid and Shine; the second, with the nested timeline's group muted,
    // gives Lid alone.
    EXPECT_THAT(cues.Values, ElementsAre("Lid", "Shine", "Lid"));
    EXPECT_EQ(stops.Values.size(), 2U);
}

TEST_F(GiftScene, ATriggerWaitsForAStateThatTakesItAndQmlKeepsTheSameTime) {
    const Animator door = Item("Door");
    const Recorder shown(door.OnEnter("Shown"));
    // Hidden does not take Hide, so that trigger stays set while Show lasts, from 0 to 0.5. Shown
    // takes it at once, and the door is back in Hidden by 1.0, having entered Shown a single time.
    door.SetTrigger("Hide");
    door.SetTrigger("Show");
    Wait(0.4);
    EXPECT_TRUE(door.IsIn("Show") && door.GetTrigger("Hide"));
    Wait(1.4);
    EXPECT_TRUE(door.IsIn("Hidden"));
    EXPECT_EQ(shown.Values.size(), 1U);

    // 1.8 seconds have passed here and 2.2 after the next wait, on either side of the timer's 2.
    EXPECT_FALSE(Item("Root").Get("rang").AsBool());
    Wait(0.4);
    EXPECT_TRUE(Item("Root").Get("rang").AsBool());
}

TEST_F(GiftScene, CopiesLiveInAWorldWhoseYPointsUp) {
    const Node box = Item("Box");
    // Position means the centre, which QML puts at (20 + 50, 40 + 30) = (70, 70) from the top
    // left; the world has another origin, and its Y grows upwards.
    EXPECT_EQ(box.Position(), (Vec2{-200, 500}));
    const Node spark = Template(Item("Root").Find("spark")).Instantiate(box);
    box.SetScale(2);
    spark.SetLocalPosition({10, 10});
    // The parent's scale doubles the offset of (10, 10): -200 + 20 = -180 and 500 + 20 = 520.
    EXPECT_EQ(spark.Position(), (Vec2{-180, 520}));
    spark.SetPosition({0, 0});
    // The spark is 10 wide and inherits the scale of 2, so it reaches 10 to each side of its
    // centre.
    EXPECT_EQ(spark.WorldRect().Max, (Vec2{10, 10}));

    spark.Destroy();
    // Destroying takes effect in the next step; until then the handle still holds.
    EXPECT_TRUE(spark);
    Step();
    EXPECT_FALSE(spark);
    EXPECT_THAT(events, ElementsAre("awake", "destroyed"));
}

TEST_F(GiftScene, TapsNeedAFreeAndInteractableButton) {
    Item("Cover").SetActive(true);
    EXPECT_THROW(Tap("Open"), driver::DriverError);
    Item("Cover").SetActive(false);
    Group(Item("Box")).SetInteractable(false);
    // Taps a place, the centre of the box, instead of a name. The wait gives a presentation that
    // started wrongly the time to raise Lid at 0.25.
    Tap({70, 70});
    Wait(1);
    EXPECT_TRUE(events.empty());
}

// The screen inside OnDemand is not made along with the scene. `names` tells which ids it answers
// for, and "Gift/" covers those that begin with it, so "Gift/Open" can be injected before the
// button exists.
constexpr const char* OnDemandView = R"(Item {
    anchors.fill: parent
    OnDemand {
        names: ["Gift/"]
        Item {
            objectName: "Gift"
            property string title: "none"
            TapArea { objectName: "Gift/Open"; width: 100; height: 100 }
            Item { objectName: "lid"; Scene.script: "Spark" }
            Timeline { objectName: "Gift/Opening"; Cue { at: 0.1; name: "Lid" } }
        }
    }
})";

class GiftExposer final : public SceneComponent {
public:
    // Looked up during construction, so whoever injects the component can write to Lid at once,
    // even while the screen is not made.
    Node Lid = Find("lid");
};

class GiftPopupController final : public AbstractController {
    void InitializeController() override {
        open->OnClick().Subscribe([this] { events->push_back("open"); }).AddTo(Disposable);
        opening->OnCue("Lid").Subscribe([this] { events->push_back("lid"); }).AddTo(Disposable);
        // These writes come before the screen exists; they are kept and applied to each copy made
        // later.
        gift->Set("title", "Gift");
        exposer->Lid.Set("opacity", 0.5);
    }

    Inject<Events> events;
    Inject<Button> open{"Gift/Open"};
    Inject<Timeline> opening{"Gift/Opening"};
    Inject<Node> gift{"Gift"};
    Inject<GiftExposer> exposer{"Gift"};
};

class ScreensOnDemand : public GameTest {
protected:
    void Start(const std::function<void(Container&)>& alsoInstall = nullptr) {
        // Copies `alsoInstall`, since the function that holds it can run again on a reload, after
        // Start has returned.
        StartScene(OnDemandView, [this, alsoInstall](Container& container) {
            container.BindInstance(events);
            BindController<GiftPopupController>(container);
            BindScript<Spark>(container);
            if (alsoInstall) alsoInstall(container);
        });
    }

    Events events;
};

TEST_F(ScreensOnDemand, AScreenIsMadeAtItsFirstUseAndAgainAfterItIsLetGo) {
    Start();
    const Node gift = Resolve<Node>("Gift");
    Step();
    // Injecting parts of the screen, writing to them and subscribing must not be enough to make
    // it.
    EXPECT_FALSE(gift.IsMade());
    EXPECT_TRUE(events.empty());

    // What the controller wrote and subscribed to while it waited reaches each copy, once.
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(gift.Get("title").AsString(), "Gift");
        EXPECT_EQ(Resolve<GiftExposer>("Gift").Lid.Alpha(), 0.5);
        Tap("Gift/Open");
        Resolve<Timeline>("Gift/Opening").Play();
        Wait(0.2);
        gift.Unload();
        // Unload takes effect in the next step, so the copy is still there.
        EXPECT_TRUE(gift.IsMade());
        Step();
        EXPECT_FALSE(gift.IsMade());
        EXPECT_FALSE(Item("Gift/Open"));
    }
    EXPECT_THAT(events, ElementsAre("awake", "open", "lid", "destroyed", "awake", "open", "lid", "destroyed"));
}

TEST_F(ScreensOnDemand, AnIdMissingFromAScreenIsReportedWhenItIsMade) {
    class Lost final : public AbstractController {
        void InitializeController() override {}
        Inject<Node> nothing{"Gift/Nothing"};
    };
    // Starts without an error because "Gift/Nothing" falls under the prefix that the screen
    // claims; that it is absent shows when the screen is made.
    Start([](Container& container) { BindController<Lost>(container); });
    EXPECT_TRUE(TakeErrors().empty());
    GetEngine().MakeEveryScreen();
    // The screen lacks it, and so does whoever injects it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("does not hold"), HasSubstr("Missing binding: Node \"Gift/Nothing\"")));
    EXPECT_EQ(Item("Gift").Get("title").AsString(), "Gift");
}

TEST_F(ScreensOnDemand, AnIdThatSeveralScreensNameIsInjectedFromEachAsTheyAreMade) {
    class Closer final : public AbstractController {
        void InitializeController() override {
            for (Button* close : closes) close->OnClick().Subscribe([this] { ++clicks; }).AddTo(Disposable);
        }

    public:
        InjectAll<Button> closes{"Close"};
        int clicks = 0;
    };
    StartScene(R"(Item {
        anchors.fill: parent
        OnDemand { names: ["First/", "Close"]; Item { objectName: "First"; TapArea { objectName: "Close"; width: 90; height: 90 } } }
        OnDemand { names: ["Second/", "Close"]; Item { objectName: "Second"; TapArea { objectName: "Close"; width: 90; height: 90 } } }
    })",
               [](Container& container) { BindController<Closer>(container); });
    const Closer& closer = Resolve<Closer>();
    // One button for each screen that names "Close", although neither screen is made yet.
    EXPECT_EQ(closer.closes.size(), 2U);
    for (const char* screen : {"First", "Second"}) {
        const Node root = Resolve<Node>(screen);
        root.Make();
        Tap("Close");
        root.Unload();
        // Removes this screen's Close before the next screen is made, so that the name stands for
        // one button at a time.
        Step();
    }
    EXPECT_EQ(closer.clicks, 2);
}

using Scenes = GameTest;

TEST_F(Scenes, WhatTheListOfButtonsNamesCanBeTapped) {
    // The tile's own area takes no taps; only a small button in its corner does, and is listed under its name.
    StartScene(R"(Item {
        objectName: "Tile"; width: 200; height: 100
        TapArea { anchors.fill: parent; interactable: false }
        TapArea { objectName: ""; x: 60; width: 20; height: 20; onClicked: parent.objectName = "Tapped" }
    })");
    // The small button has no name of its own, so it goes by its parent's. It covers 60 to 80
    // across and 0 to 20 down, so a tap on the tile's centre, (100, 50), would miss it; the
    // changed name proves the hit.
    ASSERT_THAT(Buttons(), testing::Contains(testing::Field(&driver::Seen::Name, "Tile")));
    EXPECT_TRUE(CanTap("Tile"));
    Tap("Tile");
    EXPECT_TRUE(IsVisible("Tapped"));
}

TEST_F(Scenes, AMissingIdStopsTheStartAndAQmlWarningIsAnError) {
    EXPECT_THAT([&] { StartScene("Item {}", [](Container& container) { BindController<GiftController>(container); }); },
                testing::ThrowsMessage<ContainerError>(HasSubstr("Timeline \"Opening\", needed by GiftController")));
    StartScene("Item { width: nothing }");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing is not defined")));
}

TEST_F(Scenes, TypingReachesATextField) {
    StartScene(R"(TextInput { objectName: "Name"; width: 200; height: 50 })");
    Tap("Name");
    // The \b is a backspace that takes away the x, while ë, one character of several bytes, must
    // survive whole.
    Type("Zoëx\b");
    EXPECT_TRUE(Shows("Zoë"));
    EXPECT_FALSE(Shows("x"));
}

TEST_F(Scenes, PicturesComeOnlyFromTheCatalogue) {
    StartScene(R"(Column {
        Picture { objectName: "Known"; key: "coin" }
        Picture { objectName: "Path"; key: "/etc/passwd"; fallback: "icons/star" }
    })");
    // Drawn where they are shown, or ahead on another thread while their screen was made.
    EXPECT_THAT(Item("Known").Get("source").AsString(), AnyOf("qrc:/art/icons/coin.svg", "image://prepared/coin"));
    EXPECT_THAT(Item("Path").Get("source").AsString(), AnyOf("qrc:/art/icons/star.svg", "image://prepared/icons/star"));
    const TemporaryFolder folder;
    Shot(folder.Path() + "/shot.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() + "/shot.png"), 5000U);
}

TEST_F(Scenes, APreparedPictureLooksAsIfItWereDrawnOnTheSpot) {
    const TemporaryFolder folder;
    const auto show = [&, file = folder.Path() + "/shot.png"](std::string_view fill, bool prepared) {
        StartScene(
            fmt::format(R"(Item {{ Picture {{ objectName: "Sky"; width: 120; height: 250; fillMode: {} }} }})", fill));
        const Node sky = Item("Sky");
        if (prepared) {
            // Asks for the view's exact size in pixels, and before the key is set, so that the
            // drawing is there when the picture looks for it.
            Resolve<IAssets>().PreparePicture("theme-00",
                                              {sky.Get("pixelWidth").AsNumber(), sky.Get("pixelHeight").AsNumber()});
        }
        sky.Set("key", "theme-00");
        // Makes sure that the two shots came by different routes; otherwise their match would
        // prove nothing.
        EXPECT_EQ(sky.Get("source").AsString().starts_with("image://prepared/"), prepared);
        Shot(file);
        return ReadFile(file);
    };
    // A landscape stretches its picture; an icon keeps its proportions, so it cannot take the drawing.
    for (const std::string_view fill : {"Image.Stretch", "Image.PreserveAspectFit", "Image.PreserveAspectCrop"}) {
        EXPECT_TRUE(show(fill, false) == show(fill, true)) << fill;
    }

    // Its address stays good for another size, after the drawing has been used up.
    for (const double width : {240, 360}) {
        // Works on the scene that the last call of `show` left behind, whose picture was prepared
        // for a width of 120.
        Item("Sky").Set("width", width);
        Shot(folder.Path() + "/shot.png");
        // In QML, 1 is Image.Ready.
        EXPECT_EQ(Item("Sky").Get("status").AsNumber(), 1);
        EXPECT_EQ(Item("Sky").Get("paintedWidth").AsNumber(), width);
    }
}

TEST_F(Scenes, ThePicturesOfAScreenBeingMadeAreDrawnAheadAndLookAsIfDrawnOnTheSpot) {
    const TemporaryFolder folder;
    // Two views share a size, a third has its own.
    const auto show = [&, file = folder.Path() + "/shot.png"](std::string_view fill, bool ahead) {
        StartScene(fmt::format(R"(Row {{
            objectName: "Row"
            visible: {}
            Repeater {{ model: [120, 120, 70]; Picture {{ objectName: "Sky"; key: "theme-00"; width: modelData; height: 250; fillMode: {} }} }}
        }})",
                               ahead, fill));
        // `ahead` sets whether the row is visible from the start. If it is, its pictures were
        // drawn ahead while the scene was made; if not, they are drawn when this line shows them.
        Item("Row").SetActive(true);
        for (const Node& picture : Item("Row").FindAll("Sky")) {
            EXPECT_EQ(picture.Get("source").AsString().starts_with("image://prepared/"), ahead) << fill;
        }
        Shot(file);
        return ReadFile(file);
    };
    for (const std::string_view fill : {"Image.Stretch", "Image.PreserveAspectFit", "Image.PreserveAspectCrop"}) {
        EXPECT_TRUE(show(fill, false) == show(fill, true)) << fill;
    }
}

TEST_F(Scenes, WhatChangedWhileHiddenIsDrawnOnceShown) {
    const TemporaryFolder folder;
    const auto picture = [&, file = folder.Path() + "/shot.png"] {
        Shot(file);
        return ReadFile(file);
    };
    const auto changeAndShow = [&](bool drawBetween) {
        StartScene(R"(Item {
            objectName: "Popup"
            property string word: "red"
            Rectangle { width: 200; height: 90; radius: 20; color: parent.word; Text { text: parent.parent.word } }
        })");
        const Node popup = Item("Popup");
        picture();
        // With `drawBetween` the popup is hidden, changed and drawn once unseen; without it, the
        // popup stays shown throughout and gives the picture to match. The red version has been
        // drawn in both cases.
        popup.SetActive(!drawBetween);
        popup.Set("word", "green");
        if (drawBetween) picture();
        popup.SetActive(true);
        return picture();
    };
    EXPECT_TRUE(changeAndShow(true) == changeAndShow(false));
}

TEST_F(Scenes, WhatIsHiddenAgainLeavesThePicture) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/shot.png";
    StartScene(R"(Item { Rectangle { objectName: "Box"; visible: false; width: 200; height: 90; color: "red" } })");
    std::vector<decltype(ReadFile(file))> pictures;
    for (const bool shown : {false, true, false}) {
        Item("Box").SetActive(shown);
        Shot(file);
        pictures.push_back(ReadFile(file));
    }
    // Without this difference, the match of the last shot with the first would not show that the
    // box had been there and gone.
    EXPECT_FALSE(pictures[1] == pictures[0]);
    EXPECT_TRUE(pictures[2] == pictures[0]);
}

}  // namespace
}  // namespace tessary
