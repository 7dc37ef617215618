/*
 * Maps the login replies to their short JSON keys and gives each a text form. Fields handles the
 * real tokens, while ToString puts SecretMask in their place, so a new secret field must be masked
 * there too.
 */
#include "backend/user/login_records.h"

#include "backend/http/text_form.h"

namespace tessary::backend {

void LoginResponse::Fields(JsonFields& json) {
    json("uid", UserId)("ut", UserToken);
}

std::string LoginResponse::ToString() const {
    return TextForm({{"UserId", UserId}, {"UserToken", SecretMask}});
}

// The value under "lt" is a set of flags: 3 means both Google and Apple.
void GoogleLoginResponse::Fields(JsonFields& json) {
    json("uid", UserId)("ut", UserToken)("s", Status)("lt", LinkTypes);
}

std::string GoogleLoginResponse::ToString() const {
    return TextForm({{"UserId", UserId}, {"UserToken", SecretMask}, {"Status", Status}, {"LinkTypes", LinkTypes}});
}

void AppleLoginResponse::Fields(JsonFields& json) {
    json("uid", UserId)("ut", UserToken)("qt", QuickToken)("s", Status)("lt", LinkTypes);
}

std::string AppleLoginResponse::ToString() const {
    return TextForm({{"UserId", UserId},
                     {"UserToken", SecretMask},
                     {"QuickToken", SecretMask},
                     {"Status", Status},
                     {"LinkTypes", LinkTypes}});
}

}  // namespace tessary::backend
