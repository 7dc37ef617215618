#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/team/team_records.h"
#include "backend/team/team_score_records.h"
#include "leaderboard-bundle/ranked-list/individual_ranked_list.h"

// What the team lists know of a row. A rank is the position in the backend's list, from 1. A picture, a logo or a
// reward that is unknown is empty.
namespace tessary::leaderboard_bundle {

struct TeamMemberRow {
    backend::TeamMember MemberInfo;
    int Rank = 0;
    std::string DisplayName;
    std::string PictureId;
};

struct TopTeamRow {
    int Rank = 0;
    std::string TeamId;
    double Score = 0;
    std::string DisplayName;
    std::string Logo;
};

struct RankedTeamRow : TopTeamRow {
    /// -1 in the ranking of a finished period.
    int64_t LastPlayedTimeStamp = -1;
    std::string Reward;
};

struct RankedMemberRow : RankedUser {
    backend::MemberScoreStatus Status{};
};

struct JoinableTeamRow {
    backend::TeamBasicInfo TeamBasicInfo;
    std::string OwnerDisplayName;
};

/// A screen's list, whatever its rows look like.
template <class TRow>
class ITeamRowList {
public:
    virtual ~ITeamRowList() = default;
    virtual void RepopulateList(const std::vector<TRow>& rows, std::optional<int> stickyIndex) = 0;
};

/// The game binds one for each list that it shows.
template <class TRow, class TItemModel>
struct CreateItemModelFunc : std::function<TItemModel(const TRow&)> {
    using std::function<TItemModel(const TRow&)>::function;
};

template <class TItemModel>
using CreateTeamMemberItemModelFromWebServicesInfosFunc = CreateItemModelFunc<TeamMemberRow, TItemModel>;
template <class TItemModel>
using CreateTopTeamItemModelFromWebServicesInfosFunc = CreateItemModelFunc<TopTeamRow, TItemModel>;
template <class TItemModel>
using CreateTeamItemModelFromWebServicesInfosFunc = CreateItemModelFunc<RankedTeamRow, TItemModel>;
template <class TItemModel>
using CreateMemberItemModelFromWebServicesInfosFunc = CreateItemModelFunc<RankedMemberRow, TItemModel>;
template <class TItemModel>
using CreateJoinableTeamItemModelFromWebServicesInfosFunc = CreateItemModelFunc<JoinableTeamRow, TItemModel>;

/// Shows rows in the `RecyclerView` with that id.
template <class TRow, class TItemExposer, class TItemModel>
class RecyclerRowList final : public ITeamRowList<TRow> {
public:
    explicit RecyclerRowList(const std::string& id) : recycler(id) {}

    static void Bind(Container& container, const std::string& id) {
        container.Bind<RecyclerRowList>(id).template As<ITeamRowList<TRow>>();
    }

    void RepopulateList(const std::vector<TRow>& rows, std::optional<int> stickyIndex) override {
        std::vector<TItemModel> models;
        for (const TRow& row : rows) models.push_back((*createItemModel)(row));
        recycler->RepopulateList(std::move(models), stickyIndex);
    }

private:
    Inject<ui::ItemAsyncRecycler<TItemExposer, TItemModel>> recycler;
    Inject<CreateItemModelFunc<TRow, TItemModel>> createItemModel;
};

}  // namespace tessary::leaderboard_bundle
