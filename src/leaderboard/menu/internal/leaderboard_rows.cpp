/*
 * Fills the rows of the ranking and turns taps on the player's own row into a signal, which ends
 * the wait of the resting menu. The list calls CreateItemModel to turn a backend user into a row
 * model, and the controller then draws that model whenever the list updates an item.
 */
#include "leaderboard/menu/internal/leaderboard_rows.h"

#include <climits>
#include <cmath>

#include "framework/core/controller.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/result/period_result.h"

namespace tessary::leaderboard {

using namespace leaderboard_bundle;

namespace {

constexpr auto ListId = "LeaderboardMenu/List";

class LeaderboardRowsController final : public AbstractController, public Emits<LocalUserClickedRankedItemModel> {
    void InitializeController() override {
        list->UpdateItemView = [this](const LeaderboardRankedRecycler::Item& item) {
            item.View.Show(item.Index, item.Model, item.IsSticky);
            item.View.ProfilePictureImage().SetImage(item.Model.ProfilePictureId);
            // Only the sticky row listens for taps. The task is not awaited, so the item's token
            // is what ends it.
            if (item.IsSticky) ReportTaps(&item.View.Button(), item.Token).Forget();
        };
    }

    Task<> ReportTaps(const ui::IButton* row, CancellationToken token) {
        // Loops so that every tap is reported, not just the first; the way out is the exception
        // from a cancelled OnClickAsync.
        for (;;) {
            co_await row->OnClickAsync(token);
            Emit(LocalUserClickedRankedItemModel{});
        }
    }

    Inject<LeaderboardRankedRecycler> list{ListId};
};

/// Halves go to the even neighbour.
int RoundScore(double score) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding and before the cast, because casting a double that does not fit is undefined. Thus
    // 2147483647.4 passes, while 2147483647.5 rounds up to 2147483648 and throws. NaN fails both
    // comparisons and throws too.
    const double rounded = std::nearbyint(score);
    if (rounded >= INT_MIN && rounded <= INT_MAX) return static_cast<int>(rounded);
    throw std::overflow_error(Format("The score {0} is out of range", score));
}

}  // namespace

RankedItemModel CreateItemModel(const RankedUser& user, const ProfileDefaultUserInfoService& defaults) {
    // One unreadable reward must not hide the whole ranking.
    const auto reward = LeaderboardPeriodRewardJson::TryParse(user.Reward).value_or(LeaderboardPeriodRewardJson{});
    return {
        .Rank = user.Rank,
        .Score = RoundScore(user.Score),
        .RewardsType1Count = reward.Reward1Amount,
        .RewardsType2Count = reward.Reward2Amount,
        .DisplayName = user.DisplayName.empty() ? defaults.GetDefaultProfileName(user.UserId) : user.DisplayName,
        .ProfilePictureId = user.PictureId.empty() ? defaults.GetDefaultProfilePictureId(user.UserId) : user.PictureId,
    };
}

void InstallRows(Container& container) {
    container
        .Install<BundleIndividualLeaderboardListUiInstaller<LeaderboardRankedRecyclerItemExposer, RankedItemModel>>(
            ListId);
    // The function keeps a reference to the container and resolves the defaults at each call, so
    // the container must outlive it.
    container.BindValue(CreateItemModelFromWebServicesInfosFunc<RankedItemModel>([&container](const RankedUser& user) {
        return CreateItemModel(user, container.Resolve<ProfileDefaultUserInfoService>());
    }));
    BindController<LeaderboardRowsController>(container);
}

}  // namespace tessary::leaderboard
