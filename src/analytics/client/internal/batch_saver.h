#pragma once

#include "analytics/client/internal/batch_uploader.h"

namespace tessary::analytics {

class BatchManager;
struct PackedBatch;

/// Keeps the open batch's file up to date, and decides when the next batch begins.
class BatchSaver {
public:
    BatchSaver(const FileHelper& files, BatchManager& batchManager, BatchUploader& uploader)
        : files(files), batchManager(batchManager), uploader(uploader) {}

    /// One pass. `token` must outlast a pause, because a batch that has been closed exists nowhere else.
    Task<> SaveBatchLoopAction(int loopCount, CancellationToken token);

private:
    Task<> SaveCurrentBatchAsync(PackedBatch packed, CancellationToken token);

    Inject<IAppMonitoring> monitoring;
    const FileHelper& files;
    BatchManager& batchManager;
    BatchUploader& uploader;
    /// The passes between two timed rolls. It starts small, so that even the shortest visit is reported.
    int batchProgression = 0;
    int nextBatchLoopCount = 5;
};

}  // namespace tessary::analytics
