/*
 * Shows a long list with few rows: the view's scroll position and size decide which items have a
 * row, and rows that leave the view wait as spares for items of the same template. Resets, updates
 * and signals from the view all end in one arranging pass, which recycles, fills, measures and
 * stacks the rows. Heights are known only for items that have been filled; the others count with
 * an estimate until then. The sticky item has a second row of its own outside the scrolled
 * content.
 */
#include "ui/lists/recycler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/finally.h"

namespace tessary::ui {

void RecyclingScrollView::Awake() {
    Merge(OnSignal("contentYChanged"), OnSignal("heightChanged"), OnSignal("widthChanged"))
        .Subscribe([this] { Arrange(); })
        .AddTo(Disposable);
}

void RecyclingScrollView::Start() {
    started = true;
    // Does the part of a reset that had to wait, if items were given before the start.
    if (!std::exchange(resetWhenStarted, false)) return;
    Prepare();
    PrepareRepopulateListConfig();
    Arrange();
}

// A sticky index outside the list is dropped and the reset is still finished before the throw, so
// the list is left consistent without a sticky row.
void RecyclingScrollView::ResetItems(int count, std::optional<int> stickyIndex) {
    const bool isInside = !stickyIndex || (*stickyIndex >= 0 && *stickyIndex < count);
    if (!started) {
        heights.assign(count, 0);
        stickyIdx = isInside ? stickyIndex : std::nullopt;
        resetWhenStarted = true;
        if (!isInside) throw std::out_of_range("The sticky row is not in the list");
        return;
    }
    Prepare();
    // The map is emptied first, so nothing finds a row there while it is being recycled.
    for (auto& [index, row] : std::exchange(shown, {})) Recycle(std::move(row));
    heights.assign(count, 0);
    stickyIdx = isInside ? stickyIndex : std::nullopt;
    PrepareRepopulateListConfig();
    Call("jumpTo", {0});
    // Needed even after the jump, because a view that already stood at the top has no change to
    // signal.
    Arrange();
    if (!isInside) throw std::out_of_range("The sticky row is not in the list");
}

// With a row of 40 at 500 in a view of 200, an alignment of 0.5 jumps to 500 - 160 * 0.5 = 420.
void RecyclingScrollView::ScrollTo(int index, double alignment) {
    if (index < 0 || index >= std::ssize(heights)) throw std::out_of_range("No such row to scroll to");
    Prepare();
    // The first jump measures the rows around the target, and the second allows for what they turned out to be.
    for (int pass = 0; pass < 2; ++pass) Call("jumpTo", {TopOf(index) - (Size().Y - HeightOf(index)) * alignment});
}

void RecyclingScrollView::UpdateAllItems() {
    if (!started) return;
    Prepare();
    for (auto& [index, row] : shown) Refill(index, row);
    if (stickyIdx) Refill(*stickyIdx, sticky);
    // The new content may have other heights, so the rows are stacked again.
    Arrange();
}

void RecyclingScrollView::UpdateItem(int index) {
    if (!started) return;
    Prepare();
    // The row is given back rather than refilled, because the changed item may need another
    // template; Arrange then takes a fitting row if the item is in view.
    if (const auto found = shown.find(index); found != shown.end()) {
        Recycle(std::move(shown.extract(found).mapped()));
    }
    if (stickyIdx == index) Refill(index, sticky);
    Arrange();
}

Node RecyclingScrollView::RowOf(int index) const {
    const auto found = shown.find(index);
    return found == shown.end() ? Node() : found->second.View;
}

void RecyclingScrollView::Prepare() {
    Make();
    if (!std::exchange(prepared, true)) spacing = Get("spacing").AsNumber();
    // A screen that was let go took its rows with it; its next copy gets new ones.
    std::erase_if(spare, [](const Row& row) { return !row.View; });
    std::erase_if(shown, [](const auto& entry) { return !entry.second.View; });
    // An empty row also forgets its template, which makes PrepareRepopulateListConfig build the
    // sticky row again.
    if (!sticky.View) sticky = Row();
}

void RecyclingScrollView::Arrange() {
    // Setting the length or a row's size can signal the view and call this again. The inner call
    // returns at once, and the loop below notices a moved position by itself.
    if (!started || std::exchange(arranging, true)) return;
    const Finally done([this] { arranging = false; });
    Prepare();
    if (stickyIdx && !sticky.View) PrepareRepopulateListConfig();
    // A new length can move the view, which then needs other rows.
    do {
        scroll = Get("contentY").AsNumber();
        viewport = Size();
        // Recycling comes first, so that the rows it frees can be used for the items that come
        // into view.
        RecycleRowsOutOfView();
        ShowRowsInView();
    } while (scroll != Get("contentY").AsNumber());
    PlaceSticky();
}

void RecyclingScrollView::RecycleRowsOutOfView() {
    for (auto next = shown.begin(); next != shown.end();) {
        // The iterator moves on before the row is extracted, since extracting takes its element
        // out of the map.
        const auto row = next++;
        if (!IsInView(TopOf(row->first), HeightOf(row->first))) Recycle(std::move(shown.extract(row).mapped()));
    }
}

void RecyclingScrollView::ShowRowsInView() {
    double top = 0;
    for (int index = 0; index < std::ssize(heights); ++index) {
        if (IsInView(top, HeightOf(index)) && !shown.contains(index)) {
            Row& row = shown.emplace(index, TakeRow(index)).first->second;
            // The sticky item's ordinary row is hidden but keeps its place in the stack, while the
            // pinned copy is what can be seen.
            row.View.SetActive(stickyIdx != index);
            Refill(index, row);
        }
        if (const Node row = RowOf(index)) {
            row.Set("y", top);
            row.Set("width", viewport.X);
        }
        // The height is read again here, so a row filled just now pushes the next ones by its
        // measured size.
        top += HeightOf(index) + spacing;
    }
    // No spacing follows the last row: three rows of 40 with a spacing of 10 give 140. An empty
    // list would give -10, hence the lower bound.
    Set("length", std::max(0.0, top - spacing));
}

// The upper edge is inclusive, so an item whose height still counts as 0 is taken as visible at
// the scroll position and gets measured.
bool RecyclingScrollView::IsInView(double top, double height) const {
    return top + height >= scroll && top < scroll + viewport.Y;
}

RecyclingScrollView::Row RecyclingScrollView::TakeRow(int index) {
    const Template origin = TemplateOf(index);
    const auto found = std::ranges::find(spare, origin, &Row::Origin);
    if (found == spare.end()) return {origin.Instantiate(content), origin, CancellationTokenSource()};
    Row row = std::move(*found);
    spare.erase(found);
    return row;
}

void RecyclingScrollView::Recycle(Row row) {
    // Stops work still running for the old item before the row goes to another one.
    row.Filling.Cancel();
    row.View.SetActive(false);
    spare.push_back(std::move(row));
}

void RecyclingScrollView::Refill(int index, Row& row) {
    // The width is set before filling and measuring, because wrapped content can change its height
    // with it.
    row.View.Set("width", Size().X);
    CallUpdateViewFunction(index, row.View, stickyIdx == index, row.Filling.Renew(Token()));
    heights[index] = row.View.Size().Y;
    // The first height measured becomes the estimate for items not shown yet, and a reset keeps
    // it.
    if (usualHeight == 0) usualHeight = heights[index];
}

void RecyclingScrollView::PrepareRepopulateListConfig() {
    sticky.Filling.Cancel();
    if (stickyIdx && sticky.Origin != TemplateOf(*stickyIdx)) {
        sticky.View.Destroy();
        sticky.Origin = TemplateOf(*stickyIdx);
        // Made in the view itself and not in the scrolled content, so it stays put while the rows
        // move.
        sticky.View = sticky.Origin.Instantiate(*this);
    }
    sticky.View.SetActive(stickyIdx.has_value());
    if (stickyIdx) Refill(*stickyIdx, sticky);
}

void RecyclingScrollView::PlaceSticky() const {
    if (!stickyIdx) return;
    sticky.View.Set("width", viewport.X);
    // For a row of 40 at 500 in a view of 200, a scroll of 0 pins the copy to the bottom at 160, a
    // scroll of 480 puts it at its own place at 20, and a scroll of 600 pins it to the top at 0.
    sticky.View.Set("y", std::max(0.0, std::min(TopOf(*stickyIdx) - scroll, viewport.Y - HeightOf(*stickyIdx))));
}

// Has to stack just as ShowRowsInView does, or rows would be recycled by other positions than they
// are shown at.
double RecyclingScrollView::TopOf(int index) const {
    double top = 0;
    for (int above = 0; above < index; ++above) top += HeightOf(above) + spacing;
    return top;
}

double RecyclingScrollView::HeightOf(int index) const {
    return heights[index] > 0 ? heights[index] : usualHeight;
}

}  // namespace tessary::ui
