/*
 * Declares the tile for one level and the row that holds two of them. A row's Init hands its
 * levels to the tiles, and its PlayAnimations later plays what is queued for them. Tiles hold no
 * queue of their own: they look up their level id in the map passed to Init, so that map has to
 * outlive their use of it. Reset ends that use and makes the tile count as empty.
 */
#pragma once

#include <array>

#include "framework/localization/localization_manager.h"
#include "framework/vibrations/vibration_streams.h"
#include "levels/catalogue/level_services.h"
#include "levels/gallery/gallery_signals.h"
#include "levels/gallery/internal/gallery_progress.h"
#include "levels/gallery/list_item_animations.h"
#include "levels/unlocks/unlockable_content.h"
#include "platform/engine/services.h"
#include "ui/animation/animators.h"
#include "ui/lists/infinite_list.h"

namespace tessary::levels {

enum class LevelListItemVisualState { Unlocked, Completed, RewardedAdLocked, RequiredCompletedLevelsLocked };

/// One level's tile: the QML `LevelListItem`.
class LevelListItemExposer final : public SceneComponent {
public:
    // Needs a non-null level and keeps a pointer to levelAnimations. It does not cancel a removal
    // still pending from the previous level, so Reset goes first.
    void Init(const ICategoryConfiguration& category, LevelPtr level, int completedLevels, bool completed,
              QueuedAnimations& levelAnimations);
    /// Plays the animation that is queued for this level, if any.
    void PlayAnimations();
    void Reset();
    const LevelPtr& LevelConf() const { return levelConf; }
    // The level is tested first because animations is null whenever levelConf is.
    bool HasQueuedAnimation() const { return levelConf && animations->contains(levelConf->Id()); }

    ui::LevelListItemACDispatcher ListItemAcDispatcher = Find("animator");
    ui::LevelListItemACReceiver ListItemAcReceiver = Find("animator");
    Text LockText = Find("lockText");
    Text LevelNumberText = Find("levelNumberText");
    Image UncompletedLevelCategoryImage = Find("uncompletedLevelCategoryImage");

private:
    // Time between starting an animation and erasing its queue entry.
    static constexpr double DequeueSeconds = 0.5;
    static constexpr const char* SoundWhenClick = "button-click";
    static constexpr const char* SoundWhenComplete = "star";
    static constexpr const char* SoundWhenUnlock = "unlock";

    void Start() override;
    LevelListItemVisualState GetInitialState(bool completed) const;
    void ShowAtOnce(LevelListItemVisualState state) const;
    std::string DescribeLock(int completedLevels) const;

    Button button = Find("button");
    Image image = Find("image");

    LevelPtr levelConf;
    // Borrowed from the caller of Init; null while the tile is empty.
    QueuedAnimations* animations = nullptr;
    DisposableBag pendingRemoval;

    CategoryLook look;
    Inject<IPlayingLevelListItemAnimationSetter> playingAnimation;
    Inject<framework::ILocalizationManager> texts;
    Inject<framework::ISimpleLightVibrationStream> vibration;
    Inject<IUnlockableContentService<UnlockableLevel>> unlocks;
    Inject<IAudio> audio;
};

/// A row of the level list.
class TwoLevelsListItemExposer final : public ui::IVisualElementExposer {
public:
    /// The second level may be null, which hides its tile.
    void Init(const std::array<LevelPtr, 2>& levels, const IUserSaveData& userSaveData,
              QueuedAnimations& levelAnimations, const ICategoryConfiguration& category);
    std::vector<LevelListItemExposer*> ShownTiles() const;
    void PlayAnimations() const;

private:
    void Awake() override;

    // Filled in Awake, which has to run before Init dereferences them.
    std::array<LevelListItemExposer*, 2> itemExposers{};
    Inject<ILevelService> levelService;
};

}  // namespace tessary::levels
