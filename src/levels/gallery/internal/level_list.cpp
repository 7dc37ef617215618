/*
 * Shows the levels of the current category in rows of two tiles, and plays the animations that
 * wait for them. Requests arrive in Handle, which queues them by id or passes a slide on to the
 * animator. A change of category first hides the old list; OnHidden then shows and rebuilds it for
 * the new one. Rows filled while the home menu is closed wait in visualElements until it opens. A
 * tile that finishes its completed animation can set off the celebration of its category.
 */
#include "levels/gallery/internal/level_list.h"

#include <algorithm>

namespace tessary::levels {

void LevelListConfiguration::Start() {
    ListLinearDrag = 1;
    ListGeometricDrag = 0.999;
    ListScrollThreshold = 9;

    showHideLeftRightAcDispatcherLevel->BaseLayerHiddenEnterSubject()
        .Subscribe([this] { OnHidden(); })
        .AddTo(Disposable);
    animations->Requests().Subscribe([this](const AnimationItem& request) { Handle(request); }).AddTo(Disposable);
    home.OnOpen().Subscribe([this] { OnHomeOpened(); }).AddTo(Disposable);
    Merge(home.OnChange(), Enabled.AsUnit()).Subscribe([this] { UpdateManualDrag(); }).AddTo(Disposable);
}

void LevelListConfiguration::Handle(const AnimationItem& request) {
    switch (request.AnimationType) {
        using enum AnimationType;
        case LevelUnlockRewardedAd:
        case LevelCompleted:
            levelAnimations[request.Id] = request.AnimationType;
            // A video plays over the open menu, so no change of menu would bring its tile up to date.
            if (home.IsOpen()) RefreshItems();
            break;
        case LevelUnlockCompletedRequiredLevels:
            // Not for the levels that are caught up with at the start, and never in place of a completion.
            if (isActive.Value()) levelAnimations.try_emplace(request.Id, request.AnimationType);
            break;
        // Kept until a tile has played its completed animation, when CelebrateIfCompleted takes it
        // out.
        case CategoryCompleted: categoryAnimations[request.Id] = request.AnimationType; break;
        case DisplayLevelListLeftToRight:
        // Just remembered here: the list slides in once the old one is hidden.
        case DisplayLevelListRightToLeft: nextSlide = request.AnimationType; break;
        case HideLevelListLeftToRight: showHideLeftRightAcReceiverLevel->HideLeftToRightSet(); break;
        case HideLevelListRightToLeft: showHideLeftRightAcReceiverLevel->HideRightToLeftSet(); break;
        default: break;
    }
}

void LevelListConfiguration::OnHidden() {
    Enabled.Set(false);
    // Taken and cleared in one step, so a later hide does not bring the list back with an old
    // slide.
    const auto slide = std::exchange(nextSlide, std::nullopt);
    // No slide is waiting after a plain fade out, and the list stays disabled.
    if (!slide) return;
    if (slide == AnimationType::DisplayLevelListRightToLeft) {
        showHideLeftRightAcReceiverLevel->ShowRightToLeftSet();
    } else {
        showHideLeftRightAcReceiverLevel->ShowLeftToRightSet();
    }
    Rebuild();
}

void LevelListConfiguration::OnHomeOpened() {
    if (!Enabled.Value()) return;
    // The player may have played on into another category.
    if (shownCategory != categories->CurrentCategory().Value()) return Rebuild();
    RefreshItems();
    PlayAnimations();
}

void LevelListConfiguration::Rebuild() {
    // Set before the notify, because RefreshVisualElement reads its rows from shownCategory.
    shownCategory = categories->CurrentCategory().Value();
    // Forced, so subscribers hear of it even if the list was already enabled.
    Enabled.SetAndForceNotify(true);
}

void LevelListConfiguration::ShowFadeIn() {
    isActive.Set(true);
    Rebuild();
    PlayAnimations();
    showHideLeftRightAcReceiverLevel->ShowFadeInSet();
}

void LevelListConfiguration::HideFadeOut() {
    isActive.Set(false);
    // Otherwise a slide still waiting would make OnHidden show the list again after the fade.
    nextSlide.reset();
    showHideLeftRightAcReceiverLevel->HideFadeOutSet();
}

void LevelListConfiguration::RefreshItems() {
    ListApplyOnAllListElementsIntentSubject.OnNext([this](const ShownRows& rows) {
        for (const auto& [index, row] : rows) ListManualRefreshFromIndexIntentSubject.OnNext(index);
    });
}

void LevelListConfiguration::PlayAnimations() {
    for (const Row* row : visualElements) row->PlayAnimations();
}

void LevelListConfiguration::SetSelectedLevel() {
    const OptionalCategory category = categories->CurrentCategory().Value();
    // Calling this without a current category is an error, not an empty list.
    if (!category) throw std::invalid_argument("Value cannot be null: CurrentCategory");

    const auto& click = clicks->LastClickedLevel();
    const LevelPtr tapped = click.HasValue() ? click.Value().LevelConfiguration : nullptr;
    const std::vector<LevelPtr>& levels = (*category)->Levels();
    const bool listed = std::ranges::any_of(levels, [&](const LevelPtr& level) { return level->Equals(tapped); });
    // Starts one row above the tapped level. If the first level has index 1 and the tapped one 15,
    // then 14 / 2 - 1 gives row 6, and the level sits in row 7. The max keeps the first two rows
    // at 0, and a level from elsewhere also starts at the top.
    StartElementIndex.Set(listed ? std::max(0, (tapped->LevelIndex() - levels.front()->LevelIndex()) / 2 - 1) : 0);
}

void LevelListConfiguration::RefreshVisualElement(int index, Row& row, ui::RefreshReason reason) {
    using enum ui::RefreshReason;

    const int count = shownCategory ? static_cast<int>((*shownCategory)->Levels().size()) : 0;
    // Seven levels give 8 / 2 - 1 = 3, so rows 0 to 3. No levels give -1, which leaves no index in
    // range.
    const int lastRow = (count + 1) / 2 - 1;
    row.IsFirst = index == 0;
    row.IsLast = index == lastRow;
    row.Set("height", ITEM_HEIGHT);
    // Rows are reused, so the listeners of the level shown before must end first, or a tap would
    // open that one too.
    cancelClickListening.OnNext(&row);
    // Removed before it may be added again below, so a row is listed at most once and a hidden one
    // is not played.
    std::erase(visualElements, &row);

    const bool wanted = reason == Show || reason == ShowInstant || reason == ManualRefresh;
    row.SetActive(wanted && index >= 0 && index <= lastRow);
    if (!row.IsActive()) return;

    // An index in range means there is at least one level, so shownCategory has a value here.
    const CategoryPtr category = *shownCategory;
    // With seven levels, row 3 asks for positions 6 and 7; the second is past the end and gives
    // null.
    const auto levelAt = [&](int at) { return at < count ? category->Levels()[static_cast<size_t>(at)] : nullptr; };
    row.Init({levelAt(2 * index), levelAt(2 * index + 1)}, progress.Save(), levelAnimations, *category);
    // Listening starts before the animations play, so the entry into the completed state is not
    // missed.
    for (const LevelListItemExposer* tile : row.ShownTiles()) Listen(*tile, row, category);

    if (home.IsOpen()) {
        row.PlayAnimations();
    } else {
        visualElements.push_back(&row);
    }
}

void LevelListConfiguration::Listen(const LevelListItemExposer& tile, Row& row, const CategoryPtr& category) {
    // One subject serves the whole list, and a row recognises its own cancellation by address.
    const auto cancelled = cancelClickListening.Where([&row](const Row* sent) { return sent == &row; });
    if (tile.HasQueuedAnimation()) {
        tile.ListItemAcDispatcher.BaseLayerCompletedEnterSubject()
            .First()
            .TakeUntil(cancelled)
            .Subscribe([this, category] { CelebrateIfCompleted(category); })
            .AddTo(Disposable);
    }
    tile.ListItemAcDispatcher.FeedbackLayerPressedOverEnterSubject()
        .TakeUntil(cancelled)
        .Subscribe([this, level = tile.LevelConf()] { Click(level); })
        .AddTo(Disposable);
}

void LevelListConfiguration::Click(const LevelPtr& level) {
    // Set even for a level that cannot be played, and forced so that a second tap on the same
    // level is reported too.
    clicks->LastRawClickedLevel().SetAndForceNotify(level);
    // The listeners stay, so the player can tap again or choose another level.
    if (!levelService->IsLevelPlayable(*level)) return;
    // Further taps must do nothing while the level opens.
    ListApplyOnAllListElementsIntentSubject.OnNext([this](const ShownRows& rows) {
        for (const auto& [index, row] : rows) cancelClickListening.OnNext(static_cast<Row*>(row));
    });
}

void LevelListConfiguration::CelebrateIfCompleted(const CategoryPtr& category) {
    // Erasing is also the test: the first tile to finish takes the entry, and later ones find
    // nothing and return.
    if (!categoryAnimations.erase(category->Id())) return;
    categories->SetCompletedCategory(category);
    listLevelMenuAcReceiver->CompleteCategorySet();
    vibration->Vibrate();
}

}  // namespace tessary::levels
