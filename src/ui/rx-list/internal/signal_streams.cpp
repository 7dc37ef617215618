/*
 * Provides the signals that link the list's parts. Marker streams compare a marker with the window
 * in every frame and ask for rows to come or go. The other streams are each paired with a setter:
 * one part calls the setter, and the value reaches whoever observes the stream. Two of them replay
 * their value and are seeded, so that a late subscriber has something to start from.
 */
#include "framework/core/streams.h"
#include "ui/rx-list/rx_list_installer.h"

namespace tessary::ui {
namespace {

enum class MarkerPlace { Inside, Above, Below };

/// Signals in every frame in which its marker is at that place of the window.
template <class Signal, const char* const& MarkerId, MarkerPlace Place>
class MarkerStream final : public AbstractBasicStream<Signal> {
    // The signal repeats for as long as the condition holds. It is the handler that ends it, by
    // moving the marker after adding or removing a row.
    Observable<> Describe() override {
        return EveryUpdate().Where([this] { return marker->IsActiveInHierarchy() && IsInPlace(); });
    }

    // Works in the mask's own units, with its origin at the centre. For a height of 400, a y of
    // 201 is Above, 199 and -200 can be Inside, and -201 is Below, while exactly 200 is none of
    // them. Above and Below ignore x.
    bool IsInPlace() const {
        const Vec2 point = maskTransform->ToLocal(marker->Position());
        const Vec2 half = maskTransform->Size() / 2;
        if (Place == MarkerPlace::Above) return point.Y > half.Y;
        if (Place == MarkerPlace::Below) return point.Y < -half.Y;
        return point.X >= -half.X && point.X < half.X && point.Y >= -half.Y && point.Y < half.Y;
    }

    // The id is a reference to a named constant, because a pointer to a string literal cannot be a
    // template argument.
    Inject<Node> marker{MarkerId};
    Inject<Node> maskTransform{RxListIds::Mask};
};

using WantToPopTopStream = MarkerStream<IWantToPopTopStream, RxListIds::PopTop, MarkerPlace::Inside>;
using WantToPopBottomStream = MarkerStream<IWantToPopBottomStream, RxListIds::PopBottom, MarkerPlace::Inside>;
using WantToDepopTopStream = MarkerStream<IWantToDepopTopStream, RxListIds::DepopTop, MarkerPlace::Above>;
using WantToDepopBottomStream = MarkerStream<IWantToDepopBottomStream, RxListIds::DepopBottom, MarkerPlace::Below>;

// Not replayed: a first row announced before anyone subscribes is missed, so observers must be in
// place before a refresh.
struct PoppedFirstStream final : Emits<IPoppedFirstStream>, IPoppedFirstSetter {
    void NotifyFirstPopped(PopableRow popable) override { Emit(popable); }
};

struct PoppedLastStream final : ReplaySubject<IPoppedLastStream>, IPoppedLastSetter {
    // Seeded with null, so that a subscriber gets a value even if no last row has ever been
    // announced.
    PoppedLastStream() { OnNext(nullptr); }
    void NotifyLastPopped(PopableRow popable) override { OnNext(popable); }
};

struct DepoppedFirstStream final : Emits<IDepoppedFirstStream>, IDepoppedFirstSetter {
    void NotifyFirstDepopped(PopableRow popable) override { Emit(popable); }
};

struct DepoppedLastStream final : Emits<IDepoppedLastStream>, IDepoppedLastSetter {
    void NotifyLastDepopped(PopableRow popable) override { Emit(popable); }
};

struct WantToRefreshGraphicalItemStream final : Emits<IWantToRefreshGraphicalItemStream>,
                                                IWantRefreshGraphicalItemSetter {
    void TryRefresh(PopableRow item) override { Emit(item); }
};

struct IndexTranslationStream final : Emits<IIndexTranslationStream>, IIndexTranslationSetter {
    void SetTranslation(int val) override { Emit(val); }
};

struct ResetListStream final : Emits<IResetListStream>, IResetListSetter {
    void ResetList() override { Emit(Unit{}); }
};

struct ContainerPositionCorrectionStream final : ReplaySubject<IContainerPositionCorrectionStream>,
                                                 IContainerPositionCorrectionSetter {
    // A drag combines its frames with this stream, and without a first value it would give no
    // position until someone set a correction.
    ContainerPositionCorrectionStream() { OnNext({}); }
    // Replaces the correction before it instead of adding to it: 20 followed by 5 leaves 5.
    void SetCorrection(Vec2 correction) override { OnNext(correction); }
};

// Marks the end of a rebuild. It lets container movement resume and makes the elastic limits
// forget the wish they held.
struct ElementsPopulatedAndRefilledStream final : Emits<IElementsPopulatedAndRefilledStream>,
                                                  IElementsPopulatedAndRefilledSetter {
    void SetPopulatedAndRefilled() override { Emit(Unit{}); }
};

}  // namespace

// A setter must resolve to the same object as its stream, or its values would go where nobody
// observes them.
void BindRxListSignals(Container& container) {
    BindStream<WantToDepopBottomStream>(container);
    BindStream<WantToDepopTopStream>(container);
    BindStream<WantToPopBottomStream>(container);
    BindStream<WantToPopTopStream>(container);
    BindStream<PoppedLastStream, IPoppedLastStream, IPoppedLastSetter>(container);
    BindStream<PoppedFirstStream, IPoppedFirstSetter>(container);
    BindStream<DepoppedFirstStream, IDepoppedFirstSetter>(container);
    BindStream<DepoppedLastStream, IDepoppedLastSetter>(container);
    BindStream<WantToRefreshGraphicalItemStream, IWantRefreshGraphicalItemSetter>(container);
    BindStream<IndexTranslationStream, IIndexTranslationSetter>(container);
    BindStream<ResetListStream, IResetListSetter>(container);
    BindStream<ContainerPositionCorrectionStream, IContainerPositionCorrectionStream,
               IContainerPositionCorrectionSetter>(container);
    BindStream<ElementsPopulatedAndRefilledStream, IElementsPopulatedAndRefilledSetter>(container);
}

}  // namespace tessary::ui
