#pragma once

#include <optional>
#include <string>

#include "analytics/client/internal/batch_uploader.h"
#include "analytics/client/internal/preferences.h"
#include "analytics/client/internal/task_helper.h"

namespace tessary::analytics {

/// Uploads the closed batches, newest first, and deletes each one that the collector accepts.
class BatchSender {
public:
    /// Beyond this many waiting batches, the oldest are dropped.
    static constexpr uint64_t MaxWaiting = 1000;

    BatchSender(const FileHelper& files, Preferences& preferences, BatchUploader& uploader)
        : files(files), preferences(preferences), uploader(uploader) {}

    /// One pass, which sends at most one batch.
    Task<TaskHelper::TaskRhythmTarget> SendBatchAsync(CancellationToken token);

private:
    Task<> DeleteTooOld(CancellationToken token);
    Task<std::optional<BatchFile>> GetFilePathToSend(CancellationToken token);
    Task<> Remove(BatchFile batch, CancellationToken token);
    std::string Describe(const BatchFile& batch) const;
    void Report(const std::string& message) const;

    Inject<IDevice> device;
    Inject<IAppMonitoring> monitoring;
    const FileHelper& files;
    Preferences& preferences;
    BatchUploader& uploader;
};

}  // namespace tessary::analytics
