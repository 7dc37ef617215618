/*
 * Ties the preference store and the persistent paths to one locked folder for as long as a
 * DataFolder lives. Construction locks the folder, publishes its path and then loads the
 * preferences; destruction saves them, clears the path and gives up the lock last.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"

namespace tessary {
namespace {

std::string& OpenPath() {
    static std::string path;
    return path;
}

// The system drops the lock with the process, so a crash never leaves the folder locked.
int Lock(const std::string& folder) {
    CreateFolder(folder);
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw FileException("Could not open the data folder \"" + folder + "\"");
    // LOCK_NB makes this fail at once instead of waiting for the other holder. No DataFolder
    // exists yet to close the descriptor, so it is closed here.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw DataFolderInUseException("The game is already running with the data folder \"" + folder + "\"");
    }
    return lock;
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : lock(Lock(path)) {
    // Must come before the next line, since PersistentDataPath throws while this is empty.
    OpenPath() = path;
    PreferenceStore::Open(PersistentDataPath("preferences.json"));
}

DataFolder::~DataFolder() {
    PreferenceStore::Close();  // Which also finishes every queued write, while the folder is still ours.
    OpenPath().clear();
    close(lock);
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "letterfield-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in place, so `path` then holds the real folder.
    if (!mkdtemp(path.data())) throw FileException("Could not create \"" + path + "\"");
}

TemporaryFolder::~TemporaryFolder() {
    // Removing the folder first would make writes still queued for it fail.
    FinishWrites();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

const std::string& PersistentDataPath() {
    if (OpenPath().empty()) throw std::logic_error("No data folder is open");
    return OpenPath();
}

std::string PersistentDataPath(std::string_view fileName) {
    return PersistentDataPath() + "/" + std::string(fileName);
}

int64_t AvailableBytesAt(const std::string& path) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    return error ? -1 : static_cast<int64_t>(space.available);
}

}  // namespace tessary
