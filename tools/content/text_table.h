#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"

namespace tessary::content {

// Gathers the subsystems' CSV files into the game's localization table.
class TextTable {
public:
    void Add(const fs::path& file, std::string_view csv);

    // Every fault found so far, so that an author mends them in one go.
    const std::vector<std::string>& Errors() const { return errors; }
    std::string ToCsv() const;

private:
    struct Entry {
        std::string origin;
        std::vector<std::string> cells;
    };

    void AddRow(const fs::path& file, int line, std::vector<std::string> cells);

    std::map<std::string, Entry> entries;
    std::vector<std::string> errors;
};

}  // namespace tessary::content
