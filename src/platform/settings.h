#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tessary {

/// How this copy of the game was set up. The keys are documented in src/app/settings.conf.
struct Settings {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;
    /// The device's locale, such as "fr_FR".
    std::string Locale = "en_US";
    std::string Version;
    bool IsProduction = true;
    /// Stands in for remote configuration: these win over the built-in defaults.
    std::map<std::string, std::string, std::less<>> ConfigValues;
    std::map<std::string, std::string, std::less<>> Values;

    /// Empty when the key is not set.
    std::string Get(std::string_view key) const;
    bool IsOn(std::string_view key) const;

    /// Takes "key = value" lines; a key that starts with "config." is a configuration value.
    void Merge(std::string_view text);
    /// Lets LETTERFIELD_SOME_KEY override the known key "some.key".
    void MergeEnvironment();
};

}  // namespace tessary
