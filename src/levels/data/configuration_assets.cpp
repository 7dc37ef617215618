/*
 * Converts the level catalogue, the daily calendar and single level payloads between structs and
 * separated text. Parse checks the header first, then splits each line into its leading fields and
 * keeps the remainder as an undecoded payload, which Decode takes apart on demand. Writers and
 * readers share no schema: the order of fields in each pair must match by hand. Nothing is
 * escaped, so text fields must not contain the separators used around them.
 */
#include "levels/data/configuration_assets.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>
#include <zlib.h>

#include "platform/text/strings.h"

namespace tessary::levels {
namespace {

// Takes the fields of a text one by one.
class FieldReader {
public:
    FieldReader(std::string_view text, char separator) : rest(text), separator(separator) {}

    bool AtEnd() const { return rest.empty(); }
    std::string_view Rest() const { return rest; }

    // Without a further separator, find gives npos and the field is all that remains; the min then
    // keeps the removal within bounds. From "a,b" it takes "a" and leaves "b", then takes "b" and
    // leaves nothing. At the end it returns an empty field instead of failing. The views point
    // into the source text, which must outlive them.
    std::string_view Next() {
        const std::string_view field = rest.substr(0, rest.find(separator));
        rest.remove_prefix(std::min(field.size() + 1, rest.size()));
        return field;
    }
    std::string Text() { return std::string(Next()); }
    std::u16string Letters() { return ToUtf16(Next()); }

    int Int() {
        const std::string_view field = Next();
        int value = 0;
        const auto [end, error] = std::from_chars(field.begin(), field.end(), value);
        // Both checks are needed: the first catches empty, non-numeric and overflowing fields, the
        // second catches trailing characters, as in "12x".
        if (error != std::errc{} || end != field.end()) {
            throw std::runtime_error(fmt::format("\"{}\" is not a number", field));
        }
        return value;
    }

    std::vector<int> Ints() {
        std::vector<int> values;
        // An empty field gives an empty list, as the loop never starts.
        for (FieldReader list(Next(), ' '); !list.AtEnd();) values.push_back(list.Int());
        return values;
    }

private:
    std::string_view rest;
    char separator;
};

// CRC-32 as eight lowercase hex digits, zero-padded so that writer and reader compare equal text.
std::string Checksum(std::string_view records) {
    return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(records.data()), records.size()));
}

std::string WithHeader(const std::string& version, const std::string& records) {
    return fmt::format("{}\t{}\n{}", version, Checksum(records), records);
}

// Consumes the header and answers the version. The checksum vouches for the payloads that are decoded later.
std::string ReadHeader(FieldReader& lines) {
    FieldReader header(lines.Next(), '\t');
    std::string version = header.Text();
    // Rest is everything after the header line because that line has already been taken, so the
    // version itself is not covered.
    if (header.Next() != Checksum(lines.Rest())) throw std::runtime_error("the checksum does not match");
    return version;
}

}  // namespace

EncodedLevel EncodedLevel::Encode(const LevelConfigData& level) {
    std::vector<std::string> words;
    for (const auto& [word, start, step] : level.Words) {
        // A word at column 2, row 0 running right becomes "CAT,2,0,1,0".
        words.push_back(fmt::format("{},{},{},{},{}", ToUtf8(word), start.x, start.y, step.x, step.y));
    }
    return {fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", level.Batch, level.Index,
                        ToUtf8(level.LettersInLine), level.Theme, level.SubTheme, ToUtf8(level.RiddleWord),
                        ToUtf8(level.RiddleKeyboardLetters), fmt::join(words, " "), level.GridWidth, level.GridHeight,
                        fmt::join(level.GoldenWordIndexes, " "), fmt::join(level.HiddenWordIndexes, " "))};
}

LevelConfigData EncodedLevel::Decode() const {
    FieldReader fields(Text, '\t');
    LevelConfigData level;
    level.Batch = fields.Text();
    level.Index = fields.Int();
    level.LettersInLine = fields.Letters();
    level.Theme = fields.Text();
    level.SubTheme = fields.Text();
    level.RiddleWord = fields.Letters();
    level.RiddleKeyboardLetters = fields.Letters();
    for (FieldReader words(fields.Next(), ' '); !words.AtEnd();) {
        FieldReader word(words.Next(), ',');
        // Braces guarantee evaluation from left to right, which these successive reads rely on;
        // ordinary call arguments would not.
        level.Words.push_back({word.Letters(), {word.Int(), word.Int()}, {word.Int(), word.Int()}});
    }
    level.GridWidth = fields.Int();
    level.GridHeight = fields.Int();
    level.GoldenWordIndexes = fields.Ints();
    level.HiddenWordIndexes = fields.Ints();
    return level;
}

GameConfigurationAsset GameConfigurationAsset::Parse(std::string_view text) {
    FieldReader lines(text, '\n');
    GameConfigurationAsset asset{ReadHeader(lines)};
    while (!lines.AtEnd()) {
        FieldReader fields(lines.Next(), '\t');
        // Any tag other than "category" is read as a level.
        if (fields.Next() == "category") {
            asset.CategoryConfigurations.push_back({fields.Text(), fields.Text(), fields.Int()});
        } else {
            // The payload has tabs of its own, so it is taken whole with Rest after the four
            // fields before it.
            asset.LevelConfigurations.push_back(
                {fields.Text(), fields.Text(), fields.Int() != 0, fields.Int(), {std::string(fields.Rest())}});
        }
    }
    return asset;
}

std::string GameConfigurationAsset::Serialize() const {
    std::string records;
    for (const auto& [id, parentId, cost] : CategoryConfigurations) {
        records += fmt::format("category\t{}\t{}\t{}\n", id, parentId, cost);
    }
    for (const auto& [id, categoryId, requireAd, requiredLevels, payload] : LevelConfigurations) {
        // The `:d` writes the flag as 1 or 0, which Parse reads back as a number.
        records +=
            fmt::format("level\t{}\t{}\t{:d}\t{}\t{}\n", id, categoryId, requireAd, requiredLevels, payload.Text);
    }
    return WithHeader(Version, records);
}

DailyGameConfigurationAsset DailyGameConfigurationAsset::Parse(std::string_view text) {
    FieldReader lines(text, '\n');
    DailyGameConfigurationAsset asset{ReadHeader(lines)};
    while (!lines.AtEnd()) {
        FieldReader fields(lines.Next(), '\t');
        // Daily records carry no leading tag, so the first field is already the id.
        asset.LevelConfigurations.push_back({fields.Text(), fields.Text(), fields.Int(), {std::string(fields.Rest())}});
    }
    return asset;
}

std::string DailyGameConfigurationAsset::Serialize() const {
    std::string records;
    for (const auto& [id, date, dailyIndex, payload] : LevelConfigurations) {
        records += fmt::format("{}\t{}\t{}\t{}\n", id, date, dailyIndex, payload.Text);
    }
    return WithHeader(Version, records);
}

}  // namespace tessary::levels
