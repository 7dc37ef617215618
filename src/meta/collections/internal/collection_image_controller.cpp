/*
 * Runs the image collection menu: it fills the list as the menu opens and asks for the splash menu
 * on the back action. The recycler hands each open category to Show, which sets a text and a
 * colour per cell. Progress is read at the opening, so a change made while the menu stays open
 * appears at the next one.
 */
#include "meta/collections/internal/collection_image_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "levels/config/config_values.h"
#include "platform/log.h"

namespace tessary::meta {
namespace {

/// White, bronze, silver and gold; magenta marks any cell beyond those.
constexpr std::array CellColors{"#ffffff", "#cd7f32", "#abadb3", "#ffd700", "#ff00ff"};

std::string ProgressText(const CollectionItemInfo& item, const framework::ILocalizationManager& localization) {
    // The count is checked as well as the completion mark, so 3 of 3 reads COMPLETE either way.
    if (item.IsCompleted() || std::cmp_greater_equal(item.Progress, item.Target)) return "COMPLETE";
    return item.Progress == 0 ? "" : localization.GetProgressStringFormat(item.Progress, item.Target);
}

}  // namespace

void CollectionImageRecyclerCategoryExposer::Show(const CollectionCategoryInfo& category) const {
    Set("title", category.Identifier);
    // A row has a fixed number of cells; for a category of another size the mismatch is logged and
    // the cells keep what they showed.
    if (category.Items.size() != cells.size()) return Log::Exception("Items and model length mismatch");
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i].Set("text", ProgressText(category.Items[i], *localization));
        // Cell 3 gets gold, and cells 4 and up are clamped to the last entry.
        cells[i].Set("color", CellColors[std::min(i, CellColors.size() - 1)]);
    }
}

void CollectionImageController::InitializeController() {
    // Set before the subscription below, whose handler fills the list that relies on it.
    recycler->UpdateItemView = [](const auto& row) { row.View.Show(row.Model); };
    currentMenuStateStream
        ->Where([](const menus::MenuState& state) { return state.IsOpening(menus::MenuType::CollectionMenu); })
        .Subscribe([this] { RefreshCollectionVisualState(); })
        .AddTo(Disposable);
    exit.OnBack()
        .Subscribe([this] {
            Emit(menus::WantToDisplayMenu{menus::MenuType::SplashMenu,
                                          levels::DefaultConfigKeys::AdInterstitialCollectionToSplashEnabled});
        })
        .AddTo(Disposable);
}

void CollectionImageController::RefreshCollectionVisualState() {
    // A copy, because closed categories are erased from it and the rest is moved into the
    // recycler.
    std::vector<CollectionCategoryInfo> rows = collectionService->GetCollection().Categories;
    std::erase_if(rows, [](const CollectionCategoryInfo& category) { return !category.IsOpen(); });
    recycler->RepopulateList(std::move(rows));
}

}  // namespace tessary::meta
