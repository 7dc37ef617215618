#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
/// ReplaceFile on the writer thread, so that a frame does not wait for the disk. Writes happen in the order they were
/// asked for, and a write that has not begun yet gives way to a later one of the same file. What a kill can lose is
/// the last few milliseconds of writes, never a file's integrity or their order. The functions of this file wait for
/// the queued writes first. A failure is logged on the thread that asked, at its next call to ReplaceFileSoon or
/// FinishWrites, after `onFailure` has run on the writer.
void ReplaceFileSoon(const std::string& path, std::string content, std::function<void()> onFailure = {});
struct FileContent {
    std::string Path;
    std::string Content;
};
/// ReplaceFileSoon for files that only make sense together, as one write: they are replaced in order, and when one
/// fails the rest are not written and all of them are deleted, so that none is left to go with another's content.
/// A later call for the same paths, in the same order, gives way as a single write does.
void ReplaceFilesSoon(std::vector<FileContent> files, std::function<void()> onFailure = {});
/// Waits until every queued write has ended, and logs those that failed.
void FinishWrites();
/// A file that does not exist is not an error.
void DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
/// Sets aside a file that could not be read as `<path>.damaged`, in place of an earlier one, so that what is written
/// next at `path` cannot lose it. Gives the line to log, which names the file, where it went and `reason`. Does not
/// throw: a file that cannot be moved stays where it is, and the line says so.
std::string KeepDamagedFile(const std::string& path, std::string_view reason);
/// Text from outside, for a log line: at most `limit` bytes, cut between letters, and only printable letters.
std::string Shortened(std::string_view text, size_t limit = 80);
/// With its parents.
void CreateFolder(const std::string& path);
std::string FolderOf(const std::string& path);

}  // namespace tessary
