/*
 * Runs an HTTP server on a thread of its own and lets other threads steer it. Each request is
 * copied into a ReceivedRequest, logged, passed through the current fault and then answered, from
 * the canned answers if its path has one and otherwise by the router. One mutex guards the world,
 * the log, the canned answers and the fault, so requests are answered one at a time while the
 * setters of LocalServices may be called in between.
 */
#include "services/local_services.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "services/internal/router.h"
#include "services/internal/world.h"

namespace tessary::services {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr std::size_t RequestsKept = 1000;
// Silent requests each hold a worker, so there must be more of them than a client opens connections.
constexpr std::size_t Workers = 16;

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

ReceivedRequest Describe(const httplib::Request& request) {
    // The target still carries the query: "/a?x=1" gives "x=1", and a target without a question
    // mark gives an empty query.
    const auto mark = request.target.find('?');
    ReceivedRequest received{.Method = request.method,
                             .Path = request.path,
                             .Query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
                             .Headers = {},
                             .Body = request.body};
    // When a header is repeated, the last value replaces the earlier ones.
    for (const auto& [name, value] : request.headers) received.Headers[LowerCase(name)] = value;
    return received;
}

void CutBody(httplib::Response& response) {
    static constexpr std::string_view Start = R"({"s":1,"r":{)";
    // Announces 24 bytes and sends 12; returning false then makes httplib give up on the rest.
    // Start is static because the provider runs after this function has returned.
    response.set_content_provider(2 * Start.size(), "application/json",
                                  [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(Start.data(), Start.size());
                                      return false;
                                  });
}

}  // namespace

class LocalServices::Server {
public:
    explicit Server(const std::filesystem::path& dataFolder) : world(dataFolder) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(Describe(request), response);
        };
        http.Get(".*", serve).Post(".*", serve);
        http.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        // An idle connection would hold up stopping for the whole keep-alive time.
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(1);
        http.set_tcp_nodelay(true);

        // Binding comes before the listener starts, so the port is known and Url is complete
        // before a request can arrive.
        const int port = http.bind_to_any_port(Loopback);
        if (port < 0) throw std::runtime_error("The local services found no free port");
        world.Url = std::string("http://") + Loopback + ":" + std::to_string(port);

        listener = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Wakes the requests that a Silent or Slow fault holds, since their workers would
        // otherwise delay the stop. Requests that still come in get a 503.
        SetFault(Fault::Unavailable, "/");
        http.stop();
    }

    void SetFault(Fault newFault, std::string pathPrefix) {
        const std::scoped_lock lock(mutex);
        fault = newFault;
        faultyPaths = std::move(pathPrefix);
        // Held requests look at the kind of fault, not at its paths: a second Silent for another
        // prefix does not release those already waiting.
        faultChanged.notify_all();
    }

    mutable std::mutex mutex;
    World world;
    std::deque<ReceivedRequest> requests;
    std::map<std::string, std::deque<std::string>> cannedAnswers;

private:
    void Serve(const ReceivedRequest& request, httplib::Response& response) {
        // Held until the answer is complete. The two waits below release it, which lets SetFault
        // in and other requests through.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        if (requests.size() > RequestsKept) requests.pop_front();

        switch (request.Path.starts_with(faultyPaths) ? fault : Fault::None) {
            case Fault::None: break;
            // After the delay, or sooner if the fault changes, the request is served as usual.
            case Fault::Slow: faultChanged.wait_for(lock, SlowReplyDelay, [&] { return fault != Fault::Slow; }); break;
            // Once released, it falls through to the 503 even if the new fault is None.
            case Fault::Silent: faultChanged.wait(lock, [&] { return fault != Fault::Silent; }); [[fallthrough]];
            case Fault::Unavailable: response.status = 503; return;
            case Fault::ServerError: response.status = 500; return;
            case Fault::Garbage: response.set_content("<html>\xff not json", "text/html"); return;
            case Fault::CutBody: CutBody(response); return;
        }

        const Reply reply = Answer(request);
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType);
    }

    // Matches the path without its query. Faults that return early come first, so a request they
    // hit uses up no canned answer.
    Reply Answer(const ReceivedRequest& request) {
        const auto found = cannedAnswers.find(request.Path);
        // A used-up queue stays in the map, hence the check for an empty one.
        if (found == cannedAnswers.end() || found->second.empty()) return router.Dispatch(request, world);
        Reply reply{.Body = std::move(found->second.front())};
        found->second.pop_front();
        return reply;
    }

    const Router router = MakeRouter();
    Fault fault = Fault::None;
    std::string faultyPaths;
    std::condition_variable faultChanged;
    httplib::Server http;
    // Declared last so that it is destroyed, and thereby joined, first, while the members its
    // thread uses still exist.
    std::jthread listener;
};

LocalServices::LocalServices(const std::filesystem::path& dataFolder) : server(std::make_unique<Server>(dataFolder)) {}

// Defined here because the header knows Server only by name, and unique_ptr needs the whole type
// to delete it.
LocalServices::~LocalServices() = default;

const std::string& LocalServices::Url() const {
    // Needs no lock: the address is written once, before the listener starts.
    return server->world.Url;
}

void LocalServices::SetNow(std::chrono::sys_seconds now) {
    const std::scoped_lock lock(server->mutex);
    server->world.HeldTime = now;
}

void LocalServices::SetFault(Fault fault, std::string pathPrefix) {
    server->SetFault(fault, std::move(pathPrefix));
}

void LocalServices::AnswerOnce(const std::string& path, std::string body) {
    const std::scoped_lock lock(server->mutex);
    server->cannedAnswers[path].push_back(std::move(body));
}

void LocalServices::SetSchedule(Schedule schedule) {
    const std::scoped_lock lock(server->mutex);
    server->world.CurrentSchedule = schedule;
}

void LocalServices::SetPlayersTeam(std::string teamId) {
    const std::scoped_lock lock(server->mutex);
    server->world.PlayersTeam = std::move(teamId);
}

std::vector<ReceivedRequest> LocalServices::Requests(std::string_view pathPrefix) const {
    const std::scoped_lock lock(server->mutex);
    std::vector<ReceivedRequest> found;
    std::ranges::copy_if(server->requests, std::back_inserter(found),
                         [&](const ReceivedRequest& request) { return request.Path.starts_with(pathPrefix); });
    return found;
}

}  // namespace tessary::services
