/*
 * Turns pointer state and frame updates into the positions that the list's container should take.
 * A press inside the window starts a drag and a release starts a fling; their merged positions
 * then pass through stages that hold x, limit the step and apply the elastic limits. None of these
 * streams moves the container. Several compute from where it stands now, so their subscriber must
 * apply a position before the next frame can build on it.
 */
#include <cmath>

#include "ui/rx-list/elastic_limits.h"
#include "ui/rx-list/rx_list_installer.h"

namespace tessary::ui {
namespace {

constexpr double Epsilon = ElasticLimits::EPSILON;

/// Ends a fling that has brought the first row back to the top of the window.
class FirstElementIsAtLimitTopDownStream final : public AbstractBasicStream<IFirstElementIsAtLimitStream> {
    Observable<bool> Describe() override {
        // SelectSwitch drops the watch on the previous first row, and TakeUntil ends it when that
        // row goes, so a row returned to the pool is no longer measured.
        const auto whileLive = poppedFirstStream->SelectSwitch([this](PopableRow first) {
            return EveryUpdate()
                .Select([this, first] { return IsFirstAtLimit(*first); })
                .TakeUntil(*depoppedFirstStream);
        });
        // The false sent on a depop also resets DistinctUntilChanged, so the next first row to
        // reach the limit counts as a change and is announced.
        return Merge(depoppedFirstStream->To(false), whileLive).DistinctUntilChanged();
    }

    bool IsFirstAtLimit(const IPopable& popable) const {
        return popable.IsFirst() &&
               popable.RectTransform().WorldRect().Max.Y - rectMaskTransform->WorldRect().Max.Y <= Epsilon;
    }

    Inject<IPoppedFirstStream> poppedFirstStream;
    Inject<IDepoppedFirstStream> depoppedFirstStream;
    Inject<Node> rectMaskTransform{RxListIds::Mask};
};

/// The positions of a fling.
class ContainerPositionWithInertiaStream final : public AbstractBasicStream<IContainerPositionWithInertiaStream> {
    static constexpr double Inertia = 0.97;

    struct PositionAndDelta {
        std::optional<Vec2> Position;
        Vec2 Delta;
    };

    Observable<Vec2> Describe() override {
        struct Frame {
            FirstAndLastElementStruct Ends;
            PositionAndDelta Motion;
        };
        // Keeps the last position so that each frame yields the movement since the one before: 200
        // followed by 212 gives a delta of 12. The first frame has no predecessor, and value_or
        // makes its delta zero.
        const auto motion = EveryUpdate().Scan(PositionAndDelta(), [this](const PositionAndDelta& before, Unit) {
            const Vec2 now = containerRectTransform->Position();
            return PositionAndDelta{now, now - before.Position.value_or(now)};
        });
        return ends.Watch()
            .CombineLatest(motion,
                           [](FirstAndLastElementStruct rows, PositionAndDelta moved) { return Frame{rows, moved}; })
            .Where([this] { return input->Pointer().WasReleased && rectMaskTransform->IsActiveInHierarchy(); })
            .SelectSwitch([this](const Frame& frame) {
                return Fling(SquashInertiaIfAboveLimit(frame.Motion.Delta, frame.Ends).Y);
            });
    }

    // Drops the whole speed if an end row's edge, less that speed, lies inside the window. With a
    // window top of 100, a first row's top of 105 and a speed of 8, 97 is below 100 and the result
    // is zero. Fling then ends without giving a position.
    Vec2 SquashInertiaIfAboveLimit(Vec2 initialSpeed, FirstAndLastElementStruct firstAndLast) const {
        const Rect window = rectMaskTransform->WorldRect();
        const auto [first, last] = firstAndLast;
        const bool pastFirst =
            first && first->IsFirst() && first->RectTransform().WorldRect().Max.Y - initialSpeed.Y < window.Max.Y;
        const bool pastLast =
            last && last->IsLast() && last->RectTransform().WorldRect().Min.Y - initialSpeed.Y > window.Min.Y;
        return pastFirst || pastLast ? Vec2() : initialSpeed;
    }

    // The two frame streams below share one speed through the pointer: one reduces it and the
    // other watches for it to run out. A speed of 10 gives steps of 9.7, 9.409 and so on, which
    // add up to less than 324.
    Observable<Vec2> Fling(double initialSpeed) const {
        const auto speed = std::make_shared<double>(initialSpeed);
        const auto stopped = EveryUpdate().Where([this, speed] {
            return std::abs(*speed) <= Epsilon || input->Pointer().IsHeld ||
                   !containerRectTransform->IsActiveInHierarchy();
        });
        // The speed shrinks inside this filter, so it must run just once per frame. The held test
        // comes first and leaves the speed untouched.
        return EveryUpdate()
            .Where([this, speed] { return !input->Pointer().IsHeld && std::abs(*speed *= Inertia) > Epsilon; })
            .Select([this, speed] { return containerRectTransform->Position() + Vec2{0, *speed}; })
            .TakeUntil(Merge(stopped, firstElementIsAtLimitStream->WhereTrue().AsUnit()));
    }

    ListEnds ends;
    Inject<IInput> input;
    Inject<IFirstElementIsAtLimitStream> firstElementIsAtLimitStream;
    Inject<Node> containerRectTransform{RxListIds::Container};
    Inject<Node> rectMaskTransform{RxListIds::Mask};
};

/// The positions of a drag, and those of the fling that follows it.
class ContainerPositionStream final : public AbstractBasicStream<IContainerPositionStream> {
    /// A list that has just appeared ignores the finger for this long.
    static constexpr double WarmUpSeconds = 1;

