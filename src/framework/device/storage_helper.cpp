/*
 * Measures the free space where the game keeps its data.
 */
#include "framework/device/storage_helper.h"

#include "framework/core/result.h"
#include "platform/storage/data_folder.h"

namespace tessary::framework {

std::optional<uint64_t> StorageHelper::AvailableBytesInPersistentDataPath() {
    const int64_t bytes =
        Attempt([] { return AvailableBytesAt(PersistentDataPath()); }).LogIfException().OrLazy([] { return -1; });
    if (bytes < 0) return std::nullopt;
    return static_cast<uint64_t>(bytes);
}

}  // namespace tessary::framework
