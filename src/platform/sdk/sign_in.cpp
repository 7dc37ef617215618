/*
 * Builds one-line text forms of sign-in results. Account ids appear in full, while a login's token
 * is replaced by fixed asterisks, even when it is empty, so the text never shows whether one came.
 */
#include "platform/sdk/sign_in.h"

#include "platform/text/format.h"

namespace tessary {

std::string GoogleSignInWrapperResponse::ToString() const {
    return Format("IsLoggedIn: {0}, GoogleId: {1}, GoogleToken: ***, ErrorStatusCode: {2}", IsLoggedIn, GoogleId,
                  ErrorStatusCode);
}

std::string AppleSignInWrapperAuthorizeState::ToString() const {
    return Format("IsAuthorized: {0}, AppleId: {1}", IsAuthorized, AppleId);
}

std::string AppleSignInWrapperLoginResponse::ToString() const {
    return Format("IsLoggedIn: {0}, AppleId: {1}, AppleToken: ***, ErrorStatusCode: {2}", IsLoggedIn, AppleId,
                  ErrorStatusCode);
}

}  // namespace tessary
