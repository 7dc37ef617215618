/*
 * Builds HTTP requests and describes requests and responses as text with their tokens masked.
 * PostJson adds its headers and hands over to Post, which escapes the query into the address and
 * merges the headers. Masking touches just the text made by ToString, while the contexts keep the
 * real values for sending.
 */
#include "backend/http/http_contexts.h"

#include <algorithm>
#include <cctype>

#include "backend/http/service_tags.h"
#include "backend/http/text_form.h"

namespace tessary::backend {
namespace {

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Works byte by byte, so a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The range
        // check keeps isalnum from accepting bytes above ASCII under some locales.
        const bool isUnreserved = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").contains(byte);
        escaped += isUnreserved ? std::string(1, static_cast<char>(byte)) : Format("%{0:X2}", int{byte});
    }
    return escaped;
}

/// Works on the text, not on a parsed tree, because a body that was cut short must be masked too.
std::string MaskTokens(std::string body) {
    // The quotes are part of each key, so it matches a whole name and not the tail of a longer
    // one.
    for (const std::string_view key : {R"("gt")", R"("at")", R"("qt")", R"("ut")"}) {
        for (size_t at = body.find(key); at != std::string::npos; at = body.find(key, at + key.size())) {
            const size_t quote = body.find_first_not_of(": \t\r\n", at + key.size());
            // A value that is not a string, such as null, is left as it is, and the search moves
            // on to the next match.
            if (quote == std::string::npos || body[quote] != '"') continue;
            // A backslash skips two characters, so an escaped quote does not end the token. In a
            // body cut short inside a token, end may pass the last character, and replace then
            // stops at the end of the text.
            size_t end = quote + 1;
            while (end < body.size() && body[end] != '"') end += body[end] == '\\' ? 2 : 1;
            body.replace(quote + 1, end - quote - 1, SecretMask);
        }
    }
    return body;
}

std::string PairsText(const HttpPairs& pairs) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : pairs) {
        // Header names are case-insensitive in HTTP, so the token is masked however its name is
        // spelled.
        const bool isSecret = EqualsIgnoreCase(name, AuthenticationHelper::UserTokenHeaderName);
        texts.push_back(NamedText(name, isSecret ? SecretMask : std::string_view(value)).Text);
    }
    return "[" + Join(", ", texts) + "]";
}

}  // namespace

const HttpPairs HttpRequestContext::JsonHeaders{{"Accept", "application/json"}, {"Content-Type", "application/json"}};

HttpRequestContext HttpRequestContext::Get(std::string url, TimeSpan timeout) {
    return {.Method = HttpMethod::Get, .Url = std::move(url), .Timeout = timeout};
}

HttpRequestContext HttpRequestContext::Post(std::string url, std::string body, TimeSpan timeout,
                                            const HttpPairs& headers, const HttpPairs& queryString) {
    HttpRequestContext context{
        .Method = HttpMethod::Post, .Url = std::move(url), .Body = std::move(body), .Timeout = timeout};
    for (const auto& [name, value] : queryString) {
        const auto& escaped = context.CustomQueryString.emplace_back(UrlEscape(name), UrlEscape(value));
        // With x=1 and y=2, "/a" becomes "/a?x=1&y=2", and an address that already has a "?" gets
        // "&" from the start.
        context.Url += (context.Url.contains('?') ? "&" : "?") + escaped.first + "=" + escaped.second;
    }
    for (const auto& header : headers) {
        // A later header replaces an earlier one of exactly the same name and keeps its place in
        // the list.
        const auto earlier = std::ranges::find(context.CustomHeaders, header.first, &HttpPairs::value_type::first);
        if (earlier == context.CustomHeaders.end()) {
            context.CustomHeaders.push_back(header);
        } else {
            *earlier = header;
        }
    }
    return context;
}

HttpRequestContext HttpRequestContext::PostJson(std::string url, std::string body, TimeSpan timeout, HttpPairs headers,
                                                const HttpPairs& queryString) {
    // Appended last, so that in Post they win over an Accept or Content-Type from the caller.
    headers.insert(headers.end(), JsonHeaders.begin(), JsonHeaders.end());
    return Post(std::move(url), std::move(body), timeout, headers, queryString);
}

std::string HttpRequestContext::ToString() const {
    return TextForm({{"Method", ToUpper(EnumName(Method))},
                     {"Url", Url},
                     {"Body", MaskTokens(Body)},
                     {"Timeout", Timeout},
                     {"CustomHeaders", PairsText(CustomHeaders)},
                     {"CustomQueryString", PairsText(CustomQueryString)}});
}

std::string HttpResponseContext::ToString() const {
    return TextForm({{"StatusCode", StatusCode}, {"Body", MaskTokens(Body)}});
}

std::string HttpTextureResponseContext::ToString() const {
    return TextForm({{"Texture", Texture.Name}, {"StatusCode", StatusCode}});
}

}  // namespace tessary::backend
