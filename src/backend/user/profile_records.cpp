/*
 * Maps profiles and the replies about them to short JSON keys, gives them text forms, and cuts
 * names to a length in UTF-16 units.
 */
#include "backend/user/profile_records.h"

#include <algorithm>

#include "backend/http/text_form.h"
#include "backend/http/wire_fields.h"
#include "platform/text/strings.h"

namespace tessary::backend {
namespace {

// True for the first unit of a pair that encodes one character.
constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

// With a limit of 15, 14 plain letters and an emoji make 16 units; the 15th is a high surrogate,
// so 14 are kept. A limit of zero or less gives an empty name.
UserInfo UserInfo::WithNameCutTo(int maxLength) const {
    UserInfo cut = *this;
    std::u16string units = ToUtf16(Name);
    if (std::ssize(units) <= maxLength) return cut;
    const auto kept = static_cast<size_t>(std::max(maxLength, 0));
    // A letter beyond the first plane takes two units; half of one would show as a box.
    units.resize(kept > 0 && IsHighSurrogate(units[kept - 1]) ? kept - 1 : kept);
    cut.Name = ToUtf8(units);
    return cut;
}

void UserInfo::Fields(JsonFields& json) {
    json("uid", UserId)("n", Name)("p", Picture)("bb", IsBadBehaviour);
}

std::string UserInfo::ToString() const {
    return TextForm({{"UserId", UserId}, {"Name", Name}, {"Picture", Picture}, {"IsBadBehaviour", IsBadBehaviour}});
}

// User stays empty when the profile has no uid, which is how an unknown player shows.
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
