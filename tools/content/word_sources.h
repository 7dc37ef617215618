#pragma once

#include <string>
#include <vector>

#include "files.h"
#include "language.h"

namespace tessary::content {

struct Theme {
    std::string Group;
    std::string Title;
    std::vector<std::u16string> Words;
};

// What the authors wrote for one language, folded to grid letters.
struct WordSources {
    fs::path Folder;
    std::string Text;  // the three files as written, for cache keys
    std::vector<Theme> Themes;
    std::vector<std::u16string> Riddles;
    std::vector<std::u16string> Offensive;
    // Ordinary words that hold an offensive one where a native would not read it, such as CALCUL.
    std::vector<std::u16string> Harmless;

    static WordSources Read(const fs::path& folder, const Language& language);

    std::vector<std::u16string> OwnWords() const;
    // The offensive words that keep this word out of grids and Riddles; none when it is harmless.
    std::vector<std::u16string> OffensiveIn(const std::u16string& word) const;
    bool IsHarmless(const std::u16string& word) const;
    // For each offensive word, the theme and Riddle words that it keeps out and those that harmless.txt lets in.
    std::string CostReport(std::string_view language) const;
};

// In either reading direction, since both are traced.
bool Hides(const std::u16string& word, const std::u16string& part);

}  // namespace tessary::content
