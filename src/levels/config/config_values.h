#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "levels/config/default_config_keys.h"

namespace tessary {
class Container;
}

namespace tessary::levels {

/// The tunable rules of the game, from `ConfigValuesInitializedInfo` on.
/// A getter throws std::out_of_range before that, and for a key of another type.
class IConfigValuesService {
public:
    virtual ~IConfigValuesService() = default;

    virtual const std::string& GetStringValue(std::string_view key) const = 0;
    virtual int64_t GetLongValue(std::string_view key) const = 0;
    virtual bool HasStringValue(std::string_view key) const = 0;
    virtual bool HasIntValue(std::string_view key) const = 0;
    virtual int GetIntValue(std::string_view key) const = 0;
    virtual double GetDoubleValue(std::string_view key) const = 0;
    virtual double GetFloatValue(std::string_view key) const = 0;
    virtual bool GetBoolValue(std::string_view key) const = 0;
};

/// The values themselves. A test binds `ConfigValues::Defaults()` and changes what it needs.
class ConfigValues : public IConfigValuesService {
public:
    static ConfigValues Defaults();

    /// Reads `text` as the type that the key already has; false for an unknown key or a malformed text.
    bool Override(std::string_view key, std::string_view text);

    const std::string& GetStringValue(std::string_view key) const override;
    int64_t GetLongValue(std::string_view key) const override;
    bool HasStringValue(std::string_view key) const override { return StringValues.contains(key); }
    bool HasIntValue(std::string_view key) const override { return IntValues.contains(key); }
    int GetIntValue(std::string_view key) const override;
    double GetDoubleValue(std::string_view key) const override;
    double GetFloatValue(std::string_view key) const override;
    bool GetBoolValue(std::string_view key) const override;

    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<std::string> StringValues;
    Table<int> IntValues;
    Table<int64_t> LongValues;
    Table<double> DoubleValues;
    Table<float> FloatValues;
    Table<bool> BoolValues;
};

class IDefaultConfigValuesInitializationService {
public:
    virtual ~IDefaultConfigValuesInitializationService() = default;
    virtual void Initialize(ConfigValues& values) const = 0;
};

/// Binds the values service.
struct DefaultConfigInstaller {
    void InstallBindings(Container& container) const;
};

/// Binds the game's table of defaults.
struct ConfigInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
