/*
 * Runs the list of categories and the passage between it and the levels of one category. A tap
 * takes the row out of the list, makes it the header and fades the level list in; going back fades
 * the header out and then the list in. selectedItem is the row acting as header and is null while
 * the list is in charge. SoftDisabled stays set from the tap until the list has faded in again,
 * and returnToCategoryListSequences marks a way back that has begun.
 */
#include "levels/gallery/internal/category_list.h"

namespace tessary::levels {

void CategoryListConfiguration::Start() {
    ListLinearDrag = 0.9;
    ListGeometricDrag = 0.999;
    ListScrollThreshold = 9;

    // While a row is the header, taps on other rows are dropped; they count again once
    // ShowListAgain has cleared selectedItem.
    ClickOnCategory.Where([this] { return home.IsOpen() && !selectedItem; })
        .Subscribe([this](CategoryListItemExposer* item) { SelectCategoryAndDisplayLevelList(*item); })
        .AddTo(Disposable);
    ClickOnBackButton.Subscribe([this] { ReturnToCategoryList(); }).AddTo(Disposable);
    // The back key takes the same path as the button, and only while levels are shown with home in
    // front.
    backKey
        ->Where(
            [this] { return home.IsInFront() && splashMenuState->CurrentState().Value() == SplashMenuState::Level; })
        .Subscribe([this] { ClickOnBackButton.OnNext(); })
        .AddTo(Disposable);
    // Rows read PlayableCategories, which has no value before loading completes, so the list is
    // enabled only then.
    loadingCompleted->Subscribe([this] { Enabled.Set(true); }).AddTo(Disposable);
    animations->Requests().Subscribe([this](const AnimationItem& request) { Handle(request); }).AddTo(Disposable);
    home.OnOpen().Subscribe([this] { UpdateHeader(); }).AddTo(Disposable);
    Merge(home.OnChange(), SoftDisabled.AsUnit()).Subscribe([this] { UpdateManualDrag(); }).AddTo(Disposable);
}

void CategoryListConfiguration::Handle(const AnimationItem& request) {
    const bool leftToRight = request.AnimationType == AnimationType::SwipeCarouselLeftToRight;
    if (request.AnimationType == AnimationType::CategoryCompleted) {
        vibration->Vibrate();
    } else if (selectedItem && (leftToRight || request.AnimationType == AnimationType::SwipeCarouselRightToLeft)) {
        // The controller sets the current category before it asks for a swipe, so this is the
        // category that arrives.
        selectedItem->ChangeCategory(*categories->CurrentCategory().Value(), leftToRight);
    }
}

void CategoryListConfiguration::UpdateHeader() {
    const OptionalCategory current = categories->CurrentCategory().Value();
    if (!current || !selectedItem) return;
    // Not only the bars: the player may have played on into another category.
    selectedItem->Init(*current, progress.Save());
    // Loading a level changes the category without a swipe, so the carousel is set to it directly.
    categoryCarouselExposer->SetFinalTextPos();
}

void CategoryListConfiguration::RefreshVisualElement(int index, CategoryListItemExposer& item,
                                                     ui::RefreshReason reason) {
    const std::vector<OptionalCategory>& playable = categories->PlayableCategories().Value();
    const int count = static_cast<int>(playable.size());
    item.IsFirst = index == 0;
    item.IsLast = index == count - 1;
    item.Set("height", ITEM_HEIGHT);
    SetDefaultWidth(item);

    const bool wanted = reason == ui::RefreshReason::Show || reason == ui::RefreshReason::ShowInstant;
    // The index is checked here because it selects from the playable list below. A row that is
    // hidden or out of range goes inactive and gives up its click subscriptions.
    item.SetActive(wanted && index >= 0 && index < count);
    if (!item.IsActive()) return cancelClickListening.OnNext(&item);

    item.Init(*playable[static_cast<size_t>(index)], progress.Save());
    item.SetAlpha(1);
    item.BackButton.SetActive(false);
    item.AnimatorReceiver.InstantIdleSet();

    // One subject serves all rows, so each listens only for its own address.
    const auto cancelled = cancelClickListening.Where([&item](const auto* sent) { return sent == &item; });
    // Selecting a row cancels its click listening, yet its back button has to work in the header.
    // This subscription therefore outlives a cancel sent while the row is selected, and ends at
    // the next one after that.
    item.BackButton.Component<ui::IButton>()
        .OnClickAsObservable()
        .TakeUntil(cancelled.Where([this, &item] { return selectedItem != &item; }))
        .Subscribe([this] { ClickOnBackButton.OnNext(); })
        .AddTo(Disposable);
    item.SelectCategoryButton()
        .OnClickAsObservable()
        .TakeUntil(cancelled)
        .Subscribe([this, &item] { ClickOnCategory.OnNext(&item); })
        .AddTo(Disposable);
}

void CategoryListConfiguration::SelectCategoryAndDisplayLevelList(CategoryListItemExposer& item) {
    // A list still fading in is completed first, or its callback would clear SoftDisabled after it
    // is set below.
    FinishWayBack();
    categories->SetCurrentCategory(Optionals::Of(item.CategoryConfiguration()));
    splashMenuState->SetState(SplashMenuState::Level);

    // Ends the forwarding of the former header's animation state before the new header's begins.
    cancelSelectedItemListening.OnNext();
    selectedItem = &item;
    item.IsPlayingAnimation()
        .TakeUntil(cancelSelectedItemListening)
        .Subscribe([this](bool isPlaying) { isPlayingHeaderAnimation.Set(isPlaying); })
        .AddTo(Disposable);

    item.AnimatorReceiver.TransformInHeaderSet();
    hideGalleryHeader->Dispatch();
    // Must come after selectedItem is set, or the back button's subscription would end along with
    // the row's own.
    cancelClickListening.OnNext(&item);
    SoftDisabled.Set(true);
    item.BackButton.SetActive(true);
    // The row leaves the list's container, because MoveToHeader deactivates that container.
    item.SetParent(DuplicateRoot, true);
    MoveToHeader(item);

    categoryCarouselExposer->SetParent(item.CarouselContainer);
    categoryCarouselExposer->ItemsRoot.SetActive(true);
    categoryCarouselExposer->UpdateCategories();
    // Clear leaves the names hidden until the carousel is shown at the end of the move to the
    // header.
    categoryCarouselExposer->Clear();
}

// Completing the first step runs ShowListAgain, which appends the second, and the loop reads the
// size anew and completes that too. Each tween is copied, since the append may move the vector's
// elements while one is completing.
void CategoryListConfiguration::FinishWayBack() {
    // By position, because the end of the first step starts the second.
    for (size_t step = 0; returnToCategoryListSequences && step < returnToCategoryListSequences->size(); ++step)
        Tween((*returnToCategoryListSequences)[step]).Complete();
    // Emptying this lets ReturnToCategoryList run again, as it does nothing while a value is held.
    returnToCategoryListSequences.reset();
}

// Three stages share one sequence. The row moves up and widens at once; after LevelListAppearDelay
// the container goes inactive and the levels fade in; at the end the carousel is asked to appear.
void CategoryListConfiguration::MoveToHeader(const CategoryListItemExposer& item) {
    ListApplyOnAllListElementsIntentSubject.OnNext([&item](const ShownRows& rows) {
        for (const auto& [index, row] : rows) {
            if (row != &item) static_cast<CategoryListItemExposer*>(row)->AnimatorReceiver.DisappearSet();
        }
    });

    const double move = animationsDuration.CategorySelectedItemMoveToHeaderPositionDuration;
    const double appearAt = animationsDuration.LevelListAppearDelay;
    selectCategoryAnimationSequence =
        Sequence()
            .Insert(0, item.NumberTo("y", 0, move))
            .Insert(0, item.NumberTo("cardWidth", item.Get("headerWidth").AsNumber(), move))
            .InsertCallback(appearAt,
                            [this] {
                                ContainerTransform.SetActive(false);
                                levelListConfiguration->ShowFadeIn();
                            })
            .Insert(appearAt, FadeTo(0, animationsDuration.CategoryItemsDisappearDuration))
            .OnComplete([this] { animations->ShowCarousel(); });
}

void CategoryListConfiguration::ReturnToCategoryList() {
    // Going back may interrupt the opening, whose later callbacks would otherwise hide the
    // container and show the levels again.
    selectCategoryAnimationSequence.Kill();
    // A second press on the way back stops here, so the sequence is not started twice.
    if (returnToCategoryListSequences) return;

    splashMenuState->SetState(SplashMenuState::Category);
    levelListConfiguration->HideFadeOut();
    showGalleryHeader->Dispatch();

    const double seconds = animationsDuration.CategoryItemsDisappearDuration;
    // Taken from where the header is now, which may be midway through the opening. From y 0 and a
    // HeaderRise of 40 it would rise to -40.
    const double raised = selectedItem->Get("y").AsNumber() - HeaderRise;
    returnToCategoryListSequences.emplace().push_back(Sequence()
                                                          .Append(selectedItem->NumberTo("y", raised, seconds))
                                                          .Join(selectedItem->FadeTo(0, seconds))
                                                          .OnComplete([this] { ShowListAgain(); }));
}

void CategoryListConfiguration::ShowListAgain() {
    ContainerTransform.SetActive(true);
    categoryCarouselExposer->ItemsRoot.SetActive(false);
    // selectedItem is cleared before Enabled is switched, so rows refreshed by that see no header,
    // and the returned row can end its back button's subscription.
    std::exchange(selectedItem, nullptr)->SetParent(ContainerTransform, true);
    // Set to false first so that the true that follows is a change for its observers.
    Enabled.Set(false);
    Enabled.Set(true);
    // Appended rather than replacing the first step, so FinishWayBack can reach it. Only when the
    // fade is over does the list accept input again through SoftDisabled.
    returnToCategoryListSequences->push_back(
        FadeTo(1, animationsDuration.CategoryItemsRepositionDuration).OnComplete([this] { SoftDisabled.Set(false); }));
}

}  // namespace tessary::levels
