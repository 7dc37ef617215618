#include "analytics/client/internal/file_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/storage/files.h"

namespace tessary::analytics {
namespace {

constexpr std::string_view Prefix = "oa_batch_";

std::string FileNameOf(uint64_t index) {
    constexpr uint64_t EightDigits = 100'000'000;
    return fmt::format("{}{:08}.bin", Prefix, index % EightDigits);
}

std::optional<uint64_t> IndexOf(std::string_view fileName) {
    if (!fileName.starts_with(Prefix)) return std::nullopt;
    uint64_t index = 0;
    std::from_chars(fileName.data() + Prefix.size(), fileName.data() + fileName.size(), index);
    return fileName == FileNameOf(index) ? std::optional(index) : std::nullopt;
}

}  // namespace

std::string FileHelper::GetRootPathForSchema(uint32_t version) const {
    return version == KnownVersions.front().Number ? rootPath : fmt::format("{}/{}", rootPath, version);
}

std::string FileHelper::GetBinaryFilePath(uint64_t index, uint32_t version) const {
    return GetRootPathForSchema(version) + "/" + FileNameOf(index);
}

void FileHelper::EnsureFolderForVersion(uint32_t version) const {
    CreateFolder(GetRootPathForSchema(version));
}

std::optional<BatchFile> FileHelper::FindBatch(uint64_t index, uint32_t firstVersion) const {
    for (const SchemaVersion& version : KnownVersions) {
        if (version.Number < firstVersion) continue;
        std::string path = GetBinaryFilePath(index, version.Number);
        if (std::filesystem::exists(path)) return BatchFile{std::move(path), index, version};
    }
    return std::nullopt;
}

std::vector<BatchFile> FileHelper::ListBatches() const {
    std::vector<BatchFile> batches;
    for (const SchemaVersion& version : KnownVersions) {
        std::error_code noSuchFolder;
        for (const auto& entry :
             std::filesystem::directory_iterator(GetRootPathForSchema(version.Number), noSuchFolder)) {
            if (const auto index = IndexOf(entry.path().filename().native()))
                batches.push_back({entry.path(), *index, version});
        }
    }
    return batches;
}

}  // namespace tessary::analytics
