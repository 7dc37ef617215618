#pragma once

#include <cstdint>
#include <string>

#include "platform/http/picture.h"
#include "platform/http/web_transport.h"
#include "platform/text/date_time.h"

// Text forms mask the user token and the tokens of a login.
namespace tessary::backend {

struct HttpRequestContext {
    HttpMethod Method = HttpMethod::Get;
    /// With its query string.
    std::string Url;
    std::string Body;
    TimeSpan Timeout;
    HttpPairs CustomHeaders;
    /// Already in the address; kept for the text form.
    HttpPairs CustomQueryString;

    static const HttpPairs JsonHeaders;

    static HttpRequestContext Get(std::string url, TimeSpan timeout);
    /// Of two headers with one name the later wins.
    static HttpRequestContext Post(std::string url, std::string body, TimeSpan timeout, const HttpPairs& headers = {},
                                   const HttpPairs& queryString = {});
    static HttpRequestContext PostJson(std::string url, std::string body, TimeSpan timeout, HttpPairs headers = {},
                                       const HttpPairs& queryString = {});

    std::string ToString() const;
};

struct HttpResponseContext {
    std::string Body;
    int64_t StatusCode = 0;

    const std::string& GetBodyAsString() const { return Body; }
    std::string ToString() const;
};

struct HttpTextureResponseContext {
    Picture Texture;
    int64_t StatusCode = 0;

    std::string ToString() const;
};

}  // namespace tessary::backend
