#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessary::analytics {

/// A version of the batch schema. Each keeps its batches in a folder of its own.
struct SchemaVersion {
    uint32_t Number;
    const char* Label;
};

/// Oldest first. We only write the last, but still upload what earlier releases left behind.
inline constexpr std::array<SchemaVersion, 3> KnownVersions{{{10000, "1.0.0"}, {20000, "2.0.0"}, {20100, "2.1.0"}}};
inline constexpr SchemaVersion ActualVersion = KnownVersions.back();

struct BatchFile {
    std::string Path;
    uint64_t Index = 0;
    SchemaVersion Version = ActualVersion;
};

/// Where the batches lie. A plain value, so that the worker can have its own copy.
class FileHelper {
public:
    FileHelper() = default;
    explicit FileHelper(std::string rootPath) : rootPath(std::move(rootPath)) {}

    std::string GetRootPathForSchema(uint32_t version) const;
    std::string GetBinaryFilePath(uint64_t index, uint32_t version) const;
    std::string GetPreferencesFilePath() const { return rootPath + "/oa_prefs.dat"; }
    void EnsureFolderForVersion(uint32_t version) const;

    /// Looks in the folder of `firstVersion`, then in the later ones. Throws when it cannot tell.
    std::optional<BatchFile> FindBatch(uint64_t index, uint32_t firstVersion) const;
    /// Every batch file, those of the oldest version first.
    std::vector<BatchFile> ListBatches() const;

private:
    std::string rootPath;
};

}  // namespace tessary::analytics
