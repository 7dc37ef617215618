#include "platform/storage/preference_store.h"

#include <atomic>
#include <concepts>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessary {
namespace {

struct Store {
    std::string path;
    Json values = Json::object();
    bool changed = false;
    /// The file as it was read, until a value in it proves to be of the wrong type and it is kept aside.
    std::string loaded;
};

Store& Current() {
    static Store store;
    return store;
}

/// Set by the writer when a save did not hold, so that the next Save writes again.
std::atomic<bool>& Unsaved() {
    static std::atomic<bool> unsaved = false;
    return unsaved;
}

void Set(std::string_view key, Json value) {
    Json& slot = Current().values[std::string(key)];
    if (slot == value && slot.is_number_float() == value.is_number_float()) return;
    slot = std::move(value);
    Current().changed = true;
}

/// As the setters write it: a positive number is read as unsigned, and may be beyond a long.
bool IsInteger(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int64_t>(value.get<uint64_t>());
    return value.is_number_integer();
}

std::string KindOf(const Json& value) {
    if (value.is_number_float()) return "a fractional number";
    if (value.is_number()) return IsInteger(value) ? "an integer" : "an integer beyond 64 bits";
    const std::string type = value.type_name();
    return (std::string_view("aeiou").contains(type.front()) ? "an " : "a ") + type;
}

/// Text where a number was written, or the reverse, is not what this store wrote: the file is damaged. The value
/// reads as the default, which its feature may write over it, so the file is first kept as it was read. Numbers and
/// booleans read as one another give the default as before, since some keys are written as both.
void KeepDamaged(std::string_view key, const Json& value, std::string_view expected) {
    Store& store = Current();
    const std::string reason =
        "\"" + std::string(key) + "\" holds " + KindOf(value) + " where " + std::string(expected) + " was expected";
    const std::string name = store.path.empty() ? "The preferences" : "The preferences \"" + store.path + "\"";
    if (store.loaded.empty()) return Log::Error(name + " are damaged: " + reason);
    ReplaceFileSoon(store.path + ".damaged", std::exchange(store.loaded, {}));
    Log::Error(name + " are damaged and were kept as \"" + store.path + ".damaged\": " + reason);
}

template <class T>
T Get(std::string_view key, T defaultValue, std::string_view expected, bool (Json::*hasType)() const noexcept) {
    const Json& values = Current().values;
    const auto found = values.find(std::string(key));
    if (found == values.end() || found->is_null()) return defaultValue;
    if (((*found).*hasType)()) return found->get<T>();
    if (found->is_string() != std::same_as<T, std::string>) KeepDamaged(key, *found, expected);
    return defaultValue;
}

/// Only what the setters write; null is what a float that is not a number becomes.
bool IsStorable(const Json& value) {
    return value.is_null() || value.is_boolean() || value.is_string() || value.is_number_float() || IsInteger(value);
}

}  // namespace

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetLong(std::string_view key, int64_t value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetBool(std::string_view key, bool value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue, "an integer", &Json::is_number_integer);
}

int64_t PreferenceStore::GetLong(std::string_view key, int64_t defaultValue) {
    return Get(key, defaultValue, "an integer", &Json::is_number_integer);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue, "a fractional number", &Json::is_number_float);
}

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) {
    return Get(key, defaultValue, "true or false", &Json::is_boolean);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue), "a string", &Json::is_string);
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Current().values.contains(std::string(key));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (Current().values.erase(std::string(key)) != 0) Current().changed = true;
}

void PreferenceStore::DeleteAll() {
    Current().values.clear();
    Current().changed = true;
}

void PreferenceStore::Save() {
    Store& store = Current();
    if (Unsaved().exchange(false)) store.changed = true;
    if (!store.changed || store.path.empty()) return;
    ReplaceFileSoon(store.path, json_tree::Dump(store.values, /*indented=*/true), [] { Unsaved() = true; });
    store.changed = false;
}

void PreferenceStore::Open(std::string path) {
    Store& store = Current() = Store{.path = std::move(path)};
    if (!FileExists(store.path)) return;
    try {
        std::string text = ReadFile(store.path);
        Json values = *json_tree::Parse(text);
        if (!values.is_object()) json_tree::Fail("Expected an object");
        for (const auto& [key, value] : values.items()) {
            if (!IsStorable(value)) json_tree::Fail("\"" + Shortened(key) + "\" holds " + KindOf(value));
        }
        store.values = std::move(values);
        store.loaded = std::move(text);
    } catch (const std::runtime_error& error) {
        // Set aside rather than overwritten: it holds the player's coins, which support may still recover.
        Log::Error(KeepDamagedFile(store.path, error.what()));
    }
}

void PreferenceStore::Close() {
    Save();
    FinishWrites();
    Unsaved() = false;
    Current() = Store{};
}

namespace PrefsHelper {

void SetAndSaveInt(std::string_view key, int value) {
    SetAndSaveLong(key, value);
}

void SetAndSaveLong(std::string_view key, int64_t value) {
    PreferenceStore::SetLong(key, value);
    PreferenceStore::Save();
}

void SetAndSaveFloat(std::string_view key, float value) {
    PreferenceStore::SetFloat(key, value);
    PreferenceStore::Save();
}

void SetAndSaveBool(std::string_view key, bool value) {
    PreferenceStore::SetBool(key, value);
    PreferenceStore::Save();
}

void SetAndSaveString(std::string_view key, std::string_view value) {
    PreferenceStore::SetString(key, value);
    PreferenceStore::Save();
}

void DeleteAndSave(std::string_view key) {
    PreferenceStore::DeleteKey(key);
    PreferenceStore::Save();
}

}  // namespace PrefsHelper
}  // namespace tessary
