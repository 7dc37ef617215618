#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/scene_component.h"

namespace tessary::ui {

/// Keeps only as many rows of a QML `RecyclerView` as can be seen. A row is reused only for items of its own template.
/// It reads its view at first use, not when attached, so that a screen made on demand waits until then.
class RecyclingScrollView : public SceneComponent {
public:
    /// Puts the item at that fraction of the view: 0 is the top, 0.5 the middle, 1 the bottom.
    void ScrollTo(int index, double alignment = 0);
    /// Fills the visible rows again, and keeps the scroll position.
    void UpdateAllItems();
    /// Builds the rows anew, from the first one.
    void RefreshRecyclerList() { ResetItems(static_cast<int>(heights.size()), stickyIdx); }
    /// Empty while the item is out of view.
    Node RowOf(int index) const;

protected:
    void Awake() override;
    void Start() override;
    void ResetItems(int count, std::optional<int> stickyIndex);
    void UpdateItem(int index);

    virtual Template TemplateOf(int index) const = 0;
    virtual void CallUpdateViewFunction(int index, const Node& row, bool isSticky, CancellationToken token) = 0;

private:
    struct Row {
        Node View;
        Template Origin;
        CancellationTokenSource Filling;
    };

    void Prepare();
    void Arrange();
    void RecycleRowsOutOfView();
    void ShowRowsInView();
    bool IsInView(double top, double height) const;
    Row TakeRow(int index);
    void Recycle(Row row);
    void Refill(int index, Row& row);
    void PrepareRepopulateListConfig();
    void PlaceSticky() const;
    double TopOf(int index) const;
    double HeightOf(int index) const;

    Node content = Find("rows");
    /// Zero for an item that has not been shown yet.
    std::vector<double> heights;
    double usualHeight = 0;
    double spacing = 0;
    bool prepared = false;
    /// Until the scene's controllers have all initialized, items are only counted: the one that fills the rows may
    /// come after the one that gives the items.
    bool started = false;
    bool resetWhenStarted = false;
    std::map<int, Row> shown;
    std::vector<Row> spare;
    std::optional<int> stickyIdx;
    Row sticky;
    bool arranging = false;
    double scroll = 0;
    Vec2 viewport;
};

/// A recycling list of models, whose rows are `TItemViewExposer`s.
///
///     Inject<ItemAsyncRecycler<RankRow, Rank>> list{"Leaderboard/List"};
///     list->UpdateItemView = [](const auto& item) { item.View.Name.SetText(item.Model.Name); };
///     list->RepopulateList(ranks, playerIndex);
template <class TItemViewExposer, class TItemModel>
class ItemAsyncRecycler : public RecyclingScrollView {
public:
    struct Item {
        int Index;
        TItemViewExposer& View;
        const TItemModel& Model;
        bool IsSticky;
        /// Cancelled when the row is filled again or leaves the view: give it to loads and click subscriptions.
        CancellationToken Token;
    };

    using UpdateItemViewFromItemModelAsyncFunc = std::function<void(const Item&)>;
    using GetTemplateFromModelFunc = std::function<Template(const TItemModel&)>;

    UpdateItemViewFromItemModelAsyncFunc UpdateItemView;
    /// For a list with several kinds of row; without it all are made from the view's `row`.
    GetTemplateFromModelFunc GetTemplateFromModel;

    /// Scrolls back to the first row. A copy of the sticky row stays on screen, pinned to an edge if need be.
    void RepopulateList(std::vector<TItemModel> listItemsInfos, std::optional<int> stickyIndex = {}) {
        models = std::move(listItemsInfos);
        ResetItems(static_cast<int>(models.size()), stickyIndex);
    }

    void UpdateItemModel(TItemModel model, int index, bool refreshImmediate = true) {
        models.at(index) = std::move(model);
        if (refreshImmediate) UpdateItem(index);
    }

    const std::vector<TItemModel>& Data() const { return models; }

private:
    Template TemplateOf(int index) const override {
        return GetTemplateFromModel ? GetTemplateFromModel(models[index]) : Template(Find("row"));
    }

    void CallUpdateViewFunction(int index, const Node& row, bool isSticky, CancellationToken token) override {
        UpdateItemView({index, row.Component<TItemViewExposer>(), models[index], isSticky, std::move(token)});
    }

    std::vector<TItemModel> models;
};

}  // namespace tessary::ui
