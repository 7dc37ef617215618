#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "backend/http/http_contexts.h"
#include "platform/container/inject.h"

namespace tessary::backend {

/// HTTP status 503.
struct ServiceUnavailableException : std::runtime_error {
    ServiceUnavailableException() : std::runtime_error("The service is unavailable.") {}
};

/// No connection, a broken transfer or an HTTP status of 400 or more.
struct HttpTransferException : std::runtime_error {
    HttpTransferException(const std::string& message, int64_t statusCode)
        : std::runtime_error(message), StatusCode(statusCode) {}

    /// 0 when no reply came.
    int64_t StatusCode;
};

/// Fails with TimeoutException, OperationCanceled, ServiceUnavailableException or HttpTransferException, and logs
/// each of them. The time-out counts scaled time.
class IHttpService {
public:
    virtual ~IHttpService() = default;
    virtual Task<HttpResponseContext> SendAsync(HttpRequestContext requestContext, CancellationToken token) = 0;

    /// Downloads the picture at the context's address; its method, body and headers are not used.
    Task<HttpTextureResponseContext> GetTextureAsync(HttpRequestContext requestContext, CancellationToken token);
};

class HttpService final : public IHttpService {
public:
    Task<HttpResponseContext> SendAsync(HttpRequestContext requestContext, CancellationToken token) override;

private:
    Inject<IWebTransport> transport;
};

}  // namespace tessary::backend
