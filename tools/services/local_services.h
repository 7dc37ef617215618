#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessary::services {

enum class Fault {
    None,
    Slow,         ///< Answers after `SlowReplyDelay` of real time.
    Silent,       ///< Holds the request until the fault is lifted, and then drops it unserved.
    Unavailable,  ///< HTTP 503.
    ServerError,  ///< HTTP 500.
    Garbage,      ///< HTTP 200 with a body that is not JSON.
    CutBody,      ///< Closes the connection halfway through the body.
};

inline constexpr std::chrono::milliseconds SlowReplyDelay{400};

/// The calendar normally has no gaps; the other values stage the screens that a gap would show.
enum class Schedule { Running, BetweenPeriods, BetweenSeasons, NoSeasons };

struct ReceivedRequest {
    std::string Method;
    std::string Path;
    std::string Query;
    std::map<std::string, std::string> Headers;  ///< Names are lower case.
    std::string Body;
};

/// A stand-in for the game's backend, on a free loopback port. It serves from construction to destruction, and
/// every method may be called while it does.
class LocalServices {
public:
    /// Players and scores are kept in `dataFolder`, or only in memory when it is empty.
    explicit LocalServices(const std::filesystem::path& dataFolder = {});
    ~LocalServices();

    /// Scheme, address and port, with no trailing slash.
    const std::string& Url() const;

    /// Holds the server's clock at `now`. Until the first call it follows the machine's.
    void SetNow(std::chrono::sys_seconds now);

    /// Applies to the paths that start with `pathPrefix`, and replaces the previous fault.
    void SetFault(Fault fault, std::string pathPrefix = "/");

    /// Answers the next request for `path` with `body`, in place of the service. Calls queue up.
    void AnswerOnce(const std::string& path, std::string body);

    void SetSchedule(Schedule schedule);

    /// Makes every real player a member of that team ("team-1" to "team-12"); an empty id takes them out again.
    void SetPlayersTeam(std::string teamId);

    /// The most recent requests whose path starts with `pathPrefix`, oldest first.
    std::vector<ReceivedRequest> Requests(std::string_view pathPrefix = "/") const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace tessary::services
