/*
 * Runs an endless column of rows by moving one container: the rows keep fixed tops inside it, and
 * scrolling changes just the offset. In each frame inertia, the wheel and the finger add their
 * distances to that offset; then the ends are clamped, listeners hear of visibility changes, and
 * rows are dropped and added around the window. Spawned rows stay in index order from top to
 * bottom, and those that leave go to a pool from which new ones are taken. A change of the enabled
 * flag or the orientation empties the list and fills it again from the start index.
 */
#include "ui/lists/internal/infinite_list_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace tessary::ui {
namespace {

ItemEventInformation VisibilityOf(bool isWhole) {
    return isWhole ? ItemEventInformation::BecomeFullyVisible : ItemEventInformation::BecomePartiallyVisible;
}

}  // namespace

// The configuration is asked for when a controller is made, not when it is bound. The controller
// keeps a reference to it, so the configuration has to outlive the controller.
void BindInfiniteListController(Container& container, std::function<IInfiniteListConfiguration&()> configuration) {
    container.BindFactory<InfiniteListV3Controller>([configuration = std::move(configuration)] {
        return std::make_shared<InfiniteListV3Controller>(configuration());
    });
}

void InfiniteListV3Controller::InitializeController() {
    // The orientation's first value is skipped, so that subscribing does not cause a second
    // rebuild next to the one for the enabled flag.
    Merge(conf.Enabled.AsUnit(), conf.ListReactiveOrientation.AsUnit().Skip(1))
        .Subscribe([this] { Rebuild(); })
        .AddTo(Disposable);
    EveryUpdate()
        .Subscribe([this] {
            // The three sources of movement come first, so that clamping sees their sum. Spawn
            // stands outside the check, so a soft-disabled list still fills its window after a
            // resize.
            Coast();
            FollowWheel();
            Drag();
            if (IsRunning()) {
                ClampToEdges();
                RefreshEventInformationForAllVisibleItems();
            }
            Spawn();
        })
        .AddTo(Disposable);
    // Notches only add up here; FollowWheel spends them over the next frames.
    conf.OnSignal("wheeled")
        .Where([this] { return IsRunning() && conf.ManualDragEnabled.Value(); })
        .Subscribe([this](const std::vector<Value>& arguments) { wheelDistance += arguments.front().AsNumber(); })
        .AddTo(Disposable);
    conf.ListManualRefreshFromIndexIntentSubject.Subscribe([this](int index) { RefreshManually(index); })
        .AddTo(Disposable);
    conf.ListApplyOnAllListElementsIntentSubject.Subscribe([this](const auto& action) { ApplyOnAll(action); })
        .AddTo(Disposable);
}

void InfiniteListV3Controller::Rebuild() {
    RemoveSpawnedItems([](const Row&) { return true; });
    SetDragging(false);
    conf.HandleOverDragEvent(std::exchange(accumulatedOverDrag, 0));
    // Makes the next Spawn do its pass even if the offset and the window's height are the same as
    // before.
    spawnedAt.reset();
    wheelDistance = 0;
    if (conf.Enabled.Value()) InitializeList();
}

void InfiniteListV3Controller::InitializeList() {
    // Brings the offset back to 0. The first row is placed at container position 0 or at the
    // window's height, and these match the window's edges only at that offset.
    Scroll(-offset);
    if (IsUpwards()) {
        RefreshFromIndexUpWards(conf.StartElementIndex.Value());
    } else {
        RefreshFromIndexDownwards(conf.StartElementIndex.Value());
    }
}

// Throws for an index that is not spawned at the moment. The listener is called directly with the
// stored event, because UpdateLastInfoStateAndNotify would stay silent when the visibility has not
// changed.
void InfiniteListV3Controller::RefreshManually(int index) {
    const auto row = std::ranges::find(spawnedItems, index, &Row::Index);
    if (row == spawnedItems.end()) {
        throw std::out_of_range(fmt::format("Index {} not found when ask for Manual Refresh", index));
    }
    RefreshVisualElementAlongOrientation(*row, RefreshReason::ManualRefresh);
    conf.InformRow(index, *row->View, row->LastEvent);
}

