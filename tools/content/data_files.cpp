/*
 * Checks first and copies second: a JSON file that does not parse throws before the destination is
 * touched, so the earlier copy survives.
 */
#include "data_files.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tessary::content {
namespace {

void CheckJson(const fs::path& file) {
    const std::string text = ReadFile(file);
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, error.byte - 1), '\n') + 1;
        throw ContentError(file, static_cast<int>(line), error.what());
    }
}

}  // namespace

void CopyDataFiles(const fs::path& source, const fs::path& destination) {
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().extension() == ".json") CheckJson(entry.path());
    }
    // Clearing first keeps files that have left the source from lingering in the copy.
    fs::remove_all(destination);
    fs::create_directories(destination);
    fs::copy(source, destination, fs::copy_options::recursive);
}

}  // namespace tessary::content
