/*
 * Merges CSV files into one table, sorted by key. Add checks a file's header and passes each row
 * to AddRow, which checks and stores it. Faults are collected as text instead of thrown, so that
 * one bad file does not hide those in the next. Rows with missing texts are stored too and ToCsv
 * does not look at the faults, so a caller has to read Errors before using the table.
 */
#include "text_table.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "language.h"
#include "platform/text/csv.h"
#include "platform/text/strings.h"

namespace tessary::content {
namespace {

// The first line after `previous` that starts with the key.
int LineOfKey(const std::vector<std::string>& lines, const std::string& key, int previous) {
    // `previous` counts from 1 and the vector from 0, so this starts on the line after it.
    // Continuation lines of a quoted cell are passed over unless they start with the key.
    const auto line = std::find_if(lines.begin() + previous, lines.end(), [&](std::string_view text) {
        return Trim(text).starts_with(key) || text.starts_with('"' + key);
    });
    return line == lines.end() ? previous : static_cast<int>(line - lines.begin()) + 1;
}

// Fixes the layout that AddRow relies on: the text for Languages[i] is in cell i + 1.
std::vector<std::string> Header() {
    std::vector<std::string> header{"Key"};
    for (const Language& language : Languages) header.emplace_back(language.Code);
    return header;
}

// The argument numbers that a text uses; how each is formatted ("{1:00}") may differ between languages.
std::set<std::string> Placeholders(std::string_view text) {
    // A set, so order and repeats do not matter: "{1:00} {0}" and "{0}{1}{0}" both give 0 and 1.
    std::set<std::string> placeholders;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::string_view inside = text.substr(open + 1);
        // A doubled brace is a literal one. Stepping onto the second keeps it from being taken for
        // the start of an argument.
        if (inside.starts_with('{')) {
            ++open;
        } else {
            placeholders.emplace(inside.substr(0, inside.find_first_of(":,}")));
        }
    }
    return placeholders;
}

}  // namespace

void TextTable::Add(const fs::path& file, std::string_view csv) {
    try {
        const std::vector<CsvRow> rows = ParseCsv(csv);
        if (rows.empty() || rows.front() != Header())
            throw std::runtime_error("the header must be " + Join(",", Header()));

        const std::vector<std::string> lines = Split(csv, '\n');
        int line = LineOfKey(lines, "Key", 0);
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            // Parsed rows carry no line numbers, so they are found again in the text. Starting
            // from the last one found keeps the search moving forward.
            line = LineOfKey(lines, row->front(), line);
            AddRow(file, line, *row);
        }
    } catch (const std::runtime_error& error) {
        // The exception is built for its message alone, to give this fault the same form as those
        // of the rows.
        errors.emplace_back(ContentError(file, 1, error.what()).what());
    }
}

void TextTable::AddRow(const fs::path& file, int line, std::vector<std::string> cells) {
    const std::string key = cells.front();
    const auto report = [&](const std::string& fault) {
        errors.emplace_back(ContentError(file, line, fmt::format("\"{}\" {}", key, fault)).what());
    };
    if (key.empty()) return report("is not a key");
    if (cells.size() > Languages.size() + 1) return report("has too many cells; quote the texts that hold a comma");
    // Fills a short row with empty cells, so that the loop stays in range and names each language
    // without a text.
    cells.resize(Languages.size() + 1);

    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (cells[i + 1].empty()) {
            // An empty cell is reported once, without a second complaint about its placeholders.
            report(fmt::format("has no text in {}", Languages[i].Code));
        } else if (Placeholders(cells[i + 1]) != Placeholders(cells[1])) {
            report(fmt::format("has other placeholders in {} than in {}", Languages[i].Code, Languages[0].Code));
        }
    }
    // The first definition wins and its origin goes into the message about the second. `key` is a
    // copy because the cells are moved away here.
    const auto [entry, isNew] = entries.try_emplace(key, fmt::format("{}:{}", file.string(), line), std::move(cells));
    if (!isNew) report("is already defined at " + entry->second.origin);
}

std::string TextTable::ToCsv() const {
    std::string csv = FormatCsvRow(Header());
    for (const auto& [key, entry] : entries) csv += FormatCsvRow(entry.cells);
    return csv;
}

}  // namespace tessary::content
