#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard-bundle/entities/errors.h"
#include "platform/container/container.h"
#include "ui/lists/recycler.h"

namespace tessary::leaderboard_bundle {

/// Fills the list of the individual leaderboard. After an error the list shows what it showed before.
class IClientBundleIndividualLeaderboardUiService {
public:
    using GroupOutcome = BundleOutcome<PrepareToShowCurrentGroupRankedListError>;
    using ResultOutcome = BundleOutcome<PrepareToShowLastPeriodResultRankedListError>;

    virtual ~IClientBundleIndividualLeaderboardUiService() = default;
    virtual Task<GroupOutcome> SafePrepareToShowCurrentGroupRankedListAsync(CancellationToken token) = 0;
    /// It does not log in: the season's id comes from an earlier call, which has.
    virtual Task<ResultOutcome> SafePrepareToShowLastPeriodResultRankedListAsync(int seasonId,
                                                                                 CancellationToken token) = 0;
};

struct RankedUser {
    /// The position in the backend's list, from 1, so equal scores do not share a rank.
    int Rank = 0;
    std::string UserId;
    double Score = 0;
    /// -1 in the ranking of a finished period.
    int64_t LastPlayedTimeStamp = -1;
    std::string DisplayName;
    std::string PictureId;
    /// JSON text that only the game understands; empty for none.
    std::string Reward;
};

template <class TItemModel>
struct CreateItemModelFromWebServicesInfosFunc : std::function<TItemModel(const RankedUser&)> {
    using std::function<TItemModel(const RankedUser&)>::function;
};

/// The screen's list, whatever its rows are.
class IIndividualRankedList {
public:
    virtual ~IIndividualRankedList() = default;
    virtual void Show(const std::vector<RankedUser>& users, std::optional<int> stickyIndex) = 0;
};

/// Binds the UI service, for an `IIndividualRankedList` that the caller binds.
void BindIndividualLeaderboardUiService(Container& container);

/// The game binds the `CreateItemModelFromWebServicesInfosFunc` of its model, and tells its list how to fill a row.
template <class TItemExposer, class TItemModel>
struct BundleIndividualLeaderboardListUiInstaller {
    /// Of a `RecyclerView`.
    std::string ListId;

    void InstallBindings(Container& container) const {
        BindIndividualLeaderboardUiService(container);
        container.Bind<List>(ListId).template As<IIndividualRankedList>();
    }

    class List final : public IIndividualRankedList {
    public:
        explicit List(const std::string& id) : recycler(id) {}

        void Show(const std::vector<RankedUser>& users, std::optional<int> stickyIndex) override {
            std::vector<TItemModel> rows;
            for (const RankedUser& user : users) rows.push_back((*createItemModel)(user));
            recycler->RepopulateList(std::move(rows), stickyIndex);
        }

    private:
        Inject<ui::ItemAsyncRecycler<TItemExposer, TItemModel>> recycler;
        Inject<CreateItemModelFromWebServicesInfosFunc<TItemModel>> createItemModel;
    };
};

}  // namespace tessary::leaderboard_bundle
