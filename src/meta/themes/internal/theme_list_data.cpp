/*
 * Sorts the themes by category and then level, so that one pass can cut them into rows.
 */
#include "meta/themes/internal/theme_list_data.h"

#include <algorithm>
#include <stdexcept>

namespace tessary::meta {

ThemeListData::ThemeListData(std::vector<ColorsAndBackGround> themes) {
    std::ranges::stable_sort(themes, {}, PlaceInMenu);
    for (ColorsAndBackGround& theme : themes) {
        // Sorted categories 1, 1, 2 give two rows, of two themes and one; no row is ever empty.
        if (rows.empty() || rows.back().Category != theme.ThemeCategory) rows.push_back({theme.ThemeCategory});
        rows.back().Themes.push_back(std::move(theme));
    }
}

const ThemeListData::Row& ThemeListData::GetRowItems(int rowIndex) const {
    if (rowIndex < 0 || rowIndex >= RowCount()) throw std::out_of_range("Row index out of range in Theme List Data");
    return rows[rowIndex];
}

}  // namespace tessary::meta
