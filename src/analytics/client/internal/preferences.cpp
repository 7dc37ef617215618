#include "analytics/client/internal/preferences.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/guid.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessary::analytics {
namespace {

// The file holds the format version, the identifier, the current index, the oldest index and, since format 2, the
// last known schema version.
constexpr uint16_t FormatVersion = 2;
static_assert(std::endian::native == std::endian::little, "The index file is little-endian");

/// Where each byte of the identifier's text form lies in the file, whose first three groups are little-endian.
constexpr std::array<size_t, 16> GuidByteOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

/// More than months of play without a network could leave waiting.
constexpr uint64_t ImplausibleBacklog = 1'000'000;

/// Leaves the field as it is when the file ends first.
template <class Field>
bool ReadField(std::istream& file, Field& field) {
    Field value{};
    if (file.read(reinterpret_cast<char*>(&value), sizeof value)) field = value;
    return file.good();
}

void WriteFields(std::ostream& file, const auto&... fields) {
    (file.write(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
}

}  // namespace

void Preferences::Read(const FileHelper& files) {
    filePath = files.GetPreferencesFilePath();
    dirty = true;
    if (FileExists(filePath) && ReadFields()) {
        monitoring->LogBreadcrumb(
            fmt::format("[C] Preferences red {} {} {}", currentBatchIndex, oldestBatchIndex, lastSchemaKnown));
        FixLateCurrentBatchIndex(files);
        return;
    }
    if (guidByteArray == decltype(guidByteArray){}) CreateDefault();
    RecoverIndexes(files);
}

bool Preferences::ReadFields() {
    std::ifstream file(filePath, std::ios::binary);
    uint16_t format = 0;
    if (ReadField(file, format) && format != 1 && format != FormatVersion) {
        Log::Error("[Corvath] - Preferences - Cannot read preferences version {} of \"{}\"", format, filePath);
        return false;
    }
    lastSchemaKnown = KnownVersions.front().Number;
    const bool isWhole = ReadField(file, guidByteArray) && ReadField(file, currentBatchIndex) &&
                         ReadField(file, oldestBatchIndex) && (format == 1 || ReadField(file, lastSchemaKnown));
    if (isWhole && AreIndexesPlausible()) return true;
    Log::Exception("[Corvath] - Preferences - Read prefs failed: \"{}\" {}", filePath,
                   isWhole ? "holds implausible indexes" : "ends early");
    return false;
}

bool Preferences::AreIndexesPlausible() const {
    return oldestBatchIndex <= currentBatchIndex && currentBatchIndex - oldestBatchIndex < ImplausibleBacklog &&
           std::ranges::count(KnownVersions, lastSchemaKnown, &SchemaVersion::Number) == 1;
}

void Preferences::CreateDefault() {
    std::string digits = NewGuid();
    std::erase(digits, '-');
    for (size_t i = 0; i < GuidByteOrder.size(); ++i) {
        guidByteArray[GuidByteOrder[i]] = static_cast<uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    }
    monitoring->LogBreadcrumb("[C] Preferences created");
}

// Starting again from 1 would overwrite batches that were never sent.
void Preferences::RecoverIndexes(const FileHelper& files) {
    std::vector<BatchFile> batches = files.ListBatches();
    if (batches.empty()) batches.push_back({.Index = 0, .Version = ActualVersion});
    oldestBatchIndex = std::ranges::min(batches, {}, &BatchFile::Index).Index;
    currentBatchIndex = std::ranges::max(batches, {}, &BatchFile::Index).Index + 1;
    lastSchemaKnown = batches.front().Version.Number;
}

// This also closes the batch that was open when the game last ended.
void Preferences::FixLateCurrentBatchIndex(const FileHelper& files) {
    for (const SchemaVersion& version : KnownVersions) {
        while (FileExists(files.GetBinaryFilePath(currentBatchIndex, version.Number))) ++currentBatchIndex;
    }
}

bool Preferences::Write() {
    if (!dirty) return true;

    // In place and without waiting for the disk, as this is the main thread. The batch files can restore the indexes.
    std::ofstream file(filePath, FileExists(filePath) ? std::ios::binary | std::ios::in : std::ios::binary);
    const bool wasFailing = std::exchange(isFailing, true);
    if (!file) {
        const std::string reason = std::generic_category().message(errno);
        if (!wasFailing)
            monitoring->LogMessage("[Corvath] - Preferences - Write failed " + reason, MonitoringSeverity::Warning);
        return false;
    }
    WriteFields(file, FormatVersion, guidByteArray, currentBatchIndex, oldestBatchIndex, lastSchemaKnown);
    if (!file.flush()) {
        if (!wasFailing) Log::Exception("[Corvath] - Preferences - Write failed");
        return false;
    }
    dirty = isFailing = false;
    return true;
}

std::string Preferences::Guid() const {
    std::string digits;
    for (const size_t place : GuidByteOrder) digits += fmt::format("{:02x}", guidByteArray[place]);
    return digits;
}

}  // namespace tessary::analytics
