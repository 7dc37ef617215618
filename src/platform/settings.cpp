/*
 * Reads settings from text and lets the environment override them. Merge sorts each line into one
 * of two maps, and later lines replace earlier ones. MergeEnvironment visits only keys already in
 * Values, so it must come after the merges.
 */
#include "platform/settings.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace tessary {
namespace {

std::string Trimmed(const std::string& text) {
    // The carriage return is trimmed because getline leaves it on lines that end in CRLF.
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string Settings::Get(std::string_view key) const {
    const auto found = Values.find(key);
    return found == Values.end() ? "" : found->second;
}

bool Settings::IsOn(std::string_view key) const {
    const std::string value = Get(key);
    return value == "on" || value == "true" || value == "1";
}

void Settings::Merge(std::string_view text) {
    constexpr std::string_view configPrefix = "config.";
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Only the first sign splits, so "a = b=c" gives "a" the value "b=c".
        const size_t equals = line.find('=');
        const std::string key = Trimmed(line.substr(0, equals));
        if (equals == std::string::npos || key.starts_with('#')) continue;
        const std::string value = Trimmed(line.substr(equals + 1));
        if (key.starts_with(configPrefix)) {
            ConfigValues[key.substr(configPrefix.size())] = value;
        } else {
            Values[key] = value;
        }
    }
}

void Settings::MergeEnvironment() {
    for (auto& [key, value] : Values) {
        std::string name = "LETTERFIELD_";
        // The unsigned type keeps non-ASCII bytes from reaching isalnum as negative numbers, which
        // is undefined.
        for (const unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
        if (const char* set = std::getenv(name.c_str())) value = set;
    }
}

}  // namespace tessary
