/*
 * Tests the two scrolling lists of the kit: one that asks its configuration to fill rows by index,
 * and one that is handed a collection of models. Both run in a window 540 wide and 450 high,
 * mostly with rows of 100, so expected positions follow from simple sums. Callbacks write into
 * maps keyed by row index, and the tests compare those with pixel positions after drags, flings
 * and wheel turns. Settings are made before the list is enabled or filled, because that is when
 * the first rows are built.
 */
#include "framework/core/controller.h"
#include "ui/buttons/button.h"
#include "ui/lists/infinite_list.h"
#include "ui/lists/recycler.h"
#include "ui/tests/kit_test.h"

namespace tessary::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A list of Count numbered rows that remembers what the list told it. Rows holds just the rows
// that are active, so a lookup with at() throws for a row that is not shown.
class NumberList final : public ComponentInfiniteListConfiguration<IVisualElementExposer> {
public:
    void HandleDragEvent(bool dragging) override { Drags.push_back(dragging); }
    void HandleOverDragEvent(double overDrag) override { OverDrag = overDrag; }

    int Count = 50;
    std::map<int, Node> Rows;
    std::map<int, ItemEventInformation> Events;
    std::vector<bool> Drags;
    double OverDrag = 0;

private:
    // The list also asks for indices outside its content, and this is where the ends are defined:
    // a row below 0 or from Count on is switched off. IsFirst and IsLast mark the rows at which
    // scrolling has to stop.
    void RefreshVisualElement(int index, IVisualElementExposer& row, RefreshReason reason) override {
        row.IsFirst = index == 0;
        row.IsLast = index == Count - 1;
        row.SetActive(reason != RefreshReason::HideInstant && index >= 0 && index < Count);
        if (row.IsActive()) {
            Rows[index] = row;
        } else {
            // Without this a recycled row would still be found under its old index, at the
            // position of the new one.
            Rows.erase(index);
        }
    }
    void InformItemEvent(int index, IVisualElementExposer&, ItemEventInformation event) override {
        Events[index] = event;
    }
};

class InfiniteListTest : public KitTest {
protected:
    InfiniteListTest() {
        // As in a popup: a blocker behind the list, and rows with a gap between their buttons.
        Show(
            R"(TapArea { anchors.fill: parent }
               InfiniteList {
                   objectName: "List"; width: 540; height: 450
                   row: Item { width: 540; height: 100; FeedbackButton { width: 540; height: 90 } }
               }
               Scrim { objectName: "Scrim"; visible: false })",
            [](Container& container) { container.Install<InfiniteListV3Installer<NumberList>>("List"); });
        // Dragging is set up while the list is still disabled. With these drags a fling's speed v
        // becomes v * 0.999 - 1 in the next frame.
        List().ManualDragEnabled.Set(true);
        List().ListScrollThreshold = 10;
        List().ListLinearDrag = 1;
        List().ListGeometricDrag = 0.999;
    }

    NumberList& List() const { return Resolve<NumberList>("List"); }
    // The top edge is the rectangle's maximum, because world heights grow upwards while pixels
    // count downwards.
    double TopOf(int index) const { return ToPixels(List().Rows.at(index).WorldRect().Max).Y; }
    void Enable() {
        List().Enabled.Set(true);
        Step(2);
    }
};

TEST_F(InfiniteListTest, AFlingCoastsAndSlowsWithoutClickingARow) {
    Enable();
    // Rows 0 to 3 fill the pixels from 0 to 400. Row 4 would end at 500, past the window's 450, so
    // it is partly visible.
    EXPECT_EQ(List().Events[3], ItemEventInformation::BecomeFullyVisible);
    EXPECT_EQ(List().Events[4], ItemEventInformation::BecomePartiallyVisible);

    Drag({270, 400}, {270, 300}, 10);
    EXPECT_NEAR(TopOf(3), 200, 1e-6);
    Step(2);
    // The drag leaves at 10 pixels a frame. The first free frame moves 10, the second 10 * 0.999 -
    // 1 = 8.99.
    EXPECT_NEAR(TopOf(3), 200 - 10 - 8.99, 1e-6);
    Wait(1);
    const double rest = TopOf(3);
    // The linear part of the drag brings the speed to a real stop, so one more frame changes
    // nothing at all.
    Step();
    EXPECT_EQ(TopOf(3), rest);
    EXPECT_THAT(List().Drags, ElementsAre(true, false));
    EXPECT_TRUE(vibrator.Played.empty());

    // 200 pixels across against 50 upwards.
    Drag({100, 300}, {300, 250});
    EXPECT_EQ(TopOf(3), rest) << "a sideways move is no drag";
}

TEST_F(InfiniteListTest, AFlingWithGeometricDragAloneGlidesItsWholeWay) {
    // Without the linear part the speed is halved each frame and the way adds up to 10 / (1 - 0.5)
    // = 20. Stopping the glide too early would leave the row short of that.
    List().ListLinearDrag = 0;
    List().ListGeometricDrag = 0.5;
    Enable();
    Drag({270, 400}, {270, 300}, 10);
    Wait(1);
    EXPECT_NEAR(TopOf(3), 200 - 20, 1e-6) << "10 + 5 + 2.5 + ...";
}

