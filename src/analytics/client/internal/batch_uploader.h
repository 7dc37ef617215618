#pragma once

#include <cstdint>
#include <string>

#include "analytics/client/internal/file_helper.h"
#include "platform/container/inject.h"
#include "platform/device/device.h"
#include "platform/http/web_transport.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

namespace tessary::analytics {

/// The collector's protocol.
class BatchUploader {
public:
    BatchUploader();

    bool HasCollector() const { return !Host().empty(); }

    /// Posts the bytes of a batch file, and answers whether the collector accepted them. An immediate upload is that
    /// of a batch which could not be stored.
    Task<bool> UploadPost(BatchFile batch, std::string bytes, bool isImmediate, CancellationToken token);

private:
    std::string Host() const;
    void LogError(int statusCode, const std::string& error);

    Inject<IWebTransport> transport;
    Inject<IAppMonitoring> monitoring;
    Inject<IDevice> device;
    Inject<IClock> clock;
    Inject<Settings> settings;
    /// Tells the requests of one run from those of another, so it must not follow the game's seed.
    int32_t hash;
};

}  // namespace tessary::analytics
