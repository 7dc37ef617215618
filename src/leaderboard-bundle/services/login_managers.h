#pragma once

#include <string>

#include "backend/user/login_records.h"

namespace tessary::leaderboard_bundle {

/// A value that the bundle remembers from one launch to the next. Setting it saves it at once.
template <class T>
class IRememberedValue {
public:
    virtual ~IRememberedValue() = default;
    virtual T Get() const = 0;
    virtual void Set(T value) = 0;
};

/// Chooses the kind of the next login: setting it to Google or Apple is how a first sign-in starts.
struct ILastLoginTypeManager : IRememberedValue<backend::LoginType> {};
struct ILastLinkTypesManager : IRememberedValue<backend::LinkTypes> {};
/// Stored encrypted.
struct IAppleQuickTokenManager : IRememberedValue<std::string> {};

}  // namespace tessary::leaderboard_bundle
