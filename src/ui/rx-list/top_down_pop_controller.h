/*
 * Keeps a run of consecutive rows alive around the window. A refresh rebuilds the run from its
 * start index and follows the four marker signals; each signal adds or removes one row at one end,
 * then moves that end's markers to the new outermost row. Rows come from a pool and go back to it,
 * and those that are the data's first or last are announced on both occasions.
 */
#pragma once

#include <deque>
#include <stdexcept>

#include "framework/core/controller.h"
#include "ui/rx-list/rx_list_streams.h"

namespace tessary::ui {

/// Owns the live rows, and keeps the four markers at the top and bottom ones.
template <class T1, class T2>
class TopDownPopController final : public AbstractController {
public:
    /// Throws std::invalid_argument, and keeps the rows that it has, unless `MinElementSize` is above zero.
    void PopulateAndInitialize(const T1& infos) {
        // Checked before any row is removed, so a bad description leaves the list intact.
        Validate(infos);
        while (!activatedPopables.empty()) DepopBottom(infos);
        minIndex = infos.InitialStartIndex;
        maxIndex = minIndex - 1;

        double y = containerTransform->Position().Y;
        // A container height of 400 and a minimum of 50 give 10 rows: 8 to fill it and 2 to spare.
        for (int built = 0; built < containerTransform->Size().Y / infos.MinElementSize + 2; ++built) {
            T2& row = Spawn(infos, ++maxIndex);
            Place(row, y);
            activatedPopables.push_back(&row);
            y -= WorldHeight(row);
        }
        SetBottomBounds(infos.MinElementSize);
        SetTopBounds(infos.MinElementSize);
        // Comes last, because observers may move the container on this signal and need all rows
        // and markers in place.
        elementsPopulatedAndRefilledSetter->SetPopulatedAndRefilled();
    }

    void PopTop(const T1& infos) {
        if (activatedPopables.empty()) return;
        const T2& top = *activatedPopables.front();
        T2& row = Spawn(infos, --minIndex);
        Place(row, top.RectTransform().Position().Y + WorldHeight(top));
        activatedPopables.push_front(&row);
        SetTopBounds(infos.MinElementSize);
    }

    void PopBottom(const T1& infos) {
        if (activatedPopables.empty()) return;
        T2& row = Spawn(infos, ++maxIndex);
        // Uses the new row's height, so it must be spawned and filled first. A bottom row at 100
        // and a new one 40 high give 60.
        Place(row, activatedPopables.back()->RectTransform().Position().Y - WorldHeight(row));
        activatedPopables.push_back(&row);
        SetBottomBounds(infos.MinElementSize);
    }

    // Once the last row is gone, pops do nothing either, for want of a neighbour to place against;
    // the list stays empty until a refresh.
    void DepopTop(const T1& infos) {
        if (activatedPopables.empty()) return;
        T2& row = *activatedPopables.front();
        activatedPopables.pop_front();
        Despawn(row);
        ++minIndex;
        SetTopBounds(infos.MinElementSize);
    }

    void DepopBottom(const T1& infos) {
        if (activatedPopables.empty()) return;
        T2& row = *activatedPopables.back();
        activatedPopables.pop_back();
        Despawn(row);
        --maxIndex;
        SetBottomBounds(infos.MinElementSize);
    }

    // For a row 80 high and a minimum of 30, the markers go 50 above and 30 below its pivot. A row
    // popped on top puts its depop marker where the old pop marker was; a point inside the window
    // is not above it, so the new row stays.
    void SetTopBounds(double minSize) const {
        if (activatedPopables.empty()) return;
        const Node top = activatedPopables.front()->RectTransform();
        Mark(*maxPopYRectTransform, top, top.Size().Y - minSize);
        Mark(*maxDepopYRectTransform, top, -minSize);
    }

    void SetBottomBounds(double minSize) const {
        if (activatedPopables.empty()) return;
        const Node bottom = activatedPopables.back()->RectTransform();
        Mark(*minDepopYRectTransform, bottom, bottom.Size().Y + minSize);
        Mark(*minPopYRectTransform, bottom, minSize);
    }

    // Two separate tests, since the only row of a one-item list is both first and last.
    void NotifyPop(const T2& popable) const {
        if (popable.IsFirst()) poppedFirstSetter->NotifyFirstPopped(&popable);
        if (popable.IsLast()) poppedLastSetter->NotifyLastPopped(&popable);
    }

