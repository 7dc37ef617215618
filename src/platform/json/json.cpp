/*
 * Parses, searches, fills and prints JSON trees, and converts between nodes and plain values for
 * the codecs. Write replaces the node it is given. Read tries the node's native type first and,
 * for several types, falls back to parsing a string; null leaves most targets as they were but
 * empties text. A value of the wrong kind ends in JsonException through Fail.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/text/format.h"

namespace tessary::json_tree {
namespace {

[[noreturn]] void FailExpecting(std::string_view expected, const Json& found) {
    Fail(Format("Expected {0} but found {1}", expected, found.type_name()));
}

/// Reads a value stored as a string; null keeps `value` as it is.
template <class T, class TryParse>
void ReadParsed(const Json& node, T& value, std::string_view expected, TryParse tryParse) {
    if (node.is_null()) return;
    // A node that is neither null nor a string counts as unparsed, so it fails with the same
    // message as bad text.
    const auto parsed = node.is_string() ? tryParse(node.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) FailExpecting(expected, node);
    value = *parsed;
}

bool IsWholeNumber(const Json& node) {
    // An unsigned value above the int64_t maximum is refused here, or the later conversion would
    // wrap it to a negative number.
    if (node.is_number_unsigned()) return std::in_range<int64_t>(node.get<uint64_t>());
    if (!node.is_number_float()) return node.is_number_integer();
    const auto value = node.get<double>();
    // The bound lies below 2^63, about 9.22e18, so converting to int64_t cannot overflow; NaN and
    // infinity fail it as well.
    return std::abs(value) < 9e18 && value == std::trunc(value);
}

}  // namespace

void Fail(const std::string& message) {
    throw JsonException(message);
}

Document New() {
    return std::make_shared<Json>();
}

Document Parse(std::string_view text) {
    try {
        return std::make_shared<Json>(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::exception& error) {
        // Callers then catch JsonException for malformed text, not the library's own type.
        Fail(error.what());
    }
}

std::string Dump(const Json& node, bool indented) {
    // An indent of -1 keeps everything on one line; invalid UTF-8 is replaced, where the library's
    // default would throw.
    return node.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool IsNull(const Json& node) {
    return node.is_null();
}
void MakeArray(Json& node) {
    node = Json::array();
}
void MakeObject(Json& node) {
    node = Json::object();
}
Json& Append(Json& array) {
    // The reference holds only until the next Append, which may move the elements.
    return array.emplace_back();
}
Json& Add(Json& object, std::string_view key) {
    // A new key goes last and may move the other members, so don't keep references from earlier
    // calls. An existing key gives its present node.
    return object[std::string(key)];
}
const Json& At(const Json& array, size_t index) {
    // Unchecked: the index must be below ArraySize.
    return array[index];
}

size_t ArraySize(const Json& node) {
    if (!node.is_array() && !node.is_null()) FailExpecting("an array", node);
    return node.size();
}

size_t ObjectSize(const Json& node) {
    if (!node.is_object() && !node.is_null()) FailExpecting("an object", node);
    return node.size();
}

std::pair<const std::string&, const Json&> MemberAt(const Json& object, size_t index) {
    // An ordered object keeps its members in a vector, hence the access by position. The index
    // must be below ObjectSize.
    const auto& [key, value] = object.get_ref<const Json::object_t&>().data()[index];
    return {key, value};
}

const Json* Find(const Json& object, std::string_view key) {
    // Null leaves here too; get_ref below would throw for it.
    if (ObjectSize(object) == 0) return nullptr;
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const Json* otherCase = nullptr;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return &value;
        // The search goes on after a near match: with "level" stored before "Level", asking for
        // "Level" still finds the second.
        if (!otherCase && std::ranges::equal(name, key, sameLetter)) otherCase = &value;
    }
    return otherCase;
}

int64_t ParseIntegerKey(const std::string& key) {
    const std::optional<int64_t> number = TryParseLong(key);
    if (!number) Fail(Format("The key \"{0}\" is not a number", key));
    return *number;
}

void Write(Json& node, bool value) {
    node = value;
}
void Write(Json& node, int64_t value) {
    node = value;
}
void Write(Json& node, uint64_t value) {
    node = value;
}
// Through its shortest text, or 0.1f would be stored as 0.10000000149011612.
void Write(Json& node, float value) {
    node = TryParseDouble(Format("{0}", value)).value_or(0);
}
void Write(Json& node, double value) {
    node = value;
}
void Write(Json& node, char16_t value) {
    node = ToUtf8(value);
}
void Write(Json& node, const std::string& value) {
    node = value;
}
void Write(Json& node, const std::u16string& value) {
    node = ToUtf8(value);
}
void Write(Json& node, DateTime value) {
    node = value.ToString("o");
}
void Write(Json& node, TimeSpan value) {
    node = value.ToString();
}
void Write(Json& node, const RawJson& value) {
    // Parsed first, so that the text becomes a subtree and not a quoted string; malformed text
    // throws.
    node = *Parse(value.Text);
}
void Write(Json& node, const Json& value) {
    node = value;
}

void Read(const Json& node, bool& value) {
    // Any number but 0 reads as true, while a string fails, even "true".
    if (node.is_boolean())
        value = node.get<bool>();
    else if (node.is_number())
        value = node.get<double>() != 0;
    else if (!node.is_null())
        FailExpecting("true or false", node);
}

void Read(const Json& node, int64_t& value) {
    // 2.0 reads as 2, but 2.5 goes on to ReadParsed and fails there, being no string.
    if (IsWholeNumber(node))
        value = node.get<int64_t>();
    else
        ReadParsed(node, value, "an integer", TryParseLong);
}

void Read(const Json& node, uint64_t& value) {
    // The parser stores integers without a minus sign as unsigned, so 5 passes and -5 fails.
    if (node.is_number_unsigned())
        value = node.get<uint64_t>();
    else if (!node.is_null())
        FailExpecting("an unsigned integer", node);
}

void Read(const Json& node, double& value) {
    if (node.is_number())
        value = node.get<double>();
    else
        ReadParsed(node, value, "a number", TryParseDouble);
}

void Read(const Json& node, float& value) {
    // Starts from the present value, so that null leaves the field unchanged.
    double wide = value;
    Read(node, wide);
    value = static_cast<float>(wide);
}

void Read(const Json& node, char16_t& value) {
    // Counts UTF-16 units: an emoji outside the basic plane takes two and is refused.
    ReadParsed(node, value, "one letter", [](std::string_view text) -> std::optional<char16_t> {
        const std::u16string letters = ToUtf16(text);
        return letters.size() == 1 ? std::optional(letters[0]) : std::nullopt;
    });
}

void Read(const Json& node, std::string& value) {
    if (node.is_structured()) FailExpecting("a string", node);
    // Numbers and booleans become their JSON text, so 5 reads as "5".
    value = node.is_null() ? "" : node.is_string() ? node.get<std::string>() : node.dump();
}

void Read(const Json& node, std::u16string& value) {
    std::string text;
    Read(node, text);
    value = ToUtf16(text);
}

void Read(const Json& node, DateTime& value) {
    ReadParsed(node, value, "a date", DateTime::TryParse);
}
void Read(const Json& node, TimeSpan& value) {
    ReadParsed(node, value, "a duration", TimeSpan::TryParse);
}
void Read(const Json& node, RawJson& value) {
    // Printed anew from the tree, so the spacing is compact, and null gives the text "null".
    value.Text = Dump(node);
}
void Read(const Json& node, Json& value) {
    value = node;
}

}  // namespace tessary::json_tree
