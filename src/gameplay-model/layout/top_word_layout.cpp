/*
 * Arranges words of given relative widths in rows inside a box, with the letters as large as the
 * search finds room for. Arrange searches for the row height by placing the words on trial, places
 * them once more at the height found, and then aligns and perhaps reorders the rows. The helpers
 * share one vector of slots, in the order of the words, and treat neighbours with the same Top as
 * a row. They count on at least one slot.
 */
#include "gameplay-model/layout/top_word_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

namespace tessary::gameplay_model {
namespace {

using Row = std::span<WordSlot>;

double RightEnd(Row row) {
    return row.back().Left + row.back().Width;
}

double Bottom(const std::vector<WordSlot>& slots) {
    // The last slot is in the lowest row only as long as the rows keep their placing order, so
    // this must not be asked after OrderLines.
    return slots.back().Top + slots.back().Height;
}

std::vector<WordSlot> PlaceInRows(const TopWordLayout& layout, const std::vector<double>& widthFactors, double width,
                                  double rowHeight) {
    std::vector<WordSlot> slots;
    double left = 0;
    double top = 0;
    for (const double factor : widthFactors) {
        const double wordWidth = factor * rowHeight;
        // The gap after the last word does not count. With width 100, row height 20, xSpacing 0.5
        // and factors 2, 2, 1, the second word ends at 90 and the third would end at 120, so it
        // wraps.
        if (width < left + wordWidth) {
            top += rowHeight * (1 + layout.ySpacing);
            left = 0;
        }
        slots.push_back({left, top, wordWidth, rowHeight});
        left += wordWidth + layout.xSpacing * rowHeight;
    }
    return slots;
}

bool TryFit(const TopWordLayout& layout, const std::vector<double>& widthFactors, Vec2 size, double rowHeight) {
    // Height alone decides, as words too many for a row wrap and make the block taller.
    return Bottom(PlaceInRows(layout, widthFactors, size.X, rowHeight)) < size.Y;
}

/// The smallest divisor of the height, from 2 to 8, with which the words fit, to a hundredth.
double FindBestRatio(const TopWordLayout& layout, const std::vector<double>& widthFactors, Vec2 size) {
    // A ratio that fits becomes hi and one that does not becomes lo. The first try is 5; if it
    // fits, 3.5 is next. If no try fits, the answer is 8, which has not been tested itself.
    double lo = 2;
    double hi = 8;
    // The limit on tries is needed: once the bounds are a hundredth apart, mid can round back onto
    // one of them, and floating point may still see the gap as above 0.01.
    for (int tries = 0; hi - lo > 0.01 && tries < 2000; ++tries) {
        // Halves go to the even hundredth.
        const double mid = std::nearbyint((lo + (hi - lo) * 0.5) * 100) / 100;
        (TryFit(layout, widthFactors, size, size.Y / mid) ? hi : lo) = mid;
    }
    return hi;
}

// The rows are views into the slots, so the vector must not grow or shrink while they are in use.
// Comparing Top exactly works because the slots of a row were given the same value.
std::vector<Row> RowsOf(std::vector<WordSlot>& slots) {
    std::vector<Row> rows;
    for (auto first = slots.begin(); first != slots.end();) {
        const auto next =
            std::find_if(first, slots.end(), [&](const WordSlot& slot) { return slot.Top != first->Top; });
        rows.emplace_back(first, next);
        first = next;
    }
    return rows;
}

void ApplyChildAlignment(std::vector<WordSlot>& slots, ChildAlignment alignment, Vec2 size) {
    const int anchor = std::to_underlying(alignment);
    if (anchor < 0 || anchor > 8) throw std::out_of_range("childAlignment");
    // The nine anchors count row by row: 5 is row 1, column 2, which moves the block down by half
    // the spare height and the line right by all of its spare width.
    const int anchorRow = anchor / 3;
    const int anchorColumn = anchor % 3;

    const double down = (size.Y - Bottom(slots)) * anchorRow / 2;
    // The rows are gathered before the loop changes Top, so the shift cannot upset the grouping.
    for (const Row row : RowsOf(slots)) {
        const double right = (size.X - RightEnd(row)) * anchorColumn / 2;
        for (WordSlot& slot : row) {
            slot.Left += right;
            slot.Top += down;
        }
    }
}

void OrderLines(std::vector<WordSlot>& slots, OderedBy order) {
    if (order != OderedBy::Ascending && order != OderedBy::Descending) throw std::out_of_range("order");
    std::vector<Row> rows = RowsOf(slots);
    std::vector<double> tops;
    // The tops are saved first because the loop at the end overwrites them. They are handed out
    // again from the top down in sorted order: right ends of 80, 50 and 65, ascending, give the
    // first top to 50 and the last to 80.
    for (const Row row : rows) tops.push_back(row.front().Top);

    // Rows of equal length keep their bottom-up order.
    const double sign = order == OderedBy::Ascending ? 1 : -1;
    std::multimap<double, Row> sorted;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) sorted.emplace(sign * RightEnd(*row), *row);

    auto top = tops.begin();
    for (const auto& [length, row] : sorted) {
        // Only Top changes, so the slots keep their places in the vector and still match the words
        // by index.
        for (WordSlot& slot : row) slot.Top = *top;
        ++top;
    }
}

}  // namespace

std::vector<WordSlot> TopWordLayout::Arrange(const std::vector<double>& widthFactors, Vec2 size) const {
    // Must come first, because the helpers read the last slot without checking that there is one.
    if (widthFactors.empty()) return {};
    const double rowHeight = size.Y / FindBestRatio(*this, widthFactors, size);
    std::vector<WordSlot> slots = PlaceInRows(*this, widthFactors, size.X, rowHeight);
    // Alignment has to precede the ordering, since it measures the block by its last slot.
    ApplyChildAlignment(slots, childAlignment, size);
    if (order != OderedBy::UnTouched) OrderLines(slots, order);
    return slots;
}

}  // namespace tessary::gameplay_model