    void NotifyDepop(const T2& popable) const {
        if (popable.IsFirst()) depoppedFirstSetter->NotifyFirstDepopped(&popable);
        if (popable.IsLast()) depoppedLastSetter->NotifyLastDepopped(&popable);
    }

private:
    void InitializeController() override {
        containerAtRest = containerTransform->LocalPosition();
        refreshFromIndexStream->Subscribe([this](const T1& infos) { Refresh(infos); }).AddTo(Disposable);
    }

    void Refresh(const T1& infos) {
        // Repeated here so that a bad description does not move the container either.
        Validate(infos);
        containerTransform->SetLocalPosition(containerAtRest);
        PopulateAndInitialize(infos);

        // Without this, the subscriptions of the previous refresh would act too, adding a second
        // row per signal from outdated infos.
        markerSignals.Clear();
        const auto follow = [&](const IObservable<>& signal, void (TopDownPopController::*act)(const T1&)) {
            const Subscription following = signal.Subscribe([this, infos, act] { (this->*act)(infos); });
            following.AddTo(markerSignals);
            following.AddTo(Disposable);
        };
        follow(*wantToDepopBottomStream, &TopDownPopController::DepopBottom);
        follow(*wantToPopBottomStream, &TopDownPopController::PopBottom);
        follow(*wantToDepopTopStream, &TopDownPopController::DepopTop);
        follow(*wantToPopTopStream, &TopDownPopController::PopTop);
    }

    static void Validate(const T1& infos) {
        // Zero would make the row count infinite. The negated test also rejects NaN.
        if (!(infos.MinElementSize > 0)) throw std::invalid_argument("MinElementSize must be above 0");
    }

    // Takes a copy, so the template keeps its own index. The row needs its index before Place asks
    // whether it is first or last.
    T2& Spawn(T1 infos, int index) const {
        infos.Index = index;
        T2& row = poppableMemoryPool->Spawn(infos);
        row.Index = index;
        return row;
    }

    void Place(const T2& row, double y) const {
        const Node rect = row.RectTransform();
        rect.SetPosition({rect.Position().X, y});
        // Comes after the move, because observers may measure the row at once.
        NotifyPop(row);
    }

    void Despawn(T2& row) const {
        // Observers hold plain pointers, so they must let go before the pool can reuse the row.
        NotifyDepop(row);
        poppableMemoryPool->Despawn(row);
    }

    static double WorldHeight(const T2& row) { return row.RectTransform().WorldRect().Size().Y; }

    /// Puts the marker that far above the row's pivot, in the row's own units.
    static void Mark(const Node& marker, const Node& row, double above) {
        // Taking the difference applies the row's scale alone: 30 units at a scale of 2 rise by
        // 60.
        const double rise = row.ToWorld({0, above}).Y - row.ToWorld({}).Y;
        marker.SetPosition({marker.Position().X, row.Position().Y + rise});
    }

    /// From the top: the rows of `minIndex` to `maxIndex`.
    std::deque<T2*> activatedPopables;
    int minIndex = 0;
    // An empty list has maxIndex one below minIndex.
    int maxIndex = -1;
    // Recorded before the first refresh; each refresh starts from here, however far the list was
    // scrolled.
    Vec2 containerAtRest;
    DisposableBag markerSignals;

    Inject<IWantToDepopBottomStream> wantToDepopBottomStream;
    Inject<IWantToDepopTopStream> wantToDepopTopStream;
    Inject<IWantToPopBottomStream> wantToPopBottomStream;
    Inject<IWantToPopTopStream> wantToPopTopStream;
    Inject<IPoppablePool<T1, T2>> poppableMemoryPool;
    Inject<IRefreshFromIndexStream<T1>> refreshFromIndexStream;
    Inject<IPoppedFirstSetter> poppedFirstSetter;
    Inject<IPoppedLastSetter> poppedLastSetter;
    Inject<IDepoppedFirstSetter> depoppedFirstSetter;
    Inject<IDepoppedLastSetter> depoppedLastSetter;
    Inject<IElementsPopulatedAndRefilledSetter> elementsPopulatedAndRefilledSetter;
    Inject<Node> minDepopYRectTransform{RxListIds::DepopBottom};
    Inject<Node> maxDepopYRectTransform{RxListIds::DepopTop};
    Inject<Node> minPopYRectTransform{RxListIds::PopBottom};
    Inject<Node> maxPopYRectTransform{RxListIds::PopTop};
    Inject<Node> containerTransform{RxListIds::Container};
};

}  // namespace tessary::ui
