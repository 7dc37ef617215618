#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/core/controller.h"
#include "gameplay-model/effects/component_pool.h"
#include "gameplay-model/grid/grid_data.h"
#include "gameplay/grid/grid_gameplay.h"
#include "gameplay/grid/internal/grid_exposer.h"
#include "gameplay/grid/internal/grid_letter_exposer.h"
#include "gameplay/grid/internal/line_exposer.h"
#include "platform/log.h"

namespace tessary::gameplay {

/// Pooled views, each known by an id for as long as it is in use.
template <class TView>
class GridViewProvider : public AbstractController {
public:
    /// `kind` names the views in the log.
    explicit GridViewProvider(std::string_view kind) : kind(kind) {}

    /// The view that has this id, else one from the pool.
    TView& Fetch(int id) {
        TView*& view = inUse[id];
        if (!view) view = &pool->Fetch();
        return *view;
    }

    /// Null when the id is not in use.
    TView* Get(int id) const {
        const auto found = inUse.find(id);
        return found == inUse.end() ? nullptr : found->second;
    }
    /// Throws std::out_of_range when the id is not in use.
    TView& operator[](int id) const {
        // No cell or word has it: it is the id of a tile that was never set up.
        if (id == -1) Log::Error("Trying to access {} with -1 id", kind);
        return *inUse.at(id);
    }

    void Store(int id) {
        inUse.at(id)->SetInPool();
        pool->Store(*inUse.extract(id).mapped());
    }

    void Reset() {
        while (!inUse.empty()) Store(inUse.begin()->first);
    }

protected:
    std::vector<TView*> AllInUse() const {
        std::vector<TView*> views;
        for (const auto& [id, view] : inUse) views.push_back(view);
        return views;
    }

    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
    std::optional<gameplay_model::ComponentPool<TView>> pool;

private:
    std::string_view kind;
    std::map<int, TView*> inUse;
};

/// Tiles, by the id of their cell.
class WordSearchGridLettersProvider final : public GridViewProvider<GridLetterExposer>, public IGridTiles {
public:
    WordSearchGridLettersProvider() : GridViewProvider("letter") {}

    std::vector<GridLetterExposer*> GetLetterExposers(const gameplay_model::GridSelectionInfo& cells) const {
        std::vector<GridLetterExposer*> tiles;
        for (const auto& cell : cells) tiles.push_back(&(*this)[cell.id]);
        return tiles;
    }

    std::vector<GridLetterExposer*> GetAllLetterExposers() const { return AllInUse(); }

    std::vector<Node> GetLetterNodes(const gameplay_model::GridSelectionInfo& cells) const override {
        std::vector<Node> nodes;
        for (const auto& cell : cells) nodes.push_back((*this)[cell.id]);
        return nodes;
    }

private:
    // A level makes the tiles it lacks as it sets up, which is a transition: the launch makes only the first grid's.
    void InitializeController() override { pool.emplace(gridExposer->Tile, gridExposer->LetterContainer); }
};

/// Lines, by the index of their word in the level.
class WordSearchGridLinesProvider final : public GridViewProvider<LineExposer> {
public:
    WordSearchGridLinesProvider() : GridViewProvider("line") {}

private:
    void InitializeController() override { pool.emplace(gridExposer->Line, gridExposer->LineContainer); }
};

}  // namespace tessary::gameplay
