/*
 * Decides how far a vertical list may move, and brings it back once an end has come loose from its
 * window edge. ListEnds reports which end rows are live, Judge measures them against the mask, and
 * both the clamp and the spring-back act on its verdict. Limit merges the two into one stream and
 * drops the empty answers, which leave the content where it is.
 */
#include "ui/rx-list/elastic_limits.h"

#include <cmath>

namespace tessary::ui {

Observable<FirstAndLastElementStruct> ListEnds::Watch() const {
    const auto live = [](const IObservable<PopableRow>& popped, const IObservable<PopableRow>& depopped) {
        // The leading null lets CombineLatest answer at once; otherwise one end would be withheld
        // until the other had been announced too.
        return Merge(popped, depopped.To(PopableRow())).StartWith(nullptr);
    };
    return live(*poppedFirstStream, *depoppedFirstStream)
        .CombineLatest(live(*poppedLastStream, *depoppedLastStream),
                       [](PopableRow first, PopableRow last) { return FirstAndLastElementStruct{first, last}; });
}

ElasticLimits::Verdict ElasticLimits::Judge(PopableRow first, PopableRow last, double shift) const {
    const Rect window = rectMaskTransform->WorldRect();
    const auto distanceToEdge = [&window](PopableRow row, double side) {
        const Rect area = row->RectTransform().WorldRect();
        return side > 0 ? window.Max.Y - area.Max.Y : window.Min.Y - area.Min.Y;
    };
    const double side = std::to_underlying(firstRowEdge);
    const bool hasLast = last && last->IsLast();

    if (first && first->IsFirst()) {
        const double distance = distanceToEdge(first, side);
        // With Edge::Top, a window top of 100 and a row top of 90 give a distance of 10. A shift
        // of 4 still leaves a gap of 6, so 10 is returned; a shift of 12 closes it.
        if ((distance - shift) * side > 0) return {distance};
        // A list that fits its window rests against the edge of its first row.
        if (std::abs(distance) < EPSILON && hasLast) return {.Stays = true};
    }
    if (hasLast) {
        const double distance = distanceToEdge(last, -side);
        if ((distance - shift) * side < 0) return {distance};
    }
    return {};
}

std::optional<Vec2> ElasticLimits::ClampContainerPositionAlongFirstAndLastItems(PopableRow first, PopableRow last,
                                                                                Vec2 wishedPosition) const {
    const double y = rectContainerTransform->Position().Y;
    const Verdict verdict = Judge(first, last, wishedPosition.Y - y);
    if (verdict.Stays) return std::nullopt;
    if (!verdict.Correction) return wishedPosition;

    const double limit = y + *verdict.Correction;
    // tanh stays between -1 and 1, so a held pointer pulls the content at most one world unit off
    // the limit: a limit of 10 and a wish of 4 give about 9.
    return Vec2{wishedPosition.X, limit + (input->Pointer().IsHeld ? std::tanh(wishedPosition.Y - limit) : 0)};
}

std::optional<Vec2> ElasticLimits::ReturnWithElasticity(PopableRow first, PopableRow last) const {
    const std::optional<double> correction = Judge(first, last, 0).Correction;
    if (!correction) return std::nullopt;
    // Subtracting the two points leaves a length without the mask's position. If it comes to 60, a
    // correction of 150 is made in steps of 60, 60 and 30.
    const double most = rectMaskTransform->ToWorld({0, ELASTICITY_DEFAULT_VALUE}).Y - rectMaskTransform->ToWorld({}).Y;
    return rectContainerTransform->Position() + Vec2{0, std::clamp(*correction, -most, most)};
}

Observable<Vec2> ElasticLimits::Limit(const IObservable<Vec2>& wishedPositions) const {
    using Wish = std::optional<Vec2>;
    // A wish from before a refresh would throw the new rows to where the old ones were.
    const auto wishes =
        Merge(wishedPositions.Select([](Vec2 position) { return Wish(position); }), refilled->To(Wish()));
    // CombineLatest judges the latest wish again when an end row comes or goes, not just when the
    // wish changes.
    const auto clamped = ends.Watch().CombineLatest(wishes, [this](FirstAndLastElementStruct rows, Wish wished) {
        return wished ? ClampContainerPositionAlongFirstAndLastItems(rows.FirstElt, rows.LastElt, *wished)
                      : std::nullopt;
    });
    const auto returning = ends.Watch().CombineLatest(EveryUpdate(), [this](FirstAndLastElementStruct rows, Unit) {
        return input->Pointer().IsHeld ? std::nullopt : ReturnWithElasticity(rows.FirstElt, rows.LastElt);
    });
    return Merge(clamped, returning)
        .Where([](const std::optional<Vec2>& position) { return position.has_value(); })
        .Select([](const std::optional<Vec2>& position) { return *position; });
}

}  // namespace tessary::ui