void InfiniteListV3Controller::ApplyOnAll(
    const std::function<void(const IInfiniteListConfiguration::ShownRows&)>& action) const {
    // The action gets a list built for this call, ordered from the top, which can also hold rows
    // just outside the window.
    IInfiniteListConfiguration::ShownRows rows;
    for (const Row& row : spawnedItems) rows.emplace_back(row.Index, row.View);
    action(rows);
}

void InfiniteListV3Controller::Coast() {
    // Only a speed below the smallest float counts as still: a fling with geometric drag alone glides its whole way.
    if (!IsRunning() || input->Pointer().IsHeld || std::abs(currentSpeed) < std::numeric_limits<float>::denorm_min()) {
        currentSpeed = 0;
    }
    if (currentSpeed == 0) return;
    Scroll(currentSpeed);
    // The speed is a distance per frame. The linear part takes the sign of the speed and is never
    // larger than it: with a linear drag of 1 and a geometric drag of 0.9, a speed of 10 becomes 9
    // - 1 = 8, and -10 becomes -8.
    const double friction = std::copysign(std::min(conf.ListLinearDrag, std::abs(currentSpeed)), currentSpeed);
    currentSpeed = currentSpeed * conf.ListGeometricDrag - friction;
}

// A distance of 10 is scrolled as 3, 2.1, 1.47 and so on; once less than 1 is left, the rest goes
// in one step, so the glide ends. A held pointer drops what is left, so that the wheel does not
// pull against the finger.
void InfiniteListV3Controller::FollowWheel() {
    if (!IsRunning() || input->Pointer().IsHeld) wheelDistance = 0;
    if (wheelDistance == 0) return;

    // A share of the rest each frame, so that a notch glides like a short drag.
    const double step = std::abs(wheelDistance) < 1 ? wheelDistance : wheelDistance * 0.3;
    wheelDistance -= step;
    Scroll(step);
}

void InfiniteListV3Controller::Drag() {
    const PointerState& pointer = input->Pointer();
    const bool holding = pointer.IsHeld && conf.Enabled.Value() && conf.ManualDragEnabled.Value() && IsMouseInMask();
    // Leaving the window or switching off manual dragging ends the drag just as lifting the finger
    // does.
    if (!holding) return Release();

    const Vec2 finger = conf.ToLocal(pointer.Position);
    if (!touch) {
        // A covered point starts no touch, but the test is repeated in the next frame while the
        // pointer is held.
        if (!input->IsCovered(conf, pointer.Position)) touch = Touch{finger, finger.Y, finger.Y};
        return;
    }
    touch->Previous = std::exchange(touch->Current, finger.Y);
    const Vec2 moved = finger - touch->Start;
    // The way is measured from the start of the touch and must be mainly vertical. With a
    // threshold of 10, a move of 4 across and 12 down starts a drag, while 15 across and 12 down
    // does not.
    if (!dragging && std::abs(moved.Y) >= conf.ListScrollThreshold && std::abs(moved.Y) > std::abs(moved.X)) {
        SetDragging(true);
        conf.HandleDragEvent(true);
    }
    // Only the last frame's step is scrolled, so the way to the threshold is not made up in one
    // jump when the drag starts.
    if (dragging) Scroll(touch->Current - touch->Previous);
}

// Runs in each frame without a hold, and does more than forget the touch only if a drag was on.
// The finger's last step becomes the speed: heights of 40 and then 52 give 12 per frame, from
// which Coast goes on.
void InfiniteListV3Controller::Release() {
    const auto last = std::exchange(touch, std::nullopt);
    if (!dragging) return;
    if (last) currentSpeed = last->Current - last->Previous;
    SetDragging(false);
    accumulatedOverDrag = 0;
    conf.HandleOverDragEvent(0);
    conf.HandleDragEvent(false);
}

void InfiniteListV3Controller::SetDragging(bool value) {
    dragging = value;
    // A row travels with the finger, so its button would otherwise be clicked by the release.
    Group(conf.ContainerTransform).SetBlocksRaycasts(!value);
}

