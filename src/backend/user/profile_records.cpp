#include "backend/user/profile_records.h"

#include "backend/http/text_form.h"
#include "backend/http/wire_fields.h"

namespace tessary::backend {

void UserInfo::Fields(JsonFields& json) {
    json("uid", UserId)("n", Name)("p", Picture)("bb", IsBadBehaviour);
}

std::string UserInfo::ToString() const {
    return TextForm({{"UserId", UserId}, {"Name", Name}, {"Picture", Picture}, {"IsBadBehaviour", IsBadBehaviour}});
}

void GetUserInfoResponse::Fields(JsonFields& json) {
    if (auto user = ReadValue<UserInfo>(json, "u"); !user.UserId.empty()) User = Optionals::Of(std::move(user));
}

std::string GetUserInfoResponse::ToString() const {
    return TextForm({{"User", User}});
}

void GetUsersInfoResponse::Fields(JsonFields& json) {
    json("u", Users);
}

std::string GetUsersInfoResponse::ToString() const {
    return TextForm({{"Users", Users}});
}

void SetUserInfoResponse::Fields(JsonFields& json) {
    json("s", Status);
}

std::string SetUserInfoResponse::ToString() const {
    return TextForm({{"Status", Status}});
}

}  // namespace tessary::backend
