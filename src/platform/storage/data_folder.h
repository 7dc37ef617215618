#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessary {

struct DataFolderInUseException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder of the player's saves. While this lives, the folder is locked against another copy of the game, and
/// PersistentDataPath and PreferenceStore use it.
class DataFolder {
public:
    /// Creates the folder if needed. Throws DataFolderInUseException, or FileException when it cannot be used.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int lock;
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// The data of a fresh installation, for a test fixture.
struct TemporaryDataFolder {
    TemporaryFolder Folder;
    DataFolder Data{Folder.Path()};
};

/// Both throw std::logic_error when no DataFolder is open.
const std::string& PersistentDataPath();
std::string PersistentDataPath(std::string_view fileName);

/// Free bytes of the storage that holds `path`; negative when unknown.
int64_t AvailableBytesAt(const std::string& path);

}  // namespace tessary