void InfiniteListV3Controller::ClampToEdges() {
    // Looks for the end row and closes its gap. The searches below start from the opposite side,
    // so if several rows call themselves an end, the innermost one counts.
    const auto pin = [this](auto&& rows, bool IVisualElementExposer::* isEnd, bool toTop) {
        const auto row = std::ranges::find_if(rows, [&](const Row& each) { return each.View->*isEnd; });
        if (row == rows.end()) return;
        CloseGap(toTop ? TopOf(*row) : WindowHeight() - BottomOf(*row), toTop ? 1 : -1);
    };
    // The first row is pinned last, so a short list rests against the edge that it grows from.
    if (IsUpwards()) {
        pin(spawnedItems | std::views::reverse, &IVisualElementExposer::IsLast, true);
        pin(spawnedItems, &IVisualElementExposer::IsFirst, false);
    } else {
        // In a window of 100 with 60 of rows at offset 0, the last row has a gap of 40 and moves
        // the offset to -40; the first row then has a gap of 40 and moves it back to 0.
        pin(spawnedItems, &IVisualElementExposer::IsLast, false);
        pin(spawnedItems | std::views::reverse, &IVisualElementExposer::IsFirst, true);
    }
}

void InfiniteListV3Controller::CloseGap(double gap, double direction) {
    // Besides absorbing rounding, this keeps the over-drag while the finger rests at an edge,
    // where the gap has already been closed.
    if (std::abs(gap) < 1e-6) return;
    // A positive gap means empty space inside the edge; a negative one means that the end row
    // still reaches beyond it, and nothing moves.
    if (gap > 0) {
        Scroll(gap * direction);
        currentSpeed = wheelDistance = 0;
    }
    if (IsUpwards()) return;
    // Pulls add up with their sign while the finger drags: 5 and then 3 at the top give 8, and at
    // the bottom -8. Without a drag, or once the end row is past its edge again, the sum falls
    // back to 0.
    accumulatedOverDrag = gap > 0 && dragging ? accumulatedOverDrag + gap * direction : 0;
    conf.HandleOverDragEvent(accumulatedOverDrag);
}

void InfiniteListV3Controller::Scroll(double distance) {
    offset += distance;
    conf.ContainerTransform.Set("y", -offset);
}

void InfiniteListV3Controller::RefreshEventInformationForAllVisibleItems() {
    const double margin = conf.ListVisibilityMargin;
    const double height = conf.Size().Y;
    // By position, because a listener may switch the list off.
    for (size_t i = 0; i < spawnedItems.size(); ++i) {
        Row& row = spawnedItems[i];
        // With a height of 100 and a margin of 5, a row from -5 to 105 still counts as whole.
        const bool whole = TopOf(row) >= -margin && BottomOf(row) <= height + margin;
        UpdateLastInfoStateAndNotify(row, VisibilityOf(whole));
    }
}

// Works in both directions: 3 to 6 reports 3 and 4 as whole and 5 as partial, and 2 to -1 reports
// 2 and 1 as whole and 0 as partial. Each row is looked up again, because a listener may have
// changed the list meanwhile.
void InfiniteListV3Controller::ReportRefill(int first, int end) {
    const int step = first < end ? 1 : -1;
    for (int index = first; index != end; index += step) {
        const auto row = std::ranges::find(spawnedItems, index, &Row::Index);
        if (row != spawnedItems.end()) UpdateLastInfoStateAndNotify(*row, VisibilityOf(index + step != end));
    }
}

void InfiniteListV3Controller::UpdateLastInfoStateAndNotify(Row& row, ItemEventInformation event) {
    // The event is stored before the call, and the row is not touched after it, since the listener
    // may remove the row.
    if (std::exchange(row.LastEvent, event) != event) conf.InformRow(row.Index, *row.View, event);
}

void InfiniteListV3Controller::Spawn() {
    if (spawnedItems.empty()) return;
    const Vec2 now{offset, WindowHeight()};
    // Nothing to do unless the offset or the height has changed. The values are stored before the
    // clamping below, so a scroll made there brings another pass in the next frame.
    if (std::exchange(spawnedAt, now) == now) return;

    // The row nearest to the window always stays, so that a long jump does not lose the list's place.
    const double margin = conf.ListDepopMargin;
    // Copied before the removal, which changes what the front and the back are.
    const int first = spawnedItems.front().Index;
    const int last = spawnedItems.back().Index;
    RemoveSpawnedItems([&](const Row& row) {
        return (row.Index != last && BottomOf(row) < -margin) || (row.Index != first && TopOf(row) > now.Y + margin);
    });
    RefreshFromIndexDownwards(spawnedItems.back().Index + 1);
    // Reporting the rows added below may have let a listener empty the list.
    if (!spawnedItems.empty()) RefreshFromIndexUpWards(spawnedItems.front().Index - 1);
    // The new rows may include an end that the list has already run past.
    if (IsRunning() && !dragging) ClampToEdges();
}