TEST_F(InfiniteListTest, ADragBetweenRowsScrollsAndATapStillClicks) {
    Enable();
    // Row 3 spans 300 to 400 and its button ends at 390, so the press lands in the gap, where the
    // tap area behind the list could take it instead.
    Drag({270, 395}, {270, 195}, 10);
    EXPECT_NEAR(TopOf(3), 100, 1e-6);
    EXPECT_TRUE(vibrator.Played.empty());

    // The fling has to run out first, so that the tap meets a list at rest.
    Wait(3);
    Tap({270, 320});
    EXPECT_EQ(vibrator.Played.size(), 1);
}

TEST_F(InfiniteListTest, TheEndsHoldAndRowsAreReused) {
    Enable();
    Press({270, 100});
    for (const double y : {130, 160}) Move({270, y});
    // Row 0 does not move past the top. The 60 pixels pulled too far are reported through the
    // over-drag callback instead, and letting go reports 0.
    EXPECT_EQ(TopOf(0), 0);
    EXPECT_EQ(List().OverDrag, 60);
    Release({270, 160});
    EXPECT_EQ(List().OverDrag, 0);

    // One notch moves 90 pixels, so 70 of them ask for 6300, more than the 50 * 100 - 450 = 4550
    // there are. Row 49 must stop with its bottom on the window's edge, at 350.
    for (int notch = 0; notch < 70; ++notch) Scroll({270, 200}, -1);
    Wait(0.5);
    EXPECT_NEAR(TopOf(49), 350, 1e-6);
    // The number of row objects depends on the window and not on the 50 rows scrolled through.
    EXPECT_LE(List().ContainerTransform.Children().size(), 7);

    // Disabling takes effect without another frame: the rows are refreshed as hidden, which
    // empties the map.
    List().Enabled.Set(false);
    EXPECT_TRUE(List().Rows.empty());
}

TEST_F(InfiniteListTest, TheWheelGlidesUnlessTheListIsCovered) {
    Enable();
    Scroll({270, 200}, -1);
    // After one frame the row is still on its way from 100 to 10, which shows that the notch is
    // spread over several frames.
    Step();
    EXPECT_GT(TopOf(1), 10);
    Wait(0.5);
    EXPECT_NEAR(TopOf(1), 10, 1e-6);

    // The scrim lies over the list and takes the wheel, so the row keeps its place.
    Item("Scrim").SetActive(true);
    Scroll({270, 200}, -1);
    Wait(0.5);
    EXPECT_NEAR(TopOf(1), 10, 1e-6);
}

TEST_F(InfiniteListTest, NewRowsAreReportedAsTheyAreAddedEvenWhileItIsSoftDisabled) {
    // Set before Enabled, since the rows are added and reported inside that call. No frame runs
    // before the checks.
    List().SoftDisabled.Set(true);
    List().Enabled.Set(true);
    EXPECT_EQ(List().Events[3], ItemEventInformation::BecomeFullyVisible);
    EXPECT_EQ(List().Events[4], ItemEventInformation::BecomePartiallyVisible);
}

TEST_F(InfiniteListTest, AShortListRestsOnTheEdgeThatItGrowsFrom) {
    // Two rows need 200 of the 450 pixels, so there is nothing to scroll and only the resting edge
    // matters. Growing upwards, row 0 ends on the bottom edge, at 450 - 100 = 350.
    List().Count = 2;
    Enable();
    EXPECT_EQ(TopOf(0), 0);
    List().ListReactiveOrientation.Set(Orientation::Upwards);
    Step(2);
    EXPECT_EQ(TopOf(0), 350);
    EXPECT_EQ(TopOf(1), 250);

    // Drops the earlier reports, so what follows can come only from the manual refresh.
    List().Events.clear();
    List().ListManualRefreshFromIndexIntentSubject.OnNext(-1);
    EXPECT_EQ(List().Events[-1], ItemEventInformation::BecomeFullyVisible);
    // With a Count of 2 there is no row 40 to begin from, which is reported as an error.
    List().ListManualRefreshFromIndexIntentSubject.OnNext(40);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Index 40 not found")));
}

class RecyclerTest : public KitTest {
protected:
    using Recycler = ItemAsyncRecycler<SceneComponent, int>;

