/*
 * Keeps the last login type, the link types and the Apple quick token across launches. Each
 * manager loads its value in Initialize and answers from memory afterwards, while Set changes
 * memory and storage together. The token is encrypted on its way to storage.
 */
#include "leaderboard-bundle/services/internal/stored_login_managers.h"

#include "platform/storage/preference_store.h"

namespace tessary::leaderboard_bundle {
namespace {

using backend::LinkTypes;
using backend::LoginType;

// These keys name the values already on players' devices. Renaming one makes its stored value
// unreachable.
constexpr auto LoginTypeKey = "_ORVANE_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";
constexpr auto LinkTypesKey = "_ORVANE_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES";
constexpr auto QuickTokenKey = "_ORVANE_LEADERBOARD_CLIENT_BUNDLE_APPLE_QUICK_TOKEN";

/// Tells an encrypted token from one that an older version stored in the clear.
constexpr std::string_view EncryptedMark = "aes:";

}  // namespace

void LastLoginTypeManager::Initialize() {
    // With nothing stored, as on a first launch, the type is Guest.
    loginType = static_cast<LoginType>(PreferenceStore::GetInt(LoginTypeKey, std::to_underlying(LoginType::Guest)));
    // A number outside Guest to Apple is no known login type. Set also overwrites it in storage,
    // so the next launch reads a valid one.
    if (loginType < LoginType::Guest || loginType > LoginType::Apple) Set(LoginType::Guest);
}

void LastLoginTypeManager::Set(LoginType value) {
    loginType = value;
    PrefsHelper::SetAndSaveInt(LoginTypeKey, std::to_underlying(value));
}

void LastLinkTypesManager::Initialize() {
    linkTypes = static_cast<LinkTypes>(PreferenceStore::GetInt(LinkTypesKey));
}

void LastLinkTypesManager::Set(LinkTypes value) {
    linkTypes = value;
    PrefsHelper::SetAndSaveInt(LinkTypesKey, std::to_underlying(value));
}

void AppleQuickTokenManager::Initialize() {
    const std::string stored = PreferenceStore::GetString(QuickTokenKey);
    if (stored.starts_with(EncryptedMark)) {
        // A token that cannot be read is as good as none: the quick login is refused.
        quickToken = ioService->SafeDecryptText(stored.substr(EncryptedMark.size())).OrLazy([] { return ""; });
    } else if (!stored.empty()) {
        // A non-empty token without the mark is in the clear. Set keeps it in memory and at once
        // replaces the stored copy with a marked, encrypted one, so this branch runs once per such
        // token.
        Set(stored);
    }
}

void AppleQuickTokenManager::Set(std::string value) {
    quickToken = std::move(value);
    // Encrypts quickToken, because value has been moved from. The mark stays outside the encrypted
    // text, where Initialize can test for it before decrypting.
    PrefsHelper::SetAndSaveString(QuickTokenKey, std::string(EncryptedMark) + ioService->EncryptText(quickToken));
}

}  // namespace tessary::leaderboard_bundle
