/*
 * Finds the handler for a method and path, and puts the shared checks of the JSON protocol around
 * the endpoints. A player route checks the token first, then the version header, then the game and
 * season tags, and only then runs its endpoint. The returned value goes out under "r" with status
 * 1; a thrown Refusal also goes out over HTTP 200, but with its own status and no result.
 */
#include "services/internal/router.h"

namespace tessary::services {
namespace {

constexpr auto VersionHeader = "gameservices-leaderboard-version";
constexpr auto TokenHeader = "orvane-usertoken";

Reply Enveloped(const ReceivedRequest& request, World& world, const std::function<Json(const Call&)>& endpoint) {
    if (!request.Query.starts_with("tag_game_id=")) return Rejected(400, "The game tag is missing");
    try {
        const Json body = request.Body.empty() ? Json::object() : Json::parse(request.Body);
        // The season tag must close the query and match the JSON form of the body's value: a "sid"
        // of 12 needs "&tag_season_id=12" at the end.
        if (body.contains("sid") && !request.Query.ends_with("&tag_season_id=" + body["sid"].dump())) {
            return Rejected(400, "The season tag does not match the body");
        }
        return {.Body = Json{{"s", 1}, {"r", endpoint({world, body, world.Now()})}}.dump()};
    } catch (const Refusal& refusal) {
        return {.Body = Json{{"s", refusal.Status}}.dump()};
    } catch (const Json::exception& error) {
        // Catches both a body that does not parse and an endpoint that reads a key which is absent
        // or of the wrong type.
        return Rejected(400, error.what());
    }
}

Reply Versioned(const ReceivedRequest& request, World& world, const std::function<Json(const Call&)>& endpoint) {
    if (!request.Headers.contains(VersionHeader)) return Rejected(400, "The version header is missing");
    return Enveloped(request, world, endpoint);
}

}  // namespace

Reply Rejected(int status, std::string reason) {
    return {.Status = status, .Body = std::move(reason), .ContentType = "text/plain"};
}

void Router::Raw(const std::string& method, const std::string& path, Handler handler) {
    // The key looks like "POST /Team/GetCurrentTeamInfo". Registering the same pair again replaces
    // the earlier handler.
    handlers[method + " " + path] = std::move(handler);
}

void Router::Unversioned(const std::string& path, std::function<Json(const Call&)> endpoint) {
    Raw("POST", path, [endpoint = std::move(endpoint)](const ReceivedRequest& request, World& world) {
        return Enveloped(request, world, endpoint);
    });
}

void Router::Public(const std::string& path, std::function<Json(const Call&)> endpoint) {
    Raw("POST", path, [endpoint = std::move(endpoint)](const ReceivedRequest& request, World& world) {
        return Versioned(request, world, endpoint);
    });
}

void Router::ForPlayer(const std::string& path, std::function<Json(const Call&, Player&)> endpoint) {
    Raw("POST", path, [endpoint = std::move(endpoint)](const ReceivedRequest& request, World& world) {
        const auto token = request.Headers.find(TokenHeader);
        Player* player = token == request.Headers.end() ? nullptr : world.FindByToken(token->second);
        if (!player) return Rejected(401, "Unknown user token");
        // Capturing by reference works because Versioned runs the lambda before it returns.
        return Versioned(request, world, [&](const Call& call) { return endpoint(call, *player); });
    });
}

Reply Router::Dispatch(const ReceivedRequest& request, World& world) const {
    const auto handler = handlers.find(request.Method + " " + request.Path);
    return handler == handlers.end() ? Rejected(404, "No such endpoint") : handler->second(request, world);
}

}  // namespace tessary::services