void InfiniteListV3Controller::RefreshFromIndexDownwards(int fromIndex) {
    const double height = WindowHeight();
    int index = fromIndex;
    // Adds rows until one ends below the window; a row that ends exactly on the edge gets another
    // after it. From an empty list with a height of 100 and rows of 40, the tops are 0, 40 and 80.
    for (; spawnedItems.empty() || BottomOf(spawnedItems.back()) <= height; ++index) {
        Row row = TakeRow(index);
        row.Top = spawnedItems.empty() ? 0 : spawnedItems.back().Top + spawnedItems.back().Size;
        row.View->Set("y", row.Top);
        spawnedItems.push_back(row);
    }
    ReportRefill(fromIndex, index);
}

void InfiniteListV3Controller::RefreshFromIndexUpWards(int fromIndex) {
    const double height = WindowHeight();
    int index = fromIndex;
    // The mirror of the fill downwards: with a height of 100 and rows of 40, an empty list gets
    // tops of 60, 20 and -20.
    for (; spawnedItems.empty() || TopOf(spawnedItems.front()) >= 0; --index) {
        Row row = TakeRow(index);
        row.Top = (spawnedItems.empty() ? height : spawnedItems.front().Top) - row.Size;
        row.View->Set("y", row.Top);
        spawnedItems.push_front(row);
    }
    ReportRefill(fromIndex, index);
}

InfiniteListV3Controller::Row InfiniteListV3Controller::TakeRow(int index) {
    // Rows go with the copy of a screen made on demand; a row's own node tells, without touching the row.
    std::erase_if(memoryPool, [](const Pooled& pooled) { return !pooled.first; });
    if (memoryPool.empty()) {
        IVisualElementExposer& made = conf.CreateRow();
        memoryPool.emplace_back(made, &made);
    }
    Row row{index, memoryPool.back().second};
    // The row is filled before it is measured, since its content may decide its size.
    RefreshVisualElementAlongOrientation(row, RefreshReason::Show);
    row.Size = row.View->Size().Y;
    // Without a positive size the row's edge would not advance, and the loops that fill the window
    // would not end. The view is still in the pool at this point and leaves it only once its size
    // is accepted.
    if (row.Size <= 0) throw std::logic_error("Item size should NEVER be <= 0, even for deactivated items !");
    memoryPool.pop_back();
    return row;
}

void InfiniteListV3Controller::RemoveSpawnedItems(const std::function<bool(const Row&)>& leaves) {
    for (size_t i = 0; i < spawnedItems.size();) {
        // A copy, because the erased element is still needed for hiding and pooling. The index
        // stays where it is after an erase, as the next row moves into that place.
        const Row row = spawnedItems[i];
        if (!leaves(row)) {
            ++i;
            continue;
        }
        spawnedItems.erase(spawnedItems.begin() + static_cast<ptrdiff_t>(i));
        RefreshVisualElementAlongOrientation(row, RefreshReason::HideInstant);
        memoryPool.emplace_back(*row.View, row.View);
    }
}

// Indices fall towards the top, so in an upwards list the row above 0 is -1 here, and the
// configuration is asked for 1.
void InfiniteListV3Controller::RefreshVisualElementAlongOrientation(const Row& row, RefreshReason reason) const {
    conf.RefreshRow(IsUpwards() ? -row.Index : row.Index, *row.View, reason);
}

// The window must have a height before the list is enabled; otherwise the exception leaves the
// rebuild or the frame that asked.
double InfiniteListV3Controller::WindowHeight() const {
    const double height = conf.Size().Y;
    if (height <= 0) throw std::logic_error("List is enabled and mask size is <= 0 !");
    return height;
}

}  // namespace tessary::ui
