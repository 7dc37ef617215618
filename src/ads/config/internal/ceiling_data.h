#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/records/ad_records.h"

namespace tessary::ads {

struct CeilingData {
    ads::AdType AdType{};
    /// The revenues of the latest impressions, oldest first.
    std::vector<double> BidHistory{};
    uint64_t DisplayCount = 0;

    bool operator==(const CeilingData&) const = default;
};

/// By ad unit.
using CeilingDataCache = std::map<std::string, CeilingData>;

/// The file is a version byte, then for each unit, in little-endian order:
///     type (1), length of the id (2), id, display count (8), number of revenues (1), revenues (4 each, in 1/100000).
namespace CeilingDataSerialization {

std::string Path();
std::string Serialize(const CeilingDataCache& cache);
/// Damage is logged with the name of its `source` and ends the reading; another version reads as empty.
CeilingDataCache Deserialize(std::string_view bytes, std::string_view source);
/// A failed write leaves no file.
void SerializeToFile(const std::string& path, const CeilingDataCache& cache);
CeilingDataCache DeserializeFromFile(const std::string& path);

}  // namespace CeilingDataSerialization
}  // namespace tessary::ads
