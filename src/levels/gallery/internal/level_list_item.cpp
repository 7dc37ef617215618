/*
 * Gives the tiles of a row their levels and drives each tile's animator from one look to the next.
 * A row's Init resets both tiles and fills those that get a level; a tile whose level has a queued
 * animation starts from the look before the change, and a later PlayAnimations carries it over.
 * The queue belongs to the caller, is shared by the tiles and is keyed by level id. A tile points
 * to it from Init until Reset, and erases its own entry shortly after the animation starts.
 */
#include "levels/gallery/internal/level_list_item.h"

namespace tessary::levels {
namespace {

/// A completed level shows one of the game's landscapes.
std::string LevelPicture(const ILevelConfiguration& level) {
    constexpr int Landscapes = 24;
    // Adding 24 before subtracting 1 keeps id 0 from giving a negative remainder. Id 1 gives
    // picture 0, id 24 gives 23 and id 25 starts over at 0; std::stoi throws if the id does not
    // begin with a number.
    return Format("themes/theme-{0:00}", (std::stoi(level.Id()) + Landscapes - 1) % Landscapes);
}

}  // namespace

void LevelListItemExposer::Start() {
    button.OnClick()
        .Subscribe([this] {
            ListItemAcReceiver.FeedbackPressedSet();
            audio->Play(SoundWhenClick);
        })
        .AddTo(Disposable);

    const auto& states = ListItemAcDispatcher;
    // Entering one of these three transitions reports true and reaching a resting look reports
    // false, so the flag spans the animation.
    const auto started = Merge(states.BaseLayerCompleteEnterSubject(), states.BaseLayerRewardedAdUnlockEnterSubject(),
                               states.BaseLayerRequiredCompletedLevelUnlockEnterSubject());
    const auto atRest = Merge(states.BaseLayerCompletedEnterSubject(), states.BaseLayerUnlockedEnterSubject());
    Merge(started.To(true), atRest.To(false))
        .Subscribe([this](bool isPlaying) { playingAnimation->Dispatch(isPlaying); })
        .AddTo(Disposable);
}

void LevelListItemExposer::Init(const ICategoryConfiguration& category, LevelPtr level, int completedLevels,
                                bool completed, QueuedAnimations& levelAnimations) {
    // Both members must be set before GetInitialState, which looks the level up in the queue.
    levelConf = std::move(level);
    animations = &levelAnimations;
    Set("mainColor", look.MainColor(category));
    Set("altColor", look.AltColor(category));
    ShowAtOnce(GetInitialState(completed));

    LockText.SetText(DescribeLock(completedLevels));
    image.SetPicture(LevelPicture(*levelConf));
    UncompletedLevelCategoryImage.SetPicture(CategoryLook::Picture(category));
    LevelNumberText.SetText(levelConf->Id());
}

LevelListItemVisualState LevelListItemExposer::GetInitialState(bool completed) const {
    using enum LevelListItemVisualState;

    // A tile with an animation to play starts from the look that it had before.
    const bool pending = HasQueuedAnimation();
    if (completed) return pending ? Unlocked : Completed;
    if (!levelConf->RequireAdDisplay() && levelConf->RequiredCompletedLevels() < 1) return Unlocked;
    // An unlock that still has its animation queued falls through to the locked look, so that the
    // unlocking can be seen.
    if (!pending && unlocks->HasUnlockedContent(levelConf->Id())) return Unlocked;
    // With both conditions, the video lock is the one shown.
    return levelConf->RequireAdDisplay() ? RewardedAdLocked : RequiredCompletedLevelsLocked;
}

void LevelListItemExposer::ShowAtOnce(LevelListItemVisualState state) const {
    switch (state) {
        using enum LevelListItemVisualState;
        case Unlocked: return ListItemAcReceiver.UnlockedInstantSet();
        case Completed: return ListItemAcReceiver.CompletedInstantSet();
        case RewardedAdLocked: return ListItemAcReceiver.RewardedAdLockedInstantSet();
        case RequiredCompletedLevelsLocked: return ListItemAcReceiver.RequiredCompletedLevelLockedInstantSet();
    }
}

// The video text wins over the count. With 3 levels done of 5 required the text gets 3 and 5; at 5
// or more it is empty.
std::string LevelListItemExposer::DescribeLock(int completedLevels) const {
    if (levelConf->RequireAdDisplay()) return texts->Get("Level_List_Item_Free", "GRATUIT");
    const int required = levelConf->RequiredCompletedLevels();
    if (completedLevels >= required) return {};
    return texts->Get("Level_List_Item_Locked_Required_Completed_Levels", "Complete {0}/{1}", completedLevels,
                      required);
}

void LevelListItemExposer::PlayAnimations() {
    if (!HasQueuedAnimation()) return;
    switch (const AnimationType type = animations->at(levelConf->Id())) {
        case AnimationType::LevelUnlockRewardedAd:
            ListItemAcReceiver.RewardedAdUnlockSet();
            vibration->Vibrate();
            audio->Play(SoundWhenUnlock);
            break;
        case AnimationType::LevelUnlockCompletedRequiredLevels:
            ListItemAcReceiver.RequiredCompletedLevelUnlockSet();
            audio->Play(SoundWhenUnlock);
            break;
        case AnimationType::LevelCompleted:
            ListItemAcReceiver.CompleteSet();
            audio->Play(SoundWhenComplete);
            break;
        default: throw std::out_of_range(Format("A level's tile has no animation {0}", std::to_underlying(type)));
    }
    // The entry outlives the start by half a second. If the tile is reset sooner, the removal is
    // cancelled and the entry stays queued for the next time the level is shown.
    After(DequeueSeconds).Subscribe([this] { animations->erase(levelConf->Id()); }).AddTo(pendingRemoval);
}

void LevelListItemExposer::Reset() {
    // Must come first: the delayed removal uses both pointers that are cleared below.
    pendingRemoval.Clear();
    levelConf = nullptr;
    animations = nullptr;
    image.SetPicture("");
}

void TwoLevelsListItemExposer::Awake() {
    itemExposers = {&Find("leftTile").Component<LevelListItemExposer>(),
                    &Find("rightTile").Component<LevelListItemExposer>()};
}

void TwoLevelsListItemExposer::Init(const std::array<LevelPtr, 2>& levels, const IUserSaveData& userSaveData,
                                    QueuedAnimations& levelAnimations, const ICategoryConfiguration& category) {
    for (size_t side = 0; side < levels.size(); ++side) {
        LevelListItemExposer& tile = *itemExposers[side];
        const LevelPtr& level = levels[side];
        // Also done for an empty side, since ShownTiles recognises a tile in use by its level.
        tile.Reset();
        tile.SetActive(level != nullptr);
        if (level)
            tile.Init(category, level, userSaveData.NbLevels(), levelService->IsLevelCompleted(*level),
                      levelAnimations);
    }
}

std::vector<LevelListItemExposer*> TwoLevelsListItemExposer::ShownTiles() const {
    std::vector tiles(itemExposers.begin(), itemExposers.end());
    std::erase_if(tiles, [](const LevelListItemExposer* tile) { return !tile->LevelConf(); });
    return tiles;
}

void TwoLevelsListItemExposer::PlayAnimations() const {
    for (LevelListItemExposer* tile : ShownTiles()) tile->PlayAnimations();
}

}  // namespace tessary::levels
