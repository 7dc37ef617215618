/*
 * Lays out the category names in a row of slots with the current one in the middle, and animates
 * the row on request. Start measures each playable name in both styles, and the positions are
 * computed from those widths. The slots are fixed nodes: a swipe slides them by one place, then
 * SetFinalTextPos rewrites their texts and puts them back. Showing and hiding share one sequence
 * and swipes have another, and isPlayingAnimation covers both.
 */
#include "levels/gallery/internal/category_carousel.h"

namespace tessary::levels {

void CategoryCarouselExposer::Awake() {
    for (const Node& slot : FindAll("items")) items.emplace_back(slot);
    // With 5 slots the middle is slot 2. Animate uses the slots on both sides of it, so at least
    // three are needed.
    middleIndex = items.size() / 2;
}

void CategoryCarouselExposer::Start() {
    categories->PlayableCategories()
        .Subscribe([this] {
            // Measuring comes first, because SetFinalTextPos reads the widths stored here.
            MeasureNames();
            if (categories->CurrentCategory().Value()) SetFinalTextPos();
        })
        .AddTo(Disposable);
    animations->Requests().Subscribe([this](const AnimationItem& request) { Handle(request); }).AddTo(Disposable);
}

void CategoryCarouselExposer::Handle(const AnimationItem& request) {
    switch (request.AnimationType) {
        case AnimationType::SwipeCarouselLeftToRight: return Animate(true);
        case AnimationType::SwipeCarouselRightToLeft: return Animate(false);
        case AnimationType::ShowCarousel: return Show();
        case AnimationType::HideCarousel: return Hide();
        default: return;
    }
}

void CategoryCarouselExposer::SetText(const CategoryCarouselItemExposer& item, const OptionalCategory& category,
                                      bool selected) const {
    item.SetText(texts->Get(category ? (*category)->LocalizationKeyName() : "All_Categories_Name"));
    item.Set("size", FontSize(selected));
    item.Set("selected", selected);
}

// utilItem serves as a ruler: it gets each name in both styles and its natural width is read back.
// Clearing the maps first drops the widths of an earlier list.
void CategoryCarouselExposer::MeasureNames() {
    const auto measure = [this](const OptionalCategory& category, bool selected) {
        SetText(utilItem, category, selected);
        return utilItem.Get("naturalWidth").AsNumber();
    };
    categorySelectedSizes.clear();
    categoryUnselectedSizes.clear();
    for (const OptionalCategory& category : categories->PlayableCategories().Value()) {
        categoryUnselectedSizes[*category] = measure(category, false);
        categorySelectedSizes[*category] = measure(category, true);
    }
}

// Works outwards from currentSlot, each slot asking for the neighbour of the one before. The ring
// wraps, so names repeat when there are fewer categories than slots: with A, B and C and B current
// in the middle of five slots, the row is C A B C A.
std::vector<OptionalCategory> CategoryCarouselExposer::CategoriesAround(size_t currentSlot) const {
    std::vector<OptionalCategory> shown(items.size());
    shown[currentSlot] = categories->CurrentCategory().Value();
    for (size_t slot = currentSlot; slot > 0; --slot)
        shown[slot - 1] = categories->GetPreviousPlayableCategory(shown[slot]);
    for (size_t slot = currentSlot + 1; slot < shown.size(); ++slot)
        shown[slot] = categories->GetNextPlayableCategory(shown[slot - 1]);
    return shown;
}

std::vector<double> CategoryCarouselExposer::GetItemsPositionAndSize(size_t currentSlot) {
    std::vector<double> positions;
    double edge = 0;
    for (const OptionalCategory& category : CategoriesAround(currentSlot)) {
        // The number of positions found so far is also the index of the slot at hand.
        auto& sizes = positions.size() == currentSlot ? categorySelectedSizes : categoryUnselectedSizes;
        // A category that was not measured, such as the absent one, gets a width of 0 here.
        const double width = sizes[category.GetValueOrDefault()];
        positions.push_back(edge + width / 2);
        edge += width + SPACE;
    }
    // Shifts the row so that currentSlot lies at 0. Widths 100, 140 and 80 with SPACE 30 give the
    // middles 50, 200 and 340, and with slot 1 current they become -150, 0 and 140.
    const double middle = positions[currentSlot];
    for (double& position : positions) position -= middle;
    return positions;
}

void CategoryCarouselExposer::UpdateCategories() {
    const std::vector<OptionalCategory> shown = CategoriesAround(middleIndex);
    for (size_t slot = 0; slot < items.size(); ++slot) SetText(items[slot], shown[slot], slot == middleIndex);
}

void CategoryCarouselExposer::SetFinalTextPos() {
    UpdateCategories();
    const std::vector<double> positions = GetItemsPositionAndSize(middleIndex);
    for (size_t slot = 0; slot < items.size(); ++slot) items[slot].SetOffset(positions[slot]);
}

// The old sequence must be killed before the new one is stored, because its kill handler empties
// `running` and would wipe the new handle. The handler does so before it sets the flag, which thus
// stays true only if the other sequence is still active.
Tween CategoryCarouselExposer::Begin(Tween& running) {
    Tween(running).Kill();  // A copy, because killing it empties `running`.
    isPlayingAnimation.Set(true);
    return running = Sequence().OnKill([this, &running] {
        running = {};
        isPlayingAnimation.Set(showHideSequence.IsActive() || animateSequence.IsActive());
    });
}

void CategoryCarouselExposer::Animate(bool toRight) {
    // The new category is already current, but its name still stands beside the middle: in slot 1
    // of five when the row moves right. That slot is laid out at 0 and grows to the selected size.
    // On completion the texts move over by one slot and the offsets are reset, so each name stays
    // where it arrived.
    const size_t arriving = toRight ? middleIndex - 1 : middleIndex + 1;
    const std::vector<double> positions = GetItemsPositionAndSize(arriving);
    const Tween shift = Begin(animateSequence).OnComplete([this] { SetFinalTextPos(); });
    for (size_t slot = 0; slot < items.size(); ++slot) {
        shift.Insert(0, items[slot].SlideTo(positions[slot], CHANGE_ITEM_DURATION))
            .Insert(0, items[slot].NumberTo("size", FontSize(slot == arriving), CHANGE_ITEM_DURATION));
    }
}

void CategoryCarouselExposer::Show() {
    const std::vector<double> positions = GetItemsPositionAndSize(middleIndex);
    const Tween slide = Begin(showHideSequence);
    for (size_t slot = 0; slot < items.size(); ++slot) {
        items[slot].SetActive(true);
        // The first position is negative, so the row starts to the right of its place and slides
        // left into it. With -150 in front, each slot starts 300 further right. Hide moves the row
        // by the same distance the other way.
        items[slot].SetOffset(positions[slot] - 2 * positions.front());
        slide.Insert(0, items[slot].SlideTo(positions[slot], SHOW_CAROUSEL_DURATION));
    }
}

void CategoryCarouselExposer::Hide() {
    const double distance = -2 * GetItemsPositionAndSize(middleIndex).front();
    const Tween slide = Begin(showHideSequence);
    for (const auto& item : items) slide.Insert(0, item.SlideTo(item.Offset() + distance, SHOW_CAROUSEL_DURATION));
}

void CategoryCarouselExposer::Clear() {
    Tween(showHideSequence).Kill();
    Tween(animateSequence).Kill();
    for (const auto& item : items) item.SetActive(false);
}

}  // namespace tessary::levels
