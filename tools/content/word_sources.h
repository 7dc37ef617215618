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

    static WordSources Read(const fs::path& folder, const Language& language);

    std::vector<std::u16string> OwnWords() const;
};

}  // namespace tessary::content
