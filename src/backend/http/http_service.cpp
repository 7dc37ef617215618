/*
 * Sends one request through the web transport and turns the outcome into a reply or an exception,
 * with failed sends logged together with their address. GetTextureAsync builds on SendAsync, so a
 * picture download meets the same failures first, and then decodes the bytes on a worker.
 */
#include "backend/http/http_service.h"

#include "platform/log.h"
#include "platform/tasks/waits.h"

namespace tessary::backend {
namespace {

constexpr int ServiceUnavailable = 503;

void LogError(std::string_view message, const std::string& url) {
    Log::Error("[COMMON_NET_HTTP] {} ({})", message, url);
}

}  // namespace

Task<HttpResponseContext> HttpService::SendAsync(HttpRequestContext requestContext, CancellationToken token) {
    // The fields are not moved out of the context, since its address is still needed for the log
    // after the request has been handed over.
    WebRequest request{requestContext.Method, requestContext.Url, requestContext.CustomHeaders, requestContext.Body};
    WebResponse response;
    try {
        response = co_await transport->SendWithin(std::move(request), requestContext.Timeout.TotalSeconds(),
                                                  TimeMode::Scaled, token);
    } catch (const std::exception& error) {
        LogError(error.what(), requestContext.Url);
        throw;
    }
    if (response.Error.empty()) co_return HttpResponseContext{std::move(response.Body), response.StatusCode};

    LogError(response.Error, requestContext.Url);
    // This type does not derive from HttpTransferException, so a handler for that one does not
    // catch a 503.
    if (response.StatusCode == ServiceUnavailable) throw ServiceUnavailableException();
    throw HttpTransferException(response.Error, response.StatusCode);
}

Task<HttpTextureResponseContext> IHttpService::GetTextureAsync(HttpRequestContext requestContext,
                                                               CancellationToken token) {
    const std::string url = requestContext.Url;
    const HttpResponseContext response =
        co_await SendAsync(HttpRequestContext::Get(url, requestContext.Timeout), token);
    // The lambda owns copies of the address and the bytes, so the worker does not depend on this
    // coroutine's locals.
    const auto picture =
        co_await RunOnWorker([url, bytes = response.Body] { return DecodePicture(url, bytes); }, token);
    if (picture) co_return HttpTextureResponseContext{*picture, response.StatusCode};

    constexpr auto NotAPicture = "The reply is not a picture.";
    LogError(NotAPicture, url);
    // The transfer itself succeeded, so the status here can be 200: the code alone does not mark
    // this failure.
    throw HttpTransferException(NotAPicture, response.StatusCode);
}

}  // namespace tessary::backend
