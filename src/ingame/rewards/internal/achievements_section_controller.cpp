/*
 * Shows a block for each achievement tier that is completed but not yet collected, and runs the
 * collection when its button is tapped. Completions add to the waiting list, collections take from
 * it, and the state of the popup builds or removes the blocks. The list outlives the popup, while
 * the blocks in blockById last only as long as it is open. A block being collected leaves that map
 * and belongs to the Collect task.
 */
#include "ingame/rewards/internal/achievements_section_controller.h"

#include <algorithm>
#include <utility>

#include "platform/finally.h"
#include "platform/text/format.h"

namespace tessary::ingame {

void InGameRewardsPopupAchievementsSectionController::InitializeController() {
    completions
        ->Subscribe([this](const meta::AchievementCompletedSignal& completed) {
            // A tier that is reported twice is kept once.
            if (std::ranges::find(waiting, completed.Achievement.Id, &meta::TessaryAchievement::Id) != waiting.end())
                return;
            waiting.push_back(completed.Achievement);
            if (popupOpen) AddBlock(completed.Achievement);
        })
        .AddTo(Disposable);
    collections
        ->Subscribe([this](const meta::AchievementCollectedSignal& collected) {
            // Done with the popup closed too, or the tier would get a block again at the next
            // opening.
            std::erase_if(waiting, [&](const auto& tier) { return tier.Id == collected.Achievement.Id; });
            TakeBlock(collected.Achievement).Destroy();
        })
        .AddTo(Disposable);
    popupStates
        ->Subscribe([this](const menus::PopupState& popup) {
            // The flag makes each opening and closing count once, however often the same state is
            // sent.
            if (popup.IsOpening(menus::PopupType::InGameRewards) && !popupOpen) {
                popupOpen = true;
                for (const meta::TessaryAchievement& tier : waiting) AddBlock(tier);
            } else if (popup.IsClosed(menus::PopupType::InGameRewards) && popupOpen) {
                popupOpen = false;
                RemoveBlocks();
            }
        })
        .AddTo(Disposable);
}

void InGameRewardsPopupAchievementsSectionController::RemoveBlocks() {
    // The clicks go first, so that no subscription is left on the button of a destroyed block.
    blockClicks.Clear();
    for (const auto& [id, block] : std::exchange(blockById, {})) block.Destroy();
}

void InGameRewardsPopupAchievementsSectionController::AddBlock(const meta::TessaryAchievement& tier) {
    if (blockById.contains(tier.Id)) return;
    const Node node = blockById[tier.Id] = Template(section->Find("block")).Instantiate(*section);
    const auto& block = node.Component<InGameRewardsPopupSectionContentExposer>();
    const meta::IconInfo& look = *meta::IconInfoOf(tier.Type);

    block.Set("objectName", Format("AchievementSectionContent{0}", tier.Id));
    block.Set("title", achievements->GetAchievementName(tier));
    block.Set("icon", look.TypeSprite);
    block.Set("tint", look.TypeColor);
    block.SetDescription(achievements->GetAchievementDesc(tier));
    block.UpdateAchievementProgress(achievements->CompletedSteps(tier), tier);
    // Where stands before First, so a tap during another collection is ignored without using up
    // the one click that this block answers.
    block.CollectButton()
        .OnClickAsObservable()
        .Where([this] { return !busy.Value(); })
        .First()
        .Subscribe([this, tier] { Collect(tier, Token()).Forget(); })
        .AddTo(blockClicks);
}

Task<> InGameRewardsPopupAchievementsSectionController::Collect(meta::TessaryAchievement tier,
                                                                CancellationToken token) {
    // Taken first, so that the signal of the collection leaves the block to its animation.
    const Node block = TakeBlock(tier);
    busy.Set(true);
    // Runs however the task ends, on cancellation too, so that Busy does not stay true and block
    // the other buttons. The block goes first, as Busy promises.
    const Finally release([&] {
        block.Destroy();
        busy.Set(false);
    });

    achievements->Collect(tier);
    co_await reveals->WaitForRewardAnimation(
        economy::GiftReveal(economy::AnimationSource::InGameRewardAchievementSection, tier.Reward), token);
    block.Set("collected", true);
    co_await block.Component<InGameRewardsPopupSectionContentExposer>().GetCloseAnimationSequence().Await(token);
}

Node InGameRewardsPopupAchievementsSectionController::TakeBlock(const meta::TessaryAchievement& tier) {
    // Removes the entry and hands over its node in one step, so RemoveBlocks can no longer destroy
    // it if the popup closes during the animation.
    const auto entry = blockById.extract(tier.Id);
    return entry ? entry.mapped() : Node();
}

}  // namespace tessary::ingame
