/*
 * Turns CSV text into rows of cells, and a row back into a line. Reading works on one view of the
 * text still to come: the helpers cut pieces off its front through Take, so each goes on where the
 * last one stopped.
 */
#include "platform/text/csv.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/strings.h"

namespace tessary {
namespace {

// A count past the end, npos included, takes all that is left. Callers rely on this when a search
// finds nothing.
std::string_view Take(std::string_view& text, size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeQuoted(std::string_view& text) {
    std::string field;
    // Each round reads up to a quote and drops it. A second quote right behind it is an escaped
    // one, which the loop's step adds: a""b gives a"b.
    for (Take(text, 1);; field += Take(text, 1)) {
        field += Take(text, text.find('"'));
        if (Take(text, 1).empty()) throw std::runtime_error("A quoted CSV field is never closed");
        if (!text.starts_with('"')) return field;
    }
}

std::string TakeField(std::string_view& text) {
    Take(text, text.find_first_not_of(" \t"));
    std::string field = text.starts_with('"') ? TakeQuoted(text) : "";
    // Trimming also removes the carriage return of a Windows line ending.
    return field.append(Trim(Take(text, text.find_first_of(",\n"))));
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) Take(text, byteOrderMark.size());

    std::vector<CsvRow> rows;
    while (!text.empty()) {
        // Checked only where a row starts, so quoted cells may contain blank lines and lines with
        // #.
        const std::string_view line = text.substr(0, text.find('\n'));
        if (line.starts_with('#') || Trim(line).empty()) {
            Take(text, line.size() + 1);
            continue;
        }
        CsvRow& row = rows.emplace_back();
        do {
            // The loop then takes the comma or line break, so a comma at the very end still yields
            // an empty last cell.
            row.push_back(TakeField(text));
        } while (Take(text, 1) == ",");
    }
    return rows;
}

std::string FormatCsvRow(const CsvRow& row) {
    CsvRow cells = row;
    for (std::string& cell : cells) {
        // Outer spaces need quotes because TakeField would trim them, and # because it could turn
        // the line into a comment.
        if (cell.find_first_of(",\"\r\n#") != std::string::npos || Trim(cell) != cell) {
            cell = '"' + Replace(cell, "\"", "\"\"") + '"';
        }
    }
    return Join(",", cells) + "\n";
}

}  // namespace tessary
