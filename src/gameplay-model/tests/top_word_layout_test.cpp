/*
 * Checks how words are arranged in rows inside a given area, with expected values worked out by
 * hand. A word is given as its width relative to its height, and spacings are measured in row
 * heights too, so the positions scale with the height that the layout settles on.
 */
#include "gameplay-model/layout/top_word_layout.h"

#include <gtest/gtest.h>

namespace tessary::gameplay_model {
namespace {

TEST(TopWordLayoutTest, RowsAreAsTallAsTheWordsAllow) {
    const TopWordLayout layout{.xSpacing = 0.5, .ySpacing = 0.25};
    // Two of these words share a row of 200 only from a row height of 200 / 8.5 down.
    const std::vector<WordSlot> slots = layout.Arrange(std::vector(6, 4.0), {200, 100});

    EXPECT_NEAR(slots[0].Height, 200 / 8.5, 0.1);
    EXPECT_DOUBLE_EQ(slots[1].Left, 4.5 * slots[0].Height);
    // The sixth word is in the third row, below two rows of height 1 and two gaps of 0.25.
    EXPECT_DOUBLE_EQ(slots[5].Top, 2.5 * slots[0].Height);

    EXPECT_NEAR(layout.Arrange({1}, {200, 100})[0].Height, 50, 0.5);
    // So many words cannot fit in the area, yet the height stops at 12.5 and shrinks no further.
    EXPECT_DOUBLE_EQ(layout.Arrange(std::vector(99, 4.0), {200, 100})[0].Height, 12.5);
    EXPECT_TRUE(layout.Arrange({}, {200, 100}).empty());
}

TEST(TopWordLayoutTest, EachRowIsCentredByItself) {
    const TopWordLayout layout{.childAlignment = ChildAlignment::MiddleCenter};
    const std::vector<WordSlot> slots = layout.Arrange({5, 3}, {100, 60});

    for (const WordSlot& slot : slots) EXPECT_NEAR(slot.Left + slot.Width / 2, 50, 1e-9);
    EXPECT_NEAR(slots[0].Top, 60 - slots[1].Top - slots[1].Height, 1e-9);
}

TEST(TopWordLayoutTest, RowsCanBeOrderedByLength) {
    const auto rowsOf = [](OderedBy order) {
        std::vector<long> rows;
        // Slots come back in the order of the input, so the rounded quotient tells which row each
        // word got: ascending puts the 5 last, in row 2.
        for (const WordSlot& slot : TopWordLayout{.order = order}.Arrange({5, 3, 4}, {110, 60}))
            rows.push_back(std::lround(slot.Top / slot.Height));
        return rows;
    };
    EXPECT_EQ(rowsOf(OderedBy::UnTouched), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(rowsOf(OderedBy::Ascending), (std::vector<long>{2, 0, 1}));
    EXPECT_EQ(rowsOf(OderedBy::Descending), (std::vector<long>{0, 2, 1}));
}

}  // namespace
}  // namespace tessary::gameplay_model
