#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "services/internal/world.h"
#include "services/local_services.h"

namespace tessary::services {

using Json = nlohmann::json;

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

Reply Rejected(int status, std::string reason);

/// Thrown by an endpoint to answer with an envelope status other than Ok.
struct Refusal {
    int Status;
};

inline constexpr Refusal ResourceNotFound{5};

/// One request to an endpoint of the JSON protocol. Reading a key that the body lacks answers HTTP 400.
struct Call {
    World& State;
    const Json& Body;
    std::chrono::sys_seconds Now;

    template <class T>
    T Get(const char* key) const {
        return Body.at(key).get<T>();
    }
    std::string Text(const char* key) const { return Get<std::string>(key); }
};

class Router {
public:
    using Handler = std::function<Reply(const ReceivedRequest&, World&)>;

    /// Any request; the handler checks and answers it as it likes.
    void Raw(const std::string& method, const std::string& path, Handler handler);

    /// A POST with the game tag, answered in the status-and-result envelope.
    void Unversioned(const std::string& path, std::function<Json(const Call&)> endpoint);
    /// The same, and needs the version header.
    void Public(const std::string& path, std::function<Json(const Call&)> endpoint);
    /// The same, and needs the token of a logged-in player.
    void ForPlayer(const std::string& path, std::function<Json(const Call&, Player&)> endpoint);

    Reply Dispatch(const ReceivedRequest& request, World& world) const;

private:
    std::map<std::string, Handler> handlers;
};

void AddUserRoutes(Router& router);
void AddSeasonRoutes(Router& router);
void AddLeaderboardRoutes(Router& router);
void AddTeamRoutes(Router& router);
void AddTeamLeaderboardRoutes(Router& router);
void AddCrossPromoRoutes(Router& router);
void AddCollectorRoutes(Router& router);

/// Every service of the server. A new one is a file of routes and a line here.
inline Router MakeRouter() {
    Router router;
    AddUserRoutes(router);
    AddSeasonRoutes(router);
    AddLeaderboardRoutes(router);
    AddTeamRoutes(router);
    AddTeamLeaderboardRoutes(router);
    AddCrossPromoRoutes(router);
    AddCollectorRoutes(router);
    return router;
}

}  // namespace tessary::services