    Observable<Vec2> Describe() override {
        // NoteActivity must run before the filter, which reads the start time it sets.
        // SelectSwitch makes a new press replace the drag before it.
        const auto drags =
            EveryUpdate()
                .Do([this] { NoteActivity(); })
                .Where([this] {
                    const PointerState& pointer = input->Pointer();
                    return startTime && pointer.WasPressed && rectMaskTransform->WorldRect().Contains(pointer.Position);
                })
                .SelectSwitch([this] { return Drag(); });
        // The fling reads the last frame's movement, so it must look before the drag moves the container again.
        return Merge<Vec2>(*containerPositionStream, drags);
    }

    // Keeps the first time seen while the container is active and forgets it otherwise, so every
    // reappearance begins a new warm-up.
    void NoteActivity() {
        startTime =
            rectContainerTransform->IsActiveInHierarchy() ? std::optional(startTime.value_or(Now())) : std::nullopt;
    }

    // Positions are measured from the press rather than added up frame by frame, so a step cut
    // short by a later stage is caught up afterwards. A container at 300, pressed at 50 and now
    // held at 80, is wished to 330 plus the correction. Movement made during the warm-up counts as
    // soon as it is over.
    Observable<Vec2> Drag() const {
        const Vec2 initialGlobalMousePos = input->Pointer().Position;
        const Vec2 initialRectPosition = rectContainerTransform->Position();
        return EveryUpdate()
            .Where([this] { return input->Pointer().IsHeld && startTime && Now() - *startTime > WarmUpSeconds; })
            .CombineLatest(*containerPositionCorrectionStream,
                           [=, this](Unit, Vec2 correction) {
                               return initialRectPosition + correction + input->Pointer().Position -
                                      initialGlobalMousePos;
                           })
            .TakeUntil(EveryUpdate().Where([this] { return input->Pointer().WasReleased; }));
    }

    static double Now() { return FrameLoop::Current().Time(TimeMode::Scaled); }

    /// Since when the container has been active.
    std::optional<double> startTime;
    Inject<IInput> input;
    Inject<IContainerPositionWithInertiaStream> containerPositionStream;
    Inject<IContainerPositionCorrectionStream> containerPositionCorrectionStream;
    Inject<Node> rectContainerTransform{RxListIds::Container};
    Inject<Node> rectMaskTransform{RxListIds::Mask};
};

class DoNotAllowHorizontalScrollContainerPositionStream final
    : public AbstractBasicStream<IDoNotAllowHorizontalScrollContainerPositionStream> {
    Observable<Vec2> Describe() override {
        // The container's x is read anew for each position, so a sideways move made elsewhere is
        // kept.
        return containerPositionStream->Select(
            [this](Vec2 wished) { return Vec2{rectTransform->Position().X, wished.Y}; });
    }

    Inject<IContainerPositionStream> containerPositionStream;
    Inject<Node> rectTransform{RxListIds::Container};
};

/// Rows come one to a frame, so the content must not move by more than one.
class ClampContainerPositionMovementWithMinElementSizeStream final
    : public AbstractBasicStream<IClampContainerPositionMovementWithMinElementSizeStream> {
    Observable<Vec2> Describe() override {
        // Nothing passes until a minimum size has arrived. From 300, with a longest step of 40, a
        // wish of 420 becomes 340.
        return minElementSizeStream->CombineLatest(*containerPositionStream, [this](double minSize, Vec2 wished) {
            if (!rectTransform->IsActiveInHierarchy()) return wished;
            const Vec2 now = rectTransform->Position();
            // std::clamp needs its lower bound not to exceed the upper one, so the length must not
            // be negative.
            const double most = std::abs(rectTransform->ToWorld({minSize, 0}).X - rectTransform->ToWorld({}).X);
            return now + Vec2{0, std::clamp(wished.Y - now.Y, -most, most)};
        });
    }

    Inject<IMinElementSizeStream> minElementSizeStream;
    Inject<IDoNotAllowHorizontalScrollContainerPositionStream> containerPositionStream;
    Inject<Node> rectTransform{RxListIds::Container};
};

/// Starts all the stages above afresh whenever the list comes on screen.
class ScrollToElementPositionStream final : public AbstractHotStream<IScrollToElementPositionStream> {
    // Hiding the mask does not end the running subscription, because false is filtered out; the
    // switch happens when it is shown again.
    Observable<Vec2> Describe() override {
        // At once, or a refresh at start-up would announce its first row to nobody.
        return EveryUpdate()
            .StartWith({})
            .Select([this] { return mask->IsActiveInHierarchy(); })
            .DistinctUntilChanged()
            .WhereTrue()
            .SelectSwitch([this] { return Observable<Vec2>(*limitedPositions); });
    }

    Inject<ILimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream> limitedPositions;
    Inject<Node> mask{RxListIds::Mask};
};

}  // namespace

// The path of a position is set by the interface that each stage injects, so a new stage must also
// be injected by the one that follows it.
void BindRxListPositionStreams(Container& container) {
    BindStream<FirstElementIsAtLimitTopDownStream>(container);
    BindStream<ContainerPositionWithInertiaStream>(container);
    BindStream<ContainerPositionStream>(container);
    BindStream<DoNotAllowHorizontalScrollContainerPositionStream>(container);
    BindStream<ClampContainerPositionMovementWithMinElementSizeStream>(container);
    BindStream<LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream>(container);
    BindStream<ScrollToElementPositionStream>(container);
}

}  // namespace tessary::ui
