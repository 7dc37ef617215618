/*
 * Turns a Get or Post into a call to ObserveRequest, which receives the transport, a RequestStyle
 * and the request as plain data. The text services come from one template and differ only in the
 * interface they implement and the style fixed at compile time, so another one takes a style and
 * an alias, not a class. The byte service has its own Get and hands its Post to a text service.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "backend/web/web_services.h"
#include "platform/container/inject.h"
#include "platform/http/web_transport.h"

namespace tessary::backend {

/// What tells the request services apart; they share one transport and one way of retrying.
struct RequestStyle {
    /// Starts each log line. Without one nothing is logged.
    std::string_view Label;
    // Gives the failure as an exception_ptr, so each style can fail with its own exception type
    // while the request code stays the same.
    std::exception_ptr (*MakeError)(const WebResponse& response);
    bool ReadsLocalFiles = false;
    bool RetriesGet = true;
    double SecondsBetweenAttempts = 0;
};

extern const RequestStyle HttpClientStyle;
extern const RequestStyle WebRequestStyle;
extern const RequestStyle LegacyStyle;

Observable<std::string> ObserveRequest(IWebTransport& transport, const RequestStyle& style, WebRequest request,
                                       int nbTry);

// A reference used as a template argument must name an object with static storage, so Style
// outlives every observable made here.
template <class Interface, const RequestStyle& Style>
class ObservableRequestService final : public Interface {
public:
    Observable<std::string> Get(const std::string& url, int nbTry) override {
        // A style that does not retry Get turns the caller's count into 0, so nbTry = 3 still
        // means a single attempt.
        return ObserveRequest(*transport, Style, {.Url = url}, Style.RetriesGet ? nbTry : 0);
    }

    Observable<std::string> Post(const std::string& url, const WebHeaders& header, const std::string& data,
                                 int nbTry) override {
        return ObserveRequest(*transport, Style, {HttpMethod::Post, url, {header.begin(), header.end()}, data}, nbTry);
    }

private:
    Inject<IWebTransport> transport;
};

using ObservableHttpClientRequestService = ObservableRequestService<IObservableHttpClientService, HttpClientStyle>;
using ObservableWebRequestService = ObservableRequestService<IObservableWebRequestService, WebRequestStyle>;
using ObservableLegacyWebService = ObservableRequestService<IObservableTextService, LegacyStyle>;

class ObservableWebRequestByteService final : public IObservableWebRequestByteService {
public:
    Observable<std::vector<uint8_t>> Get(const std::string& url) override;
    Observable<std::string> Post(const std::string& url, const WebHeaders& header, const std::string& data,
                                 int nbTry = 0) {
        return text.Post(url, header, data, nbTry);
    }

private:
    ObservableWebRequestService text;
};

}  // namespace tessary::backend
