#pragma once

#include <optional>

#include "framework/core/streams.h"
#include "platform/engine/services.h"
#include "ui/rx-list/rx_list_streams.h"

namespace tessary::ui {

/// The live rows of the data's first and last items.
struct FirstAndLastElementStruct {
    PopableRow FirstElt = nullptr;
    PopableRow LastElt = nullptr;
};

class ListEnds {
public:
    /// Each subscriber starts without a first row, and with the last one that was announced.
    Observable<FirstAndLastElementStruct> Watch() const;

private:
    Inject<IPoppedFirstStream> poppedFirstStream;
    Inject<IPoppedLastStream> poppedLastStream;
    Inject<IDepoppedFirstStream> depoppedFirstStream;
    Inject<IDepoppedLastStream> depoppedLastStream;
};

/// Holds the content between its first and last rows: it gives a little under the finger, and then springs back.
class ElasticLimits {
public:
    /// The longest step back per frame, in the window's own units.
    static constexpr double ELASTICITY_DEFAULT_VALUE = 60;
    static constexpr double EPSILON = 0.001;

    enum class Edge { Top = 1, Bottom = -1 };

    /// Both are empty when the content is to stay where it is.
    std::optional<Vec2> ClampContainerPositionAlongFirstAndLastItems(PopableRow first, PopableRow last,
                                                                     Vec2 wishedPosition) const;
    std::optional<Vec2> ReturnWithElasticity(PopableRow first, PopableRow last) const;

protected:
    explicit ElasticLimits(Edge firstRowEdge) : firstRowEdge(firstRowEdge) {}
    Observable<Vec2> Limit(const IObservable<Vec2>& wishedPositions) const;

private:
    struct Verdict {
        /// How far the content must move to bring the end that has come loose back to its edge.
        std::optional<double> Correction;
        bool Stays = false;
    };

    /// For the content moved by `shift` from where it is.
    Verdict Judge(PopableRow first, PopableRow last, double shift) const;

    Edge firstRowEdge;
    ListEnds ends;
    Inject<IInput> input;
    Inject<IElementsPopulatedAndRefilledStream> refilled;
    Inject<Node> rectMaskTransform{RxListIds::Mask};
    Inject<Node> rectContainerTransform{RxListIds::Container};
};

class LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream final
    : public AbstractBasicStream<ILimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream>,
      public ElasticLimits {
public:
    LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream() : ElasticLimits(Edge::Top) {}

private:
    Observable<Vec2> Describe() override { return Limit(*containerPositionStream); }

    Inject<IClampContainerPositionMovementWithMinElementSizeStream> containerPositionStream;
};

/// For a list whose first item lies at the bottom. The top-down installer does not bind it.
class LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream final
    : public AbstractBasicStream<ILimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream>,
      public ElasticLimits {
public:
    LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream() : ElasticLimits(Edge::Bottom) {}

private:
    Observable<Vec2> Describe() override { return Limit(*containerPositionStream); }

    Inject<IContainerPositionStream> containerPositionStream;
};

}  // namespace tessary::ui
