/*
 * Looks up typed settings by key, either in one plain asset or through wrappers that choose among
 * several. Every read and write first asks OwnerOf for the plain asset behind the key, then works
 * on that asset's live map. The authored list beside the map stays untouched by writes, and the
 * Reset methods copy from it. Text values may contain other keys in braces, which are expanded at
 * each read.
 */
#include "levels/config/config_assets.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "levels/assets/required_asset.h"
#include "platform/container/container.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary::levels {
namespace {

std::out_of_range KeyNotFound(const std::string& key) {
    return std::out_of_range("Key : " + key + " not found");
}

ValueUnion ToValue(const Json& node) {
    if (node.is_boolean()) return {.boolValue = node.get<bool>(), .valueType = ValueTypeEnum::boolValue};
    // Tested before is_number, which is also true for integers and would turn them into floats.
    if (node.is_number_integer()) return {.intValue = node.get<int>(), .valueType = ValueTypeEnum::intValue};
    if (node.is_number()) return {.floatValue = node.get<float>(), .valueType = ValueTypeEnum::floatValue};
    // The type tag stays at its default, stringValue. A null, an array or a nested object makes
    // get throw.
    return {.stringValue = node.get<std::string>()};
}

}  // namespace

ValueUnion ValueUnion::Only(ValueTypeEnum type) const {
    switch (type) {
        case ValueTypeEnum::stringValue: return {.stringValue = stringValue, .valueType = type};
        case ValueTypeEnum::intValue: return {.intValue = intValue, .valueType = type};
        case ValueTypeEnum::floatValue: return {.floatValue = floatValue, .valueType = type};
        case ValueTypeEnum::boolValue: return {.boolValue = boolValue, .valueType = type};
        case ValueTypeEnum::objectValue: return {.objectValue = objectValue, .valueType = type};
    }
    // Reached only by a number cast to the enum that matches none of its cases.
    throw std::out_of_range("type");
}

std::string AbstractConfigAsset::GetString(const std::string& key) {
    // Braced keys are then searched in the owner alone, so a text cannot refer to a key of a
    // sibling asset.
    return OwnerOf(key).Expand(key, {});
}

const ValueUnion& AbstractConfigAsset::Entry(const std::string& key) {
    return OwnerOf(key).Find(key);
}

void AbstractConfigAsset::Set(const std::string& key, ValueUnion value) {
    // Replaces the whole entry, so the fields of its former type go back to their defaults. A
    // plain asset gains the key if it was absent, while a union throws from OwnerOf.
    OwnerOf(key).unionDico[key] = std::move(value);
}

CommonConfigAsset::CommonConfigAsset(std::vector<KeyValueValueUnion> unionParameters)
    : unionParameters(std::move(unionParameters)) {
    // Lookups read the live map, which is empty until the authored values are copied in.
    ResetAll();
}

std::shared_ptr<CommonConfigAsset> CommonConfigAsset::FromJson(std::string_view text) {
    const Json document = Json::parse(text);
    std::vector<KeyValueValueUnion> parameters;
    for (const auto& [key, node] : document.items()) parameters.push_back({key, ToValue(node)});
    return std::make_shared<CommonConfigAsset>(std::move(parameters));
}

const ValueUnion& CommonConfigAsset::Find(const std::string& key) const {
    const auto entry = unionDico.find(key);
    if (entry == unionDico.end()) throw KeyNotFound(key);
    return entry->second;
}

// The chain of keys being expanded is passed by value, so each branch has its own. Two siblings
// may use the same key, but with a = "{b}" and b = "{a}" the second visit to a throws.
std::string CommonConfigAsset::Expand(const std::string& key, std::vector<std::string> expanding) const {
    if (std::ranges::count(expanding, key) > 0) throw std::runtime_error("Key : " + key + " refers to itself");
    expanding.push_back(key);

    const std::string& text = Find(key).stringValue;
    std::string expanded = text;
    // Scans the stored text and not the expanded one, so positions stay valid while replacements
    // change the length.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find_first_of("{}", open + 1);
        // A brace that is not closed, or that meets another opening brace first, stays as plain
        // text. In "{{name}" the scan skips the first brace and expands from the second.
        if (close == std::string::npos || text[close] == '{') continue;
        const std::string inner = text.substr(open + 1, close - open - 1);
        // For "Hi {name}" open is 3 and close is 8, so inner is "name" and its own expanded text
        // takes the place of "{name}".
        expanded = Replace(expanded, '{' + inner + '}', Expand(inner, expanding));
    }
    return expanded;
}

void CommonConfigAsset::Reset(const std::string& key, ValueTypeEnum type) {
    const auto edited = std::ranges::find(unionParameters, key, &KeyValueValueUnion::key);
    // A key that was added by a setter has no authored value; it is logged and keeps its current
    // one.
    if (edited == unionParameters.end()) return Log::Error("Trying to reset key : {0} but it was not found !", key);
    unionDico[key] = edited->value.Only(type);
}

void CommonConfigAsset::ResetAll() {
    // Keys that exist only in the live map are neither removed nor changed.
    for (const auto& [key, value] : unionParameters) unionDico[key] = value;
}

void CommonConfigAsset::ClearUnused() {
    // Trims the authored values only; the live map keeps its full entries until they are reset.
    for (auto& [key, value] : unionParameters) value = value.Only(value.valueType);
}

AbstractConfigAsset& SwitchBetweenConfigAsset::Current() const {
    // Searched on every call, so a change of CurrentbundleId or Subconfigs takes effect at once.
    const auto current = std::ranges::find(Subconfigs, CurrentbundleId, &BundleIdToAbstractConfig::bundleID);
    if (current == Subconfigs.end()) throw KeyNotFound(CurrentbundleId);
    return *current->config;
}

void SwitchBetweenConfigAsset::ClearUnused() {
    const auto current = std::ranges::find(Subconfigs, CurrentbundleId, &BundleIdToAbstractConfig::bundleID);
    if (current == Subconfigs.end()) return Log::Error("No Bundle Id Matches currentbundleId !");
    // The one-element vector copies the entry before the assignment destroys the old list. The
    // iterator is invalid afterwards, hence the new lookup through Current.
    Subconfigs = std::vector{*current};
    Current().ClearUnused();
}

bool UnionConfigAsset::HasKey(const std::string& key) const {
    return std::ranges::any_of(subconfigs, [&](const auto& config) { return config->HasKey(key); });
}

void UnionConfigAsset::Reset(const std::string& key, ValueTypeEnum type) {
    for (const auto& config : subconfigs) {
        // Resets the key in every sub-asset that has it, including those hidden behind an earlier
        // one. A key found nowhere is passed over in silence.
        if (config->HasKey(key)) config->Reset(key, type);
    }
}

void UnionConfigAsset::ResetAll() {
    for (const auto& config : subconfigs) config->ResetAll();
}

void UnionConfigAsset::ClearUnused() {
    for (const auto& config : subconfigs) config->ClearUnused();
}

CommonConfigAsset& UnionConfigAsset::OwnerOf(const std::string& key) {
    for (const auto& config : subconfigs) {
        // Asks again one level down, since the sub-asset may itself be a union or a switch.
        if (config->HasKey(key)) return config->OwnerOf(key);
    }
    throw KeyNotFound(key);
}

void GlobalConfigAssetInstaller::InstallBindings(Container& container) const {
    // The factory keeps a reference to the container, which must therefore outlive it.
    container.BindFactory<AbstractConfigAsset>([&container] {
        return CommonConfigAsset::FromJson(ReadRequiredAsset(container.Resolve<IAssets>(), "data/config/global.json"));
    });
}

}  // namespace tessary::levels
