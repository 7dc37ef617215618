#pragma once

#include <vector>

#include "meta/achievements/achievements_controller.h"
#include "ui/lists/infinite_list.h"
#include "ui/progress/progress_bars.h"

namespace tessary::meta {

/// An `AchievementMedal`: one tier, catching up with what the player has done since it was last shown.
class AchievementSingleElemExposer final : public SceneComponent {
public:
    void SetAchievement(const TessaryAchievement& tier);
    const TessaryAchievement& Achievement() const { return current; }
    /// The collect button gives way to the description.
    Task<> PlayCollectedAnimation(CancellationToken token);

private:
    void Awake() override;
    void CatchUp(int displayed, int reached);
    void UpdateProgress(int value) const;
    ui::DoubleColorProgressBarScript& Bar() const;

    TessaryAchievement current;
    Tween sequence;

    Inject<AchievementsController> achievements;
    Inject<framework::ILocalizationManager> localization;
    Inject<Subject<AchievementSingleElemExposer*>> collectTaps;
};

/// An `AchievementRow`: the tiers of one kind.
class AchievementRowListExposer final : public ui::IVisualElementExposer {
public:
    void SetRow(const AchievementList& row);

private:
    void Awake() override;
    /// The first tier that is not collected, else the last.
    void ShowGoal() const;

    AchievementList tiers;
    std::vector<Node> medals = FindAll("medals");

    Inject<AchievementsController> achievements;
    Inject<framework::ILocalizationManager> localization;
};

class AchievementListItemConfiguration final
    : public ui::ComponentInfiniteListConfiguration<AchievementRowListExposer> {
public:
    void Show(std::vector<AchievementList> rows);
    /// The rows that the list's window holds, hidden and empty until `Show`.
    void MakeRowsAhead();
    void HandleOverDragEvent(double overDrag) override;

private:
    void Awake() override;
    void RefreshVisualElement(int index, AchievementRowListExposer& row, ui::RefreshReason reason) override;

    std::vector<AchievementList> items;
    bool ahead = false;
    Tween overDragTop;
    Tween overDragBottom;
};

}  // namespace tessary::meta