    RecyclerTest() {
        Show(R"(RecyclerView {
                    objectName: "List"; width: 540; height: 450; spacing: 0
                    row: TextButton { height: 100 }
                    property Component title: Label { height: 40 }
                })");
        // Set before the tests hand over items, so every fill passes through here. A sticky item
        // can have a second view that hangs directly on the list and not among the rows, and the
        // parent tells the two apart.
        List().UpdateItemView = [this](const Recycler::Item& item) {
            item.View.Set("text", fmt::format("<{}>", item.Model));
            fills[item.Index] = item.Token;
            if (item.IsSticky && item.View.Parent() == List()) stickyCopy = item.View;
        };
    }

    Recycler& List() const { return Resolve<Recycler>("List"); }
    // Counts from 0, so a model equals its index until a test changes it.
    static std::vector<int> Numbers(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }
    double TopOf(const Node& row) const { return ToPixels(row.WorldRect().Max).Y; }

    std::map<int, CancellationToken> fills;
    Node stickyCopy;
};

TEST_F(RecyclerTest, DragsFlingsAndTheWheelScrollItOnAHandfulOfRows) {
    List().RepopulateList(Numbers(200));
    Drag({270, 400}, {270, 100});
    const double released = Number("List", "contentY");
    EXPECT_GT(released, 200);
    Wait(3);
    const double rested = Number("List", "contentY");
    EXPECT_GT(rested, released + 100);
    Scroll({270, 200}, -3);
    Wait(1);
    EXPECT_GT(Number("List", "contentY"), rested);

    // Row 0's view has scrolled away, so the token of that fill is cancelled and late work for it
    // can stop. The repopulation below fills index 0 again and stores a fresh token.
    EXPECT_TRUE(fills[0].IsCancellationRequested());
    EXPECT_LE(List().Find("rows").Children().size(), 7);
    EXPECT_TRUE(vibrator.Played.empty()) << "a drag clicks no row";

    List().RepopulateList({7});
    EXPECT_TRUE(Shows("<7>"));
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_FALSE(fills[0].IsCancellationRequested());
}

TEST_F(RecyclerTest, RowsAreReusedOnlyForTheirOwnTemplate) {
    // Models divisible by 4 use the title, 40 high, and the rest use the row, 100 high. A view of
    // one kind must not be handed to the other, or the heights would be wrong.
    List().GetTemplateFromModel = [this](int model) { return Template(List().Find(model % 4 == 0 ? "title" : "row")); };
    List().RepopulateList(Numbers(100));
    List().ScrollTo(41);
    EXPECT_EQ(TopOf(List().RowOf(41)), 0);
    // Rows 41, 42 and 43 take 100 each and the title at 44 takes 40, so row 45 starts at 340.
    EXPECT_EQ(TopOf(List().RowOf(45)), 340);

    // Index 41 now holds model 8, which is divisible by 4, so its view has to be swapped for a
    // title.
    List().UpdateItemModel(8, 41);
    EXPECT_EQ(List().RowOf(41).Size().Y, 40);

    List().RefreshRecyclerList();
    EXPECT_EQ(TopOf(List().RowOf(0)), 0);
}

TEST_F(RecyclerTest, TheStickyRowStaysOnScreen) {
    // Index 20 is the sticky one. It belongs further down than the window reaches, so its copy is
    // held at the bottom edge, 450 - 100 = 350.
    List().RepopulateList(Numbers(50), 20);
    EXPECT_TRUE(Shows("<20>"));
    EXPECT_EQ(TopOf(stickyCopy), 350);
    List().ScrollTo(19);
    // Row 20 is now in view at its natural place under row 19. The copy sits there and the real
    // row is hidden, so that the number does not appear twice.
    EXPECT_EQ(TopOf(stickyCopy), 100);
    EXPECT_FALSE(List().RowOf(20).IsActive());
    List().ScrollTo(40);
    // Scrolled past, the copy is held at the top.
    EXPECT_EQ(TopOf(stickyCopy), 0);

    // Without a sticky index the copy goes away and row 20 shows itself again.
    List().RepopulateList(Numbers(50));
    List().ScrollTo(19);
    EXPECT_FALSE(stickyCopy.IsActive());
    EXPECT_TRUE(List().RowOf(20).IsActive());
}

// One controller gives the items while the scene loads, and one initialized after it fills the rows.
struct GivesNumbers final : AbstractController {
    // At this moment UpdateItemView is not set yet, so the list has to keep the items until it can
    // fill them.
    void InitializeController() override { list->RepopulateList({3, 4}); }
    Inject<ItemAsyncRecycler<SceneComponent, int>> list{"List"};
};
struct FillsRows final : AbstractController {
    void InitializeController() override {
        list->UpdateItemView = [](const auto& item) { item.View.Set("text", fmt::format("<{}>", item.Model)); };
    }
    Inject<ItemAsyncRecycler<SceneComponent, int>> list{"List"};
};

TEST_F(KitTest, ItemsGivenWhileTheSceneLoadsAreShownOnceItHasStarted) {
    Show(R"(RecyclerView { objectName: "List"; width: 540; height: 450; row: TextButton { height: 100 } })",
         [](Container& container) {
             // The order of these two bindings puts the items ahead of the function that fills
             // them, which is the case under test.
             BindController<GivesNumbers>(container);
             BindController<FillsRows>(container);
         });
    EXPECT_TRUE(Shows("<3>"));
    EXPECT_TRUE(Shows("<4>"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessary::ui
