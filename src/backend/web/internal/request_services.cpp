/*
 * Turns a web request into an observable that sends it on subscription and yields one body or one
 * error. ObserveRequest starts Deliver, which repeats Attempt while it fails and retries remain.
 * Attempt reports a failure as a response with Error set. A RequestStyle sets the log label, the
 * exception type, the wait between attempts and whether local files are read.
 */
#include "backend/web/internal/request_services.h"

#include <memory>

#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessary::backend {
namespace {

// Holds for each attempt: under LegacyStyle two retries can take 60 seconds of attempts and 6 of
// waiting.
constexpr double TimeoutSeconds = 20;
constexpr std::string_view FileScheme = "file://";

template <class TException>
std::exception_ptr ErrorOf(const WebResponse& response) {
    return std::make_exception_ptr(TException(response.Error, response.Headers));
}

Task<WebResponse> Attempt(IWebTransport* transport, const RequestStyle* style, WebRequest request,
                          CancellationToken token) {
    // Drops the scheme of a file; a web address keeps its own and so fails the test for a leading
    // slash.
    const std::string path = request.Url.substr(request.Url.starts_with(FileScheme) ? FileScheme.size() : 0);
    try {
        if (style->ReadsLocalFiles && path.starts_with('/')) {
            // Awaited inside the try, so that a failed read becomes an error response too.
            co_return co_await RunOnWorker([path] { return WebResponse{.Body = ReadFile(path)}; }, token);
        }
        co_return co_await transport->SendWithin(std::move(request), TimeoutSeconds, TimeMode::Unscaled, token);
    } catch (const OperationCanceled&) {
        // As an error response, a cancellation would be retried and reported to a subscriber that
        // has left.
        throw;
    } catch (const std::exception& error) {
        co_return WebResponse{.Error = error.what()};
    }
}

Task<> Deliver(IWebTransport* transport, const RequestStyle* style, WebRequest request, int nbTry, rx::Sink sink,
               CancellationToken token) {
    const auto log = [&](LogLevel level, std::string_view what, const WebResponse& failed) {
        if (style->Label.empty()) return;
        Log::Write(level, fmt::format("{} {} ({}) {}: {}", style->Label, EnumName(request.Method), request.Url, what,
                                      failed.Error));
    };

    WebResponse response = co_await Attempt(transport, style, request, token);
    // nbTry counts retries, so 2 allows three attempts and 0 allows one. Failures before the last
    // are logged as warnings.
    for (; !response.Error.empty() && nbTry > 0; --nbTry) {
        log(LogLevel::Warning, "Retry after error", response);
        if (style->SecondsBetweenAttempts > 0) co_await Delay(style->SecondsBetweenAttempts, token, TimeMode::Unscaled);
        response = co_await Attempt(transport, style, request, token);
    }

    if (response.Error.empty()) {
        sink.Next(&response.Body);
        sink.Complete();
    } else {
        log(LogLevel::Error, "error", response);
        sink.Error(style->MakeError(response));
    }
}

}  // namespace

const RequestStyle HttpClientStyle{.Label = "HttpClient", .MakeError = ErrorOf<HttpClientRequestErrorException>};
const RequestStyle WebRequestStyle{
    .Label = "WebRequest", .MakeError = ErrorOf<WebRequestErrorException>, .ReadsLocalFiles = true};
// The empty label turns logging off.
const RequestStyle LegacyStyle{
    .Label = "", .MakeError = ErrorOf<WebRequestErrorException>, .RetriesGet = false, .SecondsBetweenAttempts = 3};

Observable<std::string> ObserveRequest(IWebTransport& transport, const RequestStyle& style, WebRequest request,
                                       int nbTry) {
    return Observable<std::string>([&transport, &style, request = std::move(request), nbTry](const rx::Sink& sink) {
        const auto subscribed = std::make_shared<CancellationTokenSource>();
        // Added before the request starts, so that leaving cancels an attempt or the wait before
        // the next.
        sink.Life().Add(Subscription([subscribed] { subscribed->Cancel(); }));
        // The outcome goes to the sink, so the task is not awaited. The transport and the style
        // are held by pointer and must outlive it.
        Deliver(&transport, &style, request, nbTry, sink, subscribed->Token()).Forget();
    });
}

Observable<std::vector<uint8_t>> ObservableWebRequestByteService::Get(const std::string& url) {
    // Makes a single attempt and copies the body byte for byte, with no decoding.
    return text.Get(url, 0).Select(
        [](const std::string& body) { return std::vector<uint8_t>(body.begin(), body.end()); });
}

}  // namespace tessary::backend
