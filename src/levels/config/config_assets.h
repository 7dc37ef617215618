/*
 * Declares a keyed store of settings with one interface and three forms: a plain asset that holds
 * values, a switch that forwards to the asset of one bundle id, and a union that tries several in
 * turn. The base class implements the getters and setters once, on top of OwnerOf, so a new form
 * has to supply only key lookup, resetting and trimming. Wrappers can be nested, because OwnerOf
 * recurses until it reaches a plain asset.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tessary {
// A reference is all that is needed here, so the full definition is left to the source file.
class Container;
}

namespace tessary::levels {

/// The base of whatever a configuration asset refers to.
struct ConfigObject {
    // Makes the type polymorphic, which the dynamic_cast in GetObject depends on.
    virtual ~ConfigObject() = default;
};

enum class ValueTypeEnum { stringValue = 0, intValue = 1, floatValue = 2, boolValue = 3, objectValue = 4 };

// An ordinary struct in which all fields exist side by side. Getters read their own field without
// checking valueType, so GetInt on an entry that holds only text gives 0.
struct ValueUnion {
    std::string stringValue{};
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::shared_ptr<ConfigObject> objectValue{};
    // A value built without a tag counts as a string; the JSON reader relies on this for text.
    ValueTypeEnum valueType = ValueTypeEnum::stringValue;

    /// A copy with the other fields emptied.
    ValueUnion Only(ValueTypeEnum type) const;
};

struct KeyValueValueUnion {
    std::string key;
    ValueUnion value;
};

class CommonConfigAsset;

/// Static settings that ship with the app. Getters throw std::out_of_range for an unknown key.
class AbstractConfigAsset {
public:
    virtual ~AbstractConfigAsset() = default;

    // Looks at current values, so it also finds keys that a setter added.
    virtual bool HasKey(const std::string& key) const = 0;

    /// "{other}" in the text stands for the string of that key. Throws std::runtime_error on a cycle.
    std::string GetString(const std::string& key);
    int GetInt(const std::string& key) { return Entry(key).intValue; }
    float GetFloat(const std::string& key) { return Entry(key).floatValue; }
    bool GetBoolean(const std::string& key) { return Entry(key).boolValue; }

    /// Throws std::bad_cast for an object of another type.
    template <class T = ConfigObject>
    std::shared_ptr<T> GetObject(const std::string& key) {
        const auto& object = Entry(key).objectValue;
        // Shares ownership with the stored object while pointing at it as T. The cast is made on a
        // reference so that a mismatch throws; a missing object gives null without a cast.
        return object ? std::shared_ptr<T>(object, &dynamic_cast<T&>(*object)) : nullptr;
    }

    // The setters fill in one field and leave the rest at their defaults, so the new entry carries
    // nothing over from the old.
    void SetString(const std::string& key, std::string value) { Set(key, {.stringValue = std::move(value)}); }
    void SetInt(const std::string& key, int value) { Set(key, {.intValue = value}); }
    void SetFloat(const std::string& key, float value) { Set(key, {.floatValue = value}); }
    void SetBool(const std::string& key, bool value) { Set(key, {.boolValue = value}); }
    void SetObject(const std::string& key, std::shared_ptr<ConfigObject> value) {
        Set(key, {.objectValue = std::move(value)});
    }

    void ResetString(const std::string& key) { Reset(key, ValueTypeEnum::stringValue); }
    void ResetInt(const std::string& key) { Reset(key, ValueTypeEnum::intValue); }
    void ResetFloat(const std::string& key) { Reset(key, ValueTypeEnum::floatValue); }
    void ResetBool(const std::string& key) { Reset(key, ValueTypeEnum::boolValue); }
    void ResetObject(const std::string& key) { Reset(key, ValueTypeEnum::objectValue); }
    // Brings back the authored field of the given type and empties the others, whatever type the
    // entry has now.
    virtual void Reset(const std::string& key, ValueTypeEnum type) = 0;
    virtual void ResetAll() = 0;
    // Drops authored data that is not in use; what is dropped cannot be restored by a later reset.
    virtual void ClearUnused() = 0;

    /// The plain asset that answers for this key.
    virtual CommonConfigAsset& OwnerOf(const std::string& key) = 0;

private:
    const ValueUnion& Entry(const std::string& key);
    void Set(const std::string& key, ValueUnion value);
};

// Keeps two copies of its settings: the authored list, which resets read, and the live map, which
// getters and setters use.
class CommonConfigAsset final : public AbstractConfigAsset {
public:
    explicit CommonConfigAsset(std::vector<KeyValueValueUnion> unionParameters);
    /// From a JSON object of strings, numbers and booleans.
    static std::shared_ptr<CommonConfigAsset> FromJson(std::string_view text);

    bool HasKey(const std::string& key) const override { return unionDico.contains(key); }
    void Reset(const std::string& key, ValueTypeEnum type) override;
    void ResetAll() override;
    void ClearUnused() override;
    // Answers even for an unknown key. Reads then throw in Find, whereas writes create the entry.
    CommonConfigAsset& OwnerOf(const std::string&) override { return *this; }

private:
    // The base class reaches Find, Expand and the live map directly once OwnerOf has named the
    // asset.
    friend class AbstractConfigAsset;
    const ValueUnion& Find(const std::string& key) const;
    std::string Expand(const std::string& key, std::vector<std::string> expanding) const;

    // Changed after construction by ClearUnused alone.
    std::vector<KeyValueValueUnion> unionParameters;
    std::map<std::string, ValueUnion> unionDico;
};

// If two entries share a bundle id, the first one is used.
struct BundleIdToAbstractConfig {
    std::string bundleID;
    std::shared_ptr<AbstractConfigAsset> config;
};

/// Stands for the sub-asset of the current bundle id.
class SwitchBetweenConfigAsset final : public AbstractConfigAsset {
public:
    SwitchBetweenConfigAsset(std::string currentBundleId, std::vector<BundleIdToAbstractConfig> subconfigs)
        : CurrentbundleId(std::move(currentBundleId)), Subconfigs(std::move(subconfigs)) {}

    void SetBoolToTrue(const std::string& key) { SetBool(key, true); }
    void SetBoolToFalse(const std::string& key) { SetBool(key, false); }

    // Throws std::out_of_range instead of answering false when no entry matches the current bundle
    // id.
    bool HasKey(const std::string& key) const override { return Current().HasKey(key); }
    void Reset(const std::string& key, ValueTypeEnum type) override { Current().Reset(key, type); }
    void ResetAll() override { Current().ResetAll(); }
    void ClearUnused() override;
    CommonConfigAsset& OwnerOf(const std::string& key) override { return Current().OwnerOf(key); }

    // May be changed at any time, but it must match an entry of Subconfigs before the next lookup.
    std::string CurrentbundleId;
    std::vector<BundleIdToAbstractConfig> Subconfigs;

private:
    // Const for the sake of HasKey, yet it hands out a modifiable asset, since constness does not
    // pass through the shared pointer.
    AbstractConfigAsset& Current() const;
};

/// Searches its sub-assets in order.
class UnionConfigAsset final : public AbstractConfigAsset {
public:
    explicit UnionConfigAsset(std::vector<std::shared_ptr<AbstractConfigAsset>> subconfigs)
        : subconfigs(std::move(subconfigs)) {}

    bool HasKey(const std::string& key) const override;
    void Reset(const std::string& key, ValueTypeEnum type) override;
    void ResetAll() override;
    void ClearUnused() override;
    CommonConfigAsset& OwnerOf(const std::string& key) override;

private:
    // The order is the priority: the first asset that has a key serves both its reads and its
    // writes. Entries must not be null, as they are used without a check.
    std::vector<std::shared_ptr<AbstractConfigAsset>> subconfigs;
};

/// Binds `AbstractConfigAsset` to content/data/config/global.json.
struct GlobalConfigAssetInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
