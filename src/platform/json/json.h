#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/text/date_time.h"

// A record names its stored keys once, for both directions:
//
//     struct Save {
//         int Level = 1;
//         std::vector<Word> Words;
//         void Fields(JsonFields& json) { json("level", Level)("words", Words); }
//     };
//     const std::string text = SerializeJson(save);
//     const auto again = DeserializeJson<Save>(text);
//
// Keys are written in that order. A missing key keeps the field's default and an unknown one is ignored. Enumerations
// are numbers, a char16_t is a one-letter string, dates are ISO 8601, an empty optional or pointer is null, and a map
// is an object. Null reads as an empty string or collection. Specialize JsonCodec for any other stored form.
namespace tessary {

/// Include <nlohmann/json.hpp> (in a .cpp only) to work on a tree directly.
using Json = nlohmann::ordered_json;

struct JsonException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A field whose shape is only known later: it holds the JSON text as it was found.
struct RawJson {
    std::string Text = "null";
    bool operator==(const RawJson&) const = default;
};

/// Has `static void Write(Json&, const T&)` and `static void Read(const Json&, T&)`.
template <class T>
struct JsonCodec;

/// The few tree operations that the codecs need, so that they compile without the JSON library's header.
namespace json_tree {

using Document = std::shared_ptr<Json>;
Document New();
Document Parse(std::string_view text);
std::string Dump(const Json& node, bool indented = false);

bool IsNull(const Json& node);
void MakeArray(Json& node);
void MakeObject(Json& node);
Json& Append(Json& array);
Json& Add(Json& object, std::string_view key);
size_t ArraySize(const Json& node);
const Json& At(const Json& array, size_t index);
size_t ObjectSize(const Json& node);
std::pair<const std::string&, const Json&> MemberAt(const Json& object, size_t index);
/// An exact match, else one that differs only by case, else null.
const Json* Find(const Json& object, std::string_view key);

void Write(Json& node, bool value);
void Write(Json& node, int64_t value);
void Write(Json& node, uint64_t value);
void Write(Json& node, float value);
void Write(Json& node, double value);
void Write(Json& node, char16_t value);
void Write(Json& node, const std::string& value);
void Write(Json& node, const std::u16string& value);
void Write(Json& node, DateTime value);
void Write(Json& node, TimeSpan value);
void Write(Json& node, const RawJson& value);
void Write(Json& node, const Json& value);

void Read(const Json& node, bool& value);
void Read(const Json& node, int64_t& value);
void Read(const Json& node, uint64_t& value);
void Read(const Json& node, float& value);
void Read(const Json& node, double& value);
void Read(const Json& node, char16_t& value);
void Read(const Json& node, std::string& value);
void Read(const Json& node, std::u16string& value);
void Read(const Json& node, DateTime& value);
void Read(const Json& node, TimeSpan& value);
void Read(const Json& node, RawJson& value);
void Read(const Json& node, Json& value);

int64_t ParseIntegerKey(const std::string& key);
[[noreturn]] void Fail(const std::string& message);

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);
template <class T>
concept Scalar = OneOf<T, bool, int64_t, uint64_t, float, double, char16_t, std::string, std::u16string, DateTime,
                       TimeSpan, RawJson, Json>;

}  // namespace json_tree

template <class T>
void WriteJson(Json& node, const T& value) {
    JsonCodec<T>::Write(node, value);
}

template <class T>
void ReadJson(const Json& node, T& value) {
    JsonCodec<T>::Read(node, value);
}

/// Handed to a record's `Fields`.
class JsonFields {
public:
    explicit JsonFields(Json& target) : target(&target) { json_tree::MakeObject(target); }
    explicit JsonFields(const Json& source) : source(&source) {}

    bool IsReading() const { return source != nullptr; }

    template <class T>
    JsonFields& operator()(std::string_view key, T& field) {
        if (!IsReading()) {
            WriteJson(json_tree::Add(*target, key), field);
        } else if (const Json* node = json_tree::Find(*source, key)) {
            ReadJson(*node, field);
        }
        return *this;
    }

    /// Reading fails when the key is missing or null.
    template <class T>
    JsonFields& Required(std::string_view key, T& field) {
        if (IsReading()) {
            const Json* node = json_tree::Find(*source, key);
            if (!node || json_tree::IsNull(*node)) json_tree::Fail("\"" + std::string(key) + "\" is missing");
        }
        return (*this)(key, field);
    }

