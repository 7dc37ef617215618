/*
 * Wraps the HTTP service for one backend service: the config supplies address and time-out, and
 * the status enum decides how the envelope is read. Call and CallAsPlayer turn the record into
 * JSON and hand it to Post, which adds the headers, sends and opens the envelope. They differ just
 * in whether the user token goes along. Transport failures and refusals in the envelope both reach
 * the caller as exceptions.
 */
#pragma once

#include <string>
#include <utility>

#include "backend/http/http_service.h"
#include "backend/http/response_base.h"
#include "backend/http/server_status.h"
#include "backend/http/service_config.h"
#include "backend/http/service_tags.h"
#include "backend/user/authentication_service.h"
#include "platform/container/inject.h"

namespace tessary::backend {

using QueryStringTagHelper::GetGameIdAndSeasonIdTags;
using QueryStringTagHelper::GetGameIdTag;

/// The standard call of one service: a JSON record goes out, and the result in the reply's envelope comes back.
template <class TConfig, class TStatus>
class ServiceClient {
public:
    // Not a coroutine itself: the record is serialized before the task is returned, so `request`
    // may be a temporary that dies with the caller's statement.
    template <class TReply, class TRequest>
    Task<TReply> Call(const char* path, const TRequest& request, HttpPairs tags, CancellationToken token) const {
        return Post<TReply>(path, SerializeJson(request), std::move(tags), Caller::Anybody, std::move(token));
    }

    /// Before any login it fails with UserNotAuthenticatedException and sends nothing.
    template <class TReply, class TRequest>
    Task<TReply> CallAsPlayer(const char* path, const TRequest& request, HttpPairs tags,
                              CancellationToken token) const {
        return Post<TReply>(path, SerializeJson(request), std::move(tags), Caller::Player, std::move(token));
    }

    /// The one call that has neither a body nor the JSON headers.
    Task<GetServerStatusResponse> GetServerStatus(std::string gameId, CancellationToken token) const {
        const auto request =
            HttpRequestContext::Post(config->EndpointBaseUrl() + "/Status/GetServerStatus", "",
                                     config->ResponseTimeout(), Headers(Caller::Anybody), GetGameIdTag(gameId));
        const HttpResponseContext response = co_await httpService->SendAsync(request, token);
        co_return ResponseBase<TStatus, GetServerStatusResponse>::Open(response.GetBodyAsString());
    }

private:
    // Decides whether the token header is sent; the version header goes out either way.
    enum class Caller { Anybody, Player };

    // The coroutine holds `path` as a bare pointer, so it must stay valid until the request is
    // built; a string literal does.
    template <class TReply>
    Task<TReply> Post(const char* path, std::string body, HttpPairs tags, Caller caller,
                      CancellationToken token) const {
        const auto request = HttpRequestContext::PostJson(config->EndpointBaseUrl() + path, std::move(body),
                                                          config->ResponseTimeout(), Headers(caller), tags);
        const HttpResponseContext response = co_await httpService->SendAsync(request, token);
        // Open throws for a status other than Ok, so a value returned from here comes from an
        // accepted reply.
        co_return ResponseBase<TStatus, TReply>::Open(response.GetBodyAsString());
    }

    HttpPairs Headers(Caller caller) const {
        HttpPairs headers;
        if (caller == Caller::Player) {
            // GetUserToken fails when nobody has logged in, and as the headers are built before
            // SendAsync is called, no request goes out.
            headers.push_back(AuthenticationHelper::GetUserTokenHeader(authenticationService->GetUserToken()));
        }
        headers.push_back(PackageVersionHelper::GetPackageVersionHeader(*parentPackageVersion));
        return headers;
    }

    Inject<TConfig> config;
    Inject<IHttpService> httpService;
    Inject<IAuthenticationService> authenticationService;
    // Picked by its binding id, because the type std::string alone does not say which text is
    // meant.
    Inject<std::string> parentPackageVersion{ParentPackageVersionId};
};

}  // namespace tessary::backend
