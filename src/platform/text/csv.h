#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary {

using CsvRow = std::vector<std::string>;

/// Fields are separated by commas. Quoted fields may hold commas, line breaks and doubled quotes; unquoted ones are
/// trimmed. Blank lines and lines that start with "#" are skipped. Throws std::runtime_error for an unclosed quote.
std::vector<CsvRow> ParseCsv(std::string_view text);

/// One line, with its line feed, that ParseCsv reads back as `row`.
std::string FormatCsvRow(const CsvRow& row);

}  // namespace tessary
