#pragma once

#include <cstdint>
#include <optional>

namespace tessary::framework::StorageHelper {

/// Nothing when it cannot be measured.
std::optional<uint64_t> AvailableBytesInPersistentDataPath();

}  // namespace tessary::framework::StorageHelper
