#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/task.h"
#include "platform/time/frame_loop.h"

namespace tessary {

enum class HttpMethod { Get, Post };

/// Names and values, in the order they are sent.
using HttpPairs = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpPairs Headers;
    std::string Body;
};

struct WebResponse {
    /// 0 when no reply came.
    int StatusCode = 0;
    std::map<std::string, std::string> Headers;
    std::string Body;
    /// Empty on success. For a status of 400 or more it starts with that number: "404 Not Found".
    std::string Error;
};

/// Far above the largest reply the game reads: its JSON replies take kilobytes, the promotion's picture some hundreds.
/// A longer one is refused before it is read whole, so that a broken or hostile server costs neither memory nor time.
inline constexpr int64_t MaxReplyBytes = 1024 * 1024;

struct TimeoutException : std::runtime_error {
    TimeoutException() : std::runtime_error("The request timed out.") {}
};

/// Carries one HTTP or HTTPS request. Any other kind of address fails, and so does a reply of more than MaxReplyBytes.
class IWebTransport {
public:
    virtual ~IWebTransport() = default;

    /// Ends in a later frame. A failure is a response with an error; cancelling aborts the transfer.
    virtual Task<WebResponse> Send(WebRequest request, CancellationToken token) = 0;

    /// Aborts the transfer with TimeoutException after `seconds` on the game's clock.
    Task<WebResponse> SendWithin(WebRequest request, double seconds, TimeMode mode, CancellationToken token);
};

}  // namespace tessary
