/*
 * Logs players in and serves and changes their profiles. Guest, Google and Apple logins build an
 * account name for Enrol, while the quick login finds its player by a stored digest; all of them
 * end in Session, which opens the session whose token the player routes ask for. Profiles come
 * from the real players and the rivals alike. A new name or picture goes through ChangeProfile,
 * which stores it only if no fault was found.
 */
#include <algorithm>
#include <array>

#include "services/internal/fixtures.h"
#include "services/internal/router.h"

namespace tessary::services {
namespace {

enum class LoginStatus { Ok = 1, InvalidToken = 2, UserNotFound = 3 };
enum class Link { Google = 1, Apple = 2 };
// Bit flags: a name that is both rude and too long is answered with Error | Rude | NameTooLong,
// which is 2 + 4 + 8 = 14.
enum ProfileStatus { Success = 1, Error = 2, Rude = 4, NameTooLong = 8, PictureTooLong = 16, NameTooShort = 32 };

constexpr auto ServerVersion = "2.0.0";
constexpr int ShortestName = 2;
constexpr int LongestName = 15;
constexpr std::size_t LongestPicture = 64;
// Must be in lower case, since FaultsOfName folds the name before it looks for them.
constexpr std::array RudeWords{"dumbhead", "idiot", "stupid"};

// Both ids must be present and not empty: an empty one is answered with envelope status 99, a
// missing one with HTTP 400.
Json Session(const Call& call, const Player& player) {
    if (call.Text("gid").empty() || call.Text("did").empty()) throw Refusal{99};
    return {{"uid", player.Id}, {"ut", call.State.OpenSession(player)}};
}

Json LinkedSession(const Call& call, const Player& player, Link link) {
    Json session = Session(call, player);
    session.update({{"s", LoginStatus::Ok}, {"lt", link}});
    return session;
}

// There is no provider to ask here: a sign-in token names its account, unless it says that it is invalid.
bool IsValidSignIn(const std::string& token) {
    return !token.empty() && !token.starts_with("invalid");
}

Json GoogleLogin(const Call& call) {
    if (!IsValidSignIn(call.Text("gt"))) return {{"s", LoginStatus::InvalidToken}};
    // The prefix keeps the accounts of the kinds of login apart, even if two of them present the
    // same token.
    return LinkedSession(call, call.State.Enrol("google " + call.Text("gt")), Link::Google);
}

Json AppleLogin(const Call& call) {
    if (!IsValidSignIn(call.Text("at"))) return {{"s", LoginStatus::InvalidToken}};
    Player& player = call.State.Enrol("apple " + call.Text("at"));
    // The token itself goes only into this reply, and the player keeps just its digest. A new
    // Apple login overwrites that digest, so the previous quick token stops working.
    const std::string quickToken = NewToken();
    player.QuickTokenDigest = Digest(quickToken);
    call.State.Save();
    Json session = LinkedSession(call, player, Link::Apple);
    session["qt"] = quickToken;
    return session;
}

Json AppleQuickLogin(const Call& call) {
    if (call.Text("aid").empty()) return {{"s", LoginStatus::UserNotFound}};
    for (const auto& [id, player] : call.State.Players) {
        // The digest of the token sent is compared, as the token itself was not kept.
        if (player.QuickTokenDigest == Digest(call.Text("qt"))) return LinkedSession(call, player, Link::Apple);
    }
    return {{"s", LoginStatus::InvalidToken}};
}

// Looks among the real players first, then among the rivals, and gives null for an unknown id.
// GetUsersInfo drops such nulls, while GetUserInfo passes one on under "u".
Json Profile(const World& world, const std::string& id) {
    if (const auto player = world.Players.find(id); player != world.Players.end()) {
        return {{"uid", id}, {"n", player->second.Name}, {"p", player->second.Picture}, {"bb", false}};
    }
    const auto rival = std::ranges::find(Rivals(), id, &Rival::Id);
    if (rival == Rivals().end()) return nullptr;
    return {{"uid", id}, {"n", rival->Name}, {"p", rival->Picture}, {"bb", rival->HasRudeName}};
}

Json GetUsersInfo(const Call& call) {
    Json profiles = Json::array();
    for (const auto& id : call.Get<std::vector<std::string>>("uids")) {
        if (Json profile = Profile(call.State, id); !profile.is_null()) profiles.push_back(std::move(profile));
    }
    return {{"u", profiles}};
}

int FaultsOfName(std::string name) {
    // Counted as the game counts them, in UTF-16 units: a character beyond 16 bits, four bytes long, is two.
    int letters = 0;
    // Continuation bytes, 10xxxxxx in binary, count nothing, so the two bytes of an accented Latin
    // letter make one unit and the four bytes of an emoji make two.
    for (const unsigned char byte : name) letters += (byte & 0xc0) == 0x80 ? 0 : byte >= 0xf0 ? 2 : 1;
    std::ranges::transform(name, name.begin(), [](unsigned char byte) { return std::tolower(byte); });
    // Matches inside longer words as well, not only whole ones.
    const bool isRude = std::ranges::any_of(RudeWords, [&](const char* word) { return name.contains(word); });
    // Several faults can be reported at once. Lengths from 2 to 15 units pass, both ends included.
    return (isRude ? Rude : 0) | (letters < ShortestName ? NameTooShort : 0) |
           (letters > LongestName ? NameTooLong : 0);
}

// The field is a reference into the player's record. With any fault it stays as it was and nothing
// is saved.
Json ChangeProfile(const Call& call, std::string& field, std::string value, int faults) {
    if (faults != 0) return {{"s", Error | faults}};
    field = std::move(value);
    call.State.Save();
    return {{"s", Success}};
}

}  // namespace

void AddUserRoutes(Router& router) {
    router.Public("/Status/GetServerStatus", [](const Call&) { return Json{{"v", ServerVersion}}; });
    router.Public("/User/Login",
                  [](const Call& call) { return Session(call, call.State.Enrol("guest " + call.Text("ugid"))); });
    router.Public("/Login/GoogleLogin", GoogleLogin);
    router.Public("/Login/AppleLogin", AppleLogin);
    router.Public("/Login/AppleQuickLogin", AppleQuickLogin);
    router.Public("/UserProfile/GetUserInfo",
                  [](const Call& call) { return Json{{"u", Profile(call.State, call.Text("uid"))}}; });
    router.Public("/UserProfile/GetUsersInfo", GetUsersInfo);
    router.ForPlayer("/UserProfile/SetUserName", [](const Call& call, Player& player) {
        return ChangeProfile(call, player.Name, call.Text("n"), FaultsOfName(call.Text("n")));
    });
    router.ForPlayer("/UserProfile/SetUserPicture", [](const Call& call, Player& player) {
        const std::string picture = call.Text("p");
        // The length is in bytes here, not in letters: 64 passes, and 65 is answered with Error |
        // PictureTooLong, which is 18.
        return ChangeProfile(call, player.Picture, picture, picture.size() > LongestPicture ? PictureTooLong : 0);
    });
}

}  // namespace tessary::services
