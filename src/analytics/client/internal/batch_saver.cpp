/*
 * Saves the open batch whenever a pass finds changes, and closes it after a growing number of
 * passes or once it is too large. Packing happens before the worker is involved; the worker then
 * compresses and writes, and its failures come back as text to be logged here. A closed batch that
 * could not be written goes straight to the uploader from memory.
 */
#include "analytics/client/internal/batch_saver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analytics/client/internal/batch_manager.h"
#include "analytics/client/internal/compression_helper.h"
#include "platform/storage/files.h"
#include "platform/tasks/waits.h"

namespace tessary::analytics {
namespace {

constexpr size_t MaxPackedSize = 3072;
constexpr int MaxBatchProgression = 20;

struct WriteOutcome {
    std::string Compressed;
    /// Empty when the file was written.
    std::vector<std::string> Failures;
};

/// Runs on the worker.
WriteOutcome WriteBatch(const std::string& path, const std::string& bytes) {
    WriteOutcome outcome{.Compressed = CompressionHelper::Compress(bytes)};
    try {
        CreateFolder(FolderOf(path));
        ReplaceFile(path, outcome.Compressed);
        return outcome;
    } catch (const FileException& error) {
        outcome.Failures.push_back(std::string("Cannot write batch ") + error.what());
    }
    try {
        // An earlier save would otherwise be uploaded as if it were the whole batch.
        if (FileExists(path)) DeleteFile(path);
    } catch (const FileException& error) {
        outcome.Failures.push_back(std::string("Cannot delete failed write, ") + error.what());
    }
    return outcome;
}

}  // namespace

// `loopCount` has to grow from pass to pass. If only time closes batches, the rolls fall on passes
// 5, 6, 8 and 11, with the gap growing by one until it stays at 20.
Task<> BatchSaver::SaveBatchLoopAction(int loopCount, CancellationToken token) {
    const bool createNewBatch = loopCount >= nextBatchLoopCount;
    if (!createNewBatch && !batchManager.DirtyWithFile) co_return;

    std::optional<PackedBatch> packed = batchManager.PrepareBatchToWrite(createNewBatch, MaxPackedSize);
    // A timed roll counts even when there was nothing to pack, and a batch closed by its size
    // restarts the wait as well.
    if (createNewBatch || (packed && packed->IsClosed)) {
        batchProgression = std::min(batchProgression + 1, MaxBatchProgression);
        nextBatchLoopCount = loopCount + batchProgression;
    }
    if (packed) co_await SaveCurrentBatchAsync(std::move(*packed), token);
}

Task<> BatchSaver::SaveCurrentBatchAsync(PackedBatch packed, CancellationToken token) {
    const BatchFile file{files.GetBinaryFilePath(packed.Index, ActualVersion.Number), packed.Index};
    // Only the bytes move into the job, so the index and `IsClosed` can still be read afterwards.
    WriteOutcome outcome = co_await RunOnWorker(
        [path = file.Path, bytes = std::move(packed.Bytes)] { return WriteBatch(path, bytes); }, token);
    if (outcome.Failures.empty()) co_return;

    // Packing has cleared the dirty flag. Setting it again makes the next pass retry, with the
    // events added since.
    batchManager.DiskErrorReported = batchManager.DirtyWithFile = true;
    for (const std::string& failure : outcome.Failures) {
        monitoring->LogMessage("[Corvath] - SaveCurrentBatchAsync - " + failure, MonitoringSeverity::Warning);
    }
    // An open batch needs no upload here, as its events are still in the batch manager.
    if (packed.IsClosed) co_await uploader.UploadPost(file, std::move(outcome.Compressed), /*isImmediate=*/true, token);
}

}  // namespace tessary::analytics
