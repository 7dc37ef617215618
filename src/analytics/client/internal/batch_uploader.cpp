/*
 * Posts the bytes of one batch to the collector and reduces the outcome to accepted or not. The
 * host is looked up in the settings on each use, and an empty one turns uploading off.
 * Cancellation passes through to the caller, while other failures are logged and answered with
 * false, so the caller decides what becomes of the batch.
 */
#include "analytics/client/internal/batch_uploader.h"

#include <random>
#include <utility>

#include "analytics/client/internal/time_helper.h"
#include "platform/log.h"

namespace tessary::analytics {
namespace {

constexpr auto PackageVersion = "1.0.7";
constexpr double TimeOut = 30;

// The distribution's default range runs from 0 to the largest int32_t, so the number in the
// address is never negative.
int32_t DrawHash() {
    std::random_device entropy;
    return std::uniform_int_distribution<int32_t>()(entropy);
}

}  // namespace

BatchUploader::BatchUploader() : hash(DrawHash()) {}

// `services.url` wins over the host of either environment. One trailing slash is dropped because
// the path brings its own; a setting of just "/" thus counts as no collector.
std::string BatchUploader::Host() const {
    std::string host = settings->Get("services.url");
    if (host.empty()) host = settings->Get(settings->IsProduction ? "analytics.host.prod" : "analytics.host.dev");
    if (host.ends_with('/')) host.pop_back();
    return host;
}

Task<bool> BatchUploader::UploadPost(BatchFile batch, std::string bytes, bool isImmediate, CancellationToken token) {
    if (!HasCollector()) co_return false;
    // The schema label comes from the batch and not from the running build, since a stored file
    // may be of an earlier schema.
    WebRequest request{
        .Method = HttpMethod::Post,
        .Url = fmt::format("{}/v1/event?b={}&h={}{}", Host(), batch.Index, hash, isImmediate ? "&f=1" : ""),
        .Headers = {{"Content-Type", "application/octet-stream"},
                    {"Api-Key", settings->Get("analytics.api_key")},
                    {"Embrace-Id", monitoring->DeviceId()},
                    {"App-Version", device->ApplicationVersion()},
                    {"Schema-Version", batch.Version.Label},
                    {"corvath-version", PackageVersion},
                    {"Ts", std::to_string(TimeHelper::GetTs(*clock))}},
        .Body = std::move(bytes),
    };

    WebResponse response;
    try {
        response = co_await transport->SendWithin(std::move(request), TimeOut, TimeMode::Unscaled, token);
    } catch (const TimeoutException& timeOut) {
        response.Error = timeOut.what();
    } catch (const OperationCanceled&) {
        // Has to stand before the general handler, so that a cancelled upload is not logged as a
        // failed one.
        throw;
    } catch (const std::exception& error) {
        Log::Error("[Corvath] - Upload - Failed with exception {}", error.what());
        co_return false;
    }

    // A 204 is accepted, a 302 is not.
    const bool accepted = response.StatusCode >= 200 && response.StatusCode <= 299;
    if (!accepted) LogError(response.StatusCode, response.Error);
    co_return accepted;
}

void BatchUploader::LogError(int statusCode, const std::string& error) {
    constexpr int RequestTimeout = 408;
    constexpr int GatewayTimeout = 504;
    // These two statuses stay out of the monitoring, but the log below still shows them outside
    // production.
    if (statusCode != RequestTimeout && statusCode != GatewayTimeout) {
        monitoring->LogMessage(fmt::format("[Corvath] - Upload failed {} {}", statusCode, error),
                               MonitoringSeverity::Warning);
    }
    if (statusCode != 0 && !settings->IsProduction) Log::Error("[Corvath] - Upload - Error {}", statusCode);
}

}  // namespace tessary::analytics
