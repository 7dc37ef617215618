/*
 * Runs one step of the content build per call: it reads sources from the content folder and writes
 * finished assets to the assets folder. The first argument picks the step, and Build passes it on
 * to the function that does the work. Those functions report faults by throwing, and main turns an
 * exception into a message and a failing exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <ranges>

#include <fmt/core.h>

#include "build_cache.h"
#include "data_files.h"
#include "dictionary_builder.h"
#include "framework/device/device_list.h"
#include "gameplay-model/dictionary/bitwise_save.h"
#include "level_builder.h"
#include "platform/text/csv.h"
#include "text_table.h"

namespace tessary::content {
namespace {

// The last entry stands for any code in Languages, not for en_US alone.
constexpr const char* usage = R"(usage: letterfield-content STEP CONTENT-FOLDER ASSETS-FOLDER
  texts    the localization table, from texts/*.csv
  data     the files under data/
  devices  the device list, from devices/device-list.csv
  en_US    the dictionary, levels and daily puzzles of that language, from words/en_US/
)";

void BuildWords(const std::string& code, const fs::path& content, const fs::path& assets) {
    using namespace levels::ConfigurationAssetPaths;
    const Language& language = FindLanguage(code);
    const WordSources sources = WordSources::Read(content / "words" / code, language);
    fmt::print("{}", sources.CostReport(code));

    // The language code is also the seed of the levels and the daily puzzles, so a changed code
    // would deal other grids from the same words.
    WriteFile(assets / GameConfigurationAssetPath(code),
              Cached("levels-" + code, {sources.Text}, [&] { return BuildCatalogue(sources, code).Serialize(); }));
    WriteFile(assets / DailyGameConfigurationAssetPath(code),
              Cached("daily-" + code, {sources.Text}, [&] { return BuildCalendar(sources, code).Serialize(); }));
    WriteFile(assets / gameplay_model::DictionaryAssetPath(code), BuildDictionaryAsset(language, sources));
}

void BuildTexts(const fs::path& content, const fs::path& assets) {
    std::vector<fs::path> files(fs::directory_iterator(content / "texts"), fs::directory_iterator{});
    // A directory is listed in no fixed order; sorting makes the table take its files in the same
    // order on every machine.
    std::ranges::sort(files);
    TextTable table;
    for (const fs::path& file : files) {
        if (file.extension() == ".csv") table.Add(file, ReadFile(file));
    }
    // Prints every fault before giving up, so that an author can mend them in one go. The throw
    // comes before WriteFile, which leaves the previous table in place.
    for (const std::string& error : table.Errors()) fmt::print(stderr, "{}\n", error);
    if (!table.Errors().empty()) throw std::runtime_error("the localization table was not built");
    WriteFile(assets / "localization.csv", table.ToCsv());
}

void BuildDeviceList(const fs::path& content, const fs::path& assets) {
    const std::map<std::string, uint8_t> categories{{"NoBanner", 0}, {"Other", 1}, {"Excluded", 9}};
    const std::vector<CsvRow> rows = ParseCsv(ReadFile(content / "devices" / "device-list.csv"));
    std::string list;
    // The first row holds the column titles.
    for (const CsvRow& row : rows | std::views::drop(1)) {
        // The size is tested first, since a row with a single field has no row[1] to look up.
        if (row.size() != 2 || !categories.contains(row[1])) {
            throw std::runtime_error("device-list.csv: \"" + row[0] + "\" needs NoBanner, Other or Excluded");
        }
        list += framework::DeviceList::Record(row[0], categories.at(row[1]));
    }
    // Written only once all rows have passed, so a bad row leaves the previous list as it was.
    WriteFile(assets / framework::DeviceList::FileName, list);
}

void Build(const std::string& step, const fs::path& content, const fs::path& assets) {
    if (step == "texts") return BuildTexts(content, assets);
    if (step == "data") return CopyDataFiles(content / "data", assets / "data");
    if (step == "devices") return BuildDeviceList(content, assets);
    // Anything else is taken for a language code, so a mistyped step such as "text" ends with
    // "unknown language text", before anything is written.
    BuildWords(step, content, assets);
}

}  // namespace
}  // namespace tessary::content

int main(int argc, char** argv) {
    // The program's own name counts as one of the four.
    if (argc != 4) {
        fmt::print(stderr, "{}", tessary::content::usage);
        return EXIT_FAILURE;
    }
    try {
        tessary::content::Build(argv[1], argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Printed without a prefix, so that the file and line of a ContentError stay at the start
        // of the line.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
