#pragma once

#include <optional>
#include <vector>

#include "framework/core/controller.h"
#include "platform/engine/services.h"
#include "ui/lists/infinite_list.h"

namespace tessary::ui {

/// Moves an endless list with the finger and with inertia, and keeps just the rows near its window.
/// Distances count downwards from the window's top edge.
class InfiniteListV3Controller final : public AbstractController {
public:
    explicit InfiniteListV3Controller(IInfiniteListConfiguration& conf) : conf(conf) {}

private:
    struct Row {
        int Index;
        IVisualElementExposer* View;
        /// In the container.
        double Top = 0;
        double Size = 0;
        ItemEventInformation LastEvent = ItemEventInformation::Unknown;
    };

    /// The finger's height in the last two frames, while it is held inside the window.
    struct Touch {
        Vec2 Start;
        double Previous;
        double Current;
    };

    void InitializeController() override;
    void Rebuild();
    void InitializeList();
    void RefreshManually(int index);
    void ApplyOnAll(const std::function<void(const IInfiniteListConfiguration::ShownRows&)>& action) const;

    // The steps of a frame, in order.
    void Coast();
    void FollowWheel();
    void Drag();
    void ClampToEdges();
    void RefreshEventInformationForAllVisibleItems();
    void Spawn();

    bool IsMouseInMask() const { return conf.WorldRect().Contains(input->Pointer().Position); }
    void SetDragging(bool value);
    void Release();
    /// `gap` is how far an end row has come away from its edge; `direction` is 1 at the top and -1 at the bottom.
    void CloseGap(double gap, double direction);
    void Scroll(double distance);

    void RefreshFromIndexDownwards(int fromIndex);
    void RefreshFromIndexUpWards(int fromIndex);
    /// Of the rows just added, from `first` up to but not including `end`, only the last crosses the window's edge.
    void ReportRefill(int first, int end);
    void UpdateLastInfoStateAndNotify(Row& row, ItemEventInformation event);
    Row TakeRow(int index);
    void RemoveSpawnedItems(const std::function<bool(const Row&)>& leaves);
    void RefreshVisualElementAlongOrientation(const Row& row, RefreshReason reason) const;

    bool IsUpwards() const { return conf.ListReactiveOrientation.Value() == Orientation::Upwards; }
    bool IsRunning() const { return conf.Enabled.Value() && !conf.SoftDisabled.Value(); }
    double WindowHeight() const;
    double TopOf(const Row& row) const { return row.Top - offset; }
    double BottomOf(const Row& row) const { return TopOf(row) + row.Size; }

    IInfiniteListConfiguration& conf;
    std::deque<Row> spawnedItems;
    using Pooled = std::pair<Node, IVisualElementExposer*>;
    std::vector<Pooled> memoryPool;
    /// How far the container has moved up.
    double offset = 0;
    /// The offset and the window's height at the last spawn pass.
    std::optional<Vec2> spawnedAt;
    double currentSpeed = 0;
    /// What is left to scroll of the mouse wheel's notches.
    double wheelDistance = 0;
    double accumulatedOverDrag = 0;
    bool dragging = false;
    std::optional<Touch> touch;

    Inject<IInput> input;
};

}  // namespace tessary::ui
