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
    explicit InfiniteListV3Controller(InfiniteListConfiguration& conf) : conf(conf) {}

private:
    struct Row {
        int Index;
        VisualElementExposer* View;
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
    void RefreshManually(int index);
    void ApplyOnAll(const std::function<void(const InfiniteListConfiguration::ShownRows&)>& action) const;

    // The steps of a frame, in order.
    void Coast();
    void Drag();
    void ClampToEdges();
    void RefreshEventInformationForAllVisibleItems();
    void Spawn();

    void SetDragging(bool value);
    void Release();
    /// `gap` is how far an end row has come away from its edge; `direction` is 1 at the top and -1 at the bottom.
    void CloseGap(double gap, double direction);
    void Scroll(double distance);

    void RefreshFromIndexDownwards(int index);
    void RefreshFromIndexUpWards(int index);
    Row TakeRow(int index);
    void RemoveSpawnedItems(const std::function<bool(const Row&)>& leaves);
    void Refresh(const Row& row, RefreshReason reason) const;

    bool IsUpwards() const { return conf.ListReactiveOrientation.Value() == Orientation::Upwards; }
    bool IsRunning() const { return conf.Enabled.Value() && !conf.SoftDisabled.Value(); }
    double WindowHeight() const;
    double TopOf(const Row& row) const { return row.Top - offset; }
    double BottomOf(const Row& row) const { return TopOf(row) + row.Size; }

    InfiniteListConfiguration& conf;
    std::deque<Row> spawnedItems;
    std::vector<VisualElementExposer*> memoryPool;
    /// How far the container has moved up.
    double offset = 0;
    /// The offset and the window's height at the last spawn pass.
    std::optional<Vec2> spawnedAt;
    double currentSpeed = 0;
    double accumulatedOverDrag = 0;
    bool dragging = false;
    std::optional<Touch> touch;

    Inject<IInput> input;
};

}  // namespace tessary::ui
