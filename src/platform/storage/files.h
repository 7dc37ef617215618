#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// These throw FileException. Game code goes through IIoService, which turns that into a result.
namespace tessary {

struct FileException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder is there and the file is not. A missing folder is a plain FileException.
struct FileNotFoundException : FileException {
    using FileException::FileException;
};

std::string ReadFile(const std::string& path);
/// All or nothing: after a failure or a kill the file still has its previous content. The folder must exist.
void ReplaceFile(const std::string& path, std::string_view content);
/// A file that does not exist is not an error.
void DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
/// With its parents.
void CreateFolder(const std::string& path);
std::string FolderOf(const std::string& path);

}  // namespace tessary
