#include "analytics/client/internal/batch_sender.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "analytics/client/internal/compression_helper.h"
#include "platform/storage/files.h"
#include "platform/tasks/waits.h"

// The worker takes its jobs in order, and a batch is closed in the same frame as its last write is queued. So a search
// finds every batch that was closed when the search was queued, complete. The indexes only move on the main thread,
// once a job has ended: a pass that is cancelled or fails leaves them alone.
namespace tessary::analytics {
namespace {

using TaskHelper::TaskRhythmTarget;

/// The batches from `Oldest` up to, but not including, `End`.
struct BatchRange {
    FileHelper Files;
    uint64_t Oldest;
    uint64_t End;
    uint32_t FirstVersion;

    /// Counts files, not indexes: while a backlog is sent, newest first, the range only grows. Oldest first.
    std::vector<BatchFile> DeleteAllButNewest(uint64_t kept) const {
        std::vector<BatchFile> batches;
        for (uint64_t index = Oldest; index < End; ++index) {
            if (auto batch = Files.FindBatch(index, FirstVersion)) batches.push_back(std::move(*batch));
        }
        batches.resize(batches.size() - std::min(batches.size(), kept));
        for (const BatchFile& batch : batches) DeleteFile(batch.Path);
        return batches;
    }

    std::optional<BatchFile> FindNewest() const {
        for (uint64_t index = End; index > Oldest; --index) {
            if (auto batch = Files.FindBatch(index - 1, FirstVersion)) return batch;
        }
        return std::nullopt;
    }
};

BatchRange ClosedBatches(const FileHelper& files, const Preferences& preferences) {
    return {files, preferences.OldestBatchIndex(), preferences.CurrentBatchIndex(), preferences.LastSchemaKnown()};
}

}  // namespace

Task<TaskRhythmTarget> BatchSender::SendBatchAsync(CancellationToken token) {
    if (device->Reachability() == NetworkReachability::NotReachable) co_return TaskRhythmTarget::NotApplicable;

    co_await DeleteTooOld(token);
    if (!uploader.HasCollector()) co_return TaskRhythmTarget::CruisingSpeed;
    const std::optional<BatchFile> batch = co_await GetFilePathToSend(token);
    if (!batch) co_return TaskRhythmTarget::CruisingSpeed;

    std::string bytes;
    try {
        bytes = co_await RunOnWorker([path = batch->Path] { return ReadFile(path); }, token);
    } catch (const FileNotFoundException&) {
        Report(fmt::format("File does not exists: {}, path: {}, exists: False", Describe(*batch), batch->Path));
        co_return TaskRhythmTarget::Error;
    } catch (const FileException&) {
        Report("File not red: " + Describe(*batch));
        co_return TaskRhythmTarget::CruisingSpeed;
    }
    if (!CompressionHelper::Check(bytes)) {
        Report(fmt::format("File corrupted, path: {} file length: {}", batch->Path, bytes.size()));
        co_await Remove(*batch, token);
        co_return TaskRhythmTarget::Error;
    }

    if (co_await uploader.UploadPost(*batch, std::move(bytes), /*isImmediate=*/false, token))
        co_await Remove(*batch, token);
    const bool othersWait = preferences.OldestBatchIndex() != preferences.CurrentBatchIndex();
    co_return othersWait ? TaskRhythmTarget::Fast : TaskRhythmTarget::CruisingSpeed;
}

Task<> BatchSender::DeleteTooOld(CancellationToken token) {
    const BatchRange closed = ClosedBatches(files, preferences);
    if (closed.End - closed.Oldest <= MaxWaiting) co_return;
    try {
        const auto deleted = co_await RunOnWorker([closed] { return closed.DeleteAllButNewest(MaxWaiting); }, token);
        for (const BatchFile& batch : deleted) {
            monitoring->LogBreadcrumb(fmt::format("[C] - Deleted {}", batch.Index));
            preferences.SetOldestBatchIndex(batch.Index + 1);
            preferences.SetLastSchemaKnown(batch.Version.Number);
        }
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Report(fmt::format("GetFilePathToSend, delete too old error {}", error.what()));
    }
}

Task<std::optional<BatchFile>> BatchSender::GetFilePathToSend(CancellationToken token) {
    const BatchRange closed = ClosedBatches(files, preferences);
    std::optional<BatchFile> newest;
    try {
        if (closed.Oldest != closed.End) newest = co_await RunOnWorker([closed] { return closed.FindNewest(); }, token);
    } catch (const std::filesystem::filesystem_error& error) {
        Report(fmt::format("GetFilePathToSend, failed {}", error.what()));
        co_return std::nullopt;
    }
    if (!newest) {
        // Only as far as was searched: another batch may have closed meanwhile.
        preferences.SetOldestBatchIndex(closed.End);
        preferences.SetLastSchemaKnown(ActualVersion.Number);
    }
    co_return newest;
}

Task<> BatchSender::Remove(BatchFile batch, CancellationToken token) {
    if (batch.Index == preferences.OldestBatchIndex()) preferences.SetOldestBatchIndex(batch.Index + 1);
    return RunOnWorker([path = std::move(batch.Path)] { DeleteFile(path); }, token);
}

std::string BatchSender::Describe(const BatchFile& batch) const {
    return fmt::format("{}, oldest: {}, current:{}, schema: {}", batch.Index, preferences.OldestBatchIndex(),
                       preferences.CurrentBatchIndex(), batch.Version.Number);
}

void BatchSender::Report(const std::string& message) const {
    monitoring->LogMessage("[Corvath] - " + message, MonitoringSeverity::Error);
}

}  // namespace tessary::analytics
