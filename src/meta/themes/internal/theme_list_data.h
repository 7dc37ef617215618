#pragma once

#include <vector>

#include "meta/themes/themes.h"

namespace tessary::meta {

/// Sorts themes row by row, which is also the order in which stars unlock them.
inline std::pair<ThemeCategory, ThemeLevel> PlaceInMenu(const ColorsAndBackGround& theme) {
    return {theme.ThemeCategory, theme.ThemeLevel};
}

/// The themes as their menu lists them: a season to a row.
class ThemeListData {
public:
    struct Row {
        ThemeCategory Category;
        std::vector<ColorsAndBackGround> Themes{};
    };

    explicit ThemeListData(std::vector<ColorsAndBackGround> themes);

    int RowCount() const { return static_cast<int>(rows.size()); }
    const Row& GetRowItems(int rowIndex) const;

private:
    std::vector<Row> rows;
};

}  // namespace tessary::meta
