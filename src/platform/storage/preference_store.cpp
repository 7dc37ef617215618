#include "platform/storage/preference_store.h"

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessary {
namespace {

struct Store {
    std::string path;
    Json values = Json::object();
    bool changed = false;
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

template <class T>
T Get(std::string_view key, T defaultValue, bool (Json::*hasType)() const noexcept) {
    const Json& values = Current().values;
    const auto found = values.find(std::string(key));
    return found != values.end() && ((*found).*hasType)() ? found->get<T>() : defaultValue;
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
    return Get(key, defaultValue, &Json::is_number_integer);
}

int64_t PreferenceStore::GetLong(std::string_view key, int64_t defaultValue) {
    return Get(key, defaultValue, &Json::is_number_integer);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue, &Json::is_number_float);
}

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) {
    return Get(key, defaultValue, &Json::is_boolean);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue), &Json::is_string);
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
        Json values = *json_tree::Parse(ReadFile(store.path));
        if (!values.is_object()) json_tree::Fail("Expected an object");
        store.values = std::move(values);
    } catch (const std::runtime_error& error) {
        // Set aside rather than overwritten: it holds the player's coins, which support may still recover.
        const std::string kept = store.path + ".damaged";
        std::rename(store.path.c_str(), kept.c_str());
        Log::Error("The preferences could not be read and were kept as \"" + kept + "\": " + error.what());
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
