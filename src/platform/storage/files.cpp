#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tessary {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error) {
    const std::string message =
        "Could not " + std::string(action) + " \"" + path + "\": " + std::generic_category().message(error);
    if (error == ENOENT && access(FolderOf(path).c_str(), F_OK) == 0) throw FileNotFoundException(message);
    throw FileException(message);
}

/// Gives zero or an error number.
int WriteToDisk(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
    return written ? 0 : errno;
}

}  // namespace

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) Fail("read", path, errno);
    std::string content;
    char buffer[1 << 16];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) content.append(buffer, count);
    if (std::ferror(file.get())) Fail("read", path, errno);
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    // A fixed name, so that what a kill leaves behind is reused by the next write.
    const std::string temporary = path + ".tmp";
    int error = WriteToDisk(temporary, content);
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return;
    unlink(temporary.c_str());
    Fail("write", path, error);
}

void DeleteFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

bool FileExists(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

}  // namespace tessary
