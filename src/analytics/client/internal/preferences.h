#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "analytics/client/internal/file_helper.h"
#include "platform/container/inject.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::analytics {

/// The index file: which batch is being filled, and how far back unsent ones may lie. Main thread only.
class Preferences {
public:
    /// Whatever state the file is in, the indexes then cover the batch files on disk.
    void Read(const FileHelper& files);
    /// Does nothing unless the record has changed. After a failure it answers false, and the next call tries again.
    bool Write();

    /// The installation's identifier, as 32 hexadecimal digits.
    std::string Guid() const;
    uint64_t CurrentBatchIndex() const { return currentBatchIndex; }
    uint64_t OldestBatchIndex() const { return oldestBatchIndex; }
    /// The oldest version whose folder may still hold a batch.
    uint32_t LastSchemaKnown() const { return lastSchemaKnown; }

    void SetCurrentBatchIndex(uint64_t index) { dirty |= std::exchange(currentBatchIndex, index) != index; }
    void SetOldestBatchIndex(uint64_t index) { dirty |= std::exchange(oldestBatchIndex, index) != index; }
    void SetLastSchemaKnown(uint32_t version) { dirty |= std::exchange(lastSchemaKnown, version) != version; }

private:
    bool ReadFields();
    bool AreIndexesPlausible() const;
    void CreateDefault();
    void RecoverIndexes(const FileHelper& files);
    void FixLateCurrentBatchIndex(const FileHelper& files);

    Inject<IAppMonitoring> monitoring;
    std::string filePath;
    std::array<uint8_t, 16> guidByteArray{};
    uint64_t currentBatchIndex = 1;
    uint64_t oldestBatchIndex = 0;
    uint32_t lastSchemaKnown = ActualVersion.Number;
    bool dirty = false;
    bool isFailing = false;
};

}  // namespace tessary::analytics