    /// Leaves the key out, instead of writing null, when the optional is empty.
    template <class T>
    JsonFields& UnlessNull(std::string_view key, T& field) {
        return IsReading() || field ? (*this)(key, field) : *this;
    }

private:
    Json* target = nullptr;
    const Json* source = nullptr;
};

namespace json_tree {

template <class T>
concept Record = !Scalar<T> && requires(T& record, JsonFields& fields) { record.Fields(fields); };
template <class T>
concept Number = !Scalar<T> && (std::integral<T> || std::is_enum_v<T>);
template <class T>
concept Map = !Scalar<T> && !Record<T> && requires { typename T::mapped_type; };
template <class T>
concept List = !Scalar<T> && !Record<T> && !Map<T> &&
               requires(T& list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

}  // namespace json_tree

template <json_tree::Scalar T>
struct JsonCodec<T> {
    static void Write(Json& node, const T& value) { json_tree::Write(node, value); }
    static void Read(const Json& node, T& value) { json_tree::Read(node, value); }
};

template <json_tree::Number T>
struct JsonCodec<T> {
    static void Write(Json& node, T value) { json_tree::Write(node, static_cast<int64_t>(value)); }
    static void Read(const Json& node, T& value) {
        auto wide = static_cast<int64_t>(value);
        json_tree::Read(node, wide);
        value = static_cast<T>(wide);
        if (static_cast<int64_t>(value) != wide) json_tree::Fail(std::to_string(wide) + " is out of range");
    }
};

template <json_tree::Record T>
struct JsonCodec<T> {
    static void Write(Json& node, const T& record) {
        JsonFields fields(node);
        // Fields serves both directions, hence is not const; writing only looks at the record.
        const_cast<T&>(record).Fields(fields);
    }
    static void Read(const Json& node, T& record) {
        if (json_tree::IsNull(node)) return;
        JsonFields fields(node);
        record.Fields(fields);
    }
};

template <json_tree::List T>
struct JsonCodec<T> {
    static void Write(Json& node, const T& list) {
        json_tree::MakeArray(node);
        for (const auto& item : list) WriteJson<typename T::value_type>(json_tree::Append(node), item);
    }
    static void Read(const Json& node, T& list) {
        list.clear();
        for (size_t i = 0, count = json_tree::ArraySize(node); i < count; ++i) {
            typename T::value_type item{};
            ReadJson(json_tree::At(node, i), item);
            list.insert(list.end(), std::move(item));
        }
    }
};

/// Keys are strings, or integers and enumerations written in decimal.
template <json_tree::Map T>
struct JsonCodec<T> {
    using Key = typename T::key_type;

    static void Write(Json& node, const T& map) {
        json_tree::MakeObject(node);
        for (const auto& [key, value] : map) {
            if constexpr (std::same_as<Key, std::string>)
                WriteJson(json_tree::Add(node, key), value);
            else
                WriteJson(json_tree::Add(node, std::to_string(static_cast<int64_t>(key))), value);
        }
    }
    static void Read(const Json& node, T& map) {
        map.clear();
        for (size_t i = 0, count = json_tree::ObjectSize(node); i < count; ++i) {
            const auto [key, value] = json_tree::MemberAt(node, i);
            if constexpr (std::same_as<Key, std::string>)
                ReadJson(value, map[key]);
            else
                ReadJson(value, map[static_cast<Key>(json_tree::ParseIntegerKey(key))]);
        }
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(Json& node, const std::optional<T>& value) {
        if (value) WriteJson(node, *value);
    }
    static void Read(const Json& node, std::optional<T>& value) {
        value.reset();
        if (!json_tree::IsNull(node)) ReadJson(node, value.emplace(T{}));
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Write(Json& node, const std::shared_ptr<T>& value) {
        if (value) WriteJson(node, *value);
    }
    static void Read(const Json& node, std::shared_ptr<T>& value) {
        value.reset();
        if (json_tree::IsNull(node)) return;
        auto created = std::make_shared<std::remove_const_t<T>>();
        ReadJson(node, *created);
        value = std::move(created);
    }
};

template <class T>
std::string SerializeJson(const T& value) {
    const json_tree::Document document = json_tree::New();
    WriteJson(*document, value);
    return json_tree::Dump(*document);
}

/// Throws JsonException for malformed text, a value of the wrong type, or a record that is only "null".
template <class T>
T DeserializeJson(std::string_view text) {
    const json_tree::Document document = json_tree::Parse(text);
    if (json_tree::Record<T> && json_tree::IsNull(*document)) json_tree::Fail("The document is null");
    T value{};
    ReadJson(*document, value);
    return value;
}

}  // namespace tessary
