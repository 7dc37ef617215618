/*
 * Reads, replaces, deletes and sets aside whole files, with one background thread for writes that
 * the caller does not wait for. Queued calls hand a job to the single Writer, which puts each file
 * in place through a temporary one. Calls that touch a file directly first wait for that queue to
 * drain, so they see what was queued before them. Failures on the writer are collected as
 * messages, which a calling thread logs later.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error) {
    const std::string message =
        "Could not " + std::string(action) + " \"" + path + "\": " + std::generic_category().message(error);
    // ENOENT is also what a missing folder gives, so the folder is probed to tell the two apart.
    // The error comes in as a parameter because calls made here may change errno.
    if (error == ENOENT && access(FolderOf(path).c_str(), F_OK) == 0) throw FileNotFoundException(message);
    throw FileException(message);
}

/// Gives zero or an error number.
int WriteToDisk(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // fwrite gives 0 for an empty item, hence the separate test for empty content. The data is
    // synced before the caller renames the file, so that the final name never refers to content
    // that has not reached the disk.
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
    // errno is read before `file` closes on return, which could change it.
    return written ? 0 : errno;
}

void ReplaceNow(const std::string& path, std::string_view content) {
    // A fixed name, so that what a kill leaves behind is reused by the next write.
    const std::string temporary = path + ".tmp";
    int error = WriteToDisk(temporary, content);
    // The rename swaps the content in one step: `path` holds either the old content or all of the
    // new.
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return;
    unlink(temporary.c_str());
    Fail("write", path, error);
}

/// The one thread that writes queued files, one after another.
class Writer {
public:
    // Run returns only once the queue is empty, so the join also waits for the jobs still queued.
    ~Writer() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Add(std::vector<FileContent> files, bool together, std::function<void()> onFailure) {
        Job job{std::move(files), together, std::move(onFailure)};
        const std::lock_guard lock(mutex);
        // Only the last in the queue may be replaced: skipping an earlier one would reorder the files.
        if (!queue.empty() && queue.back().SupersededBy(job)) {
            // Run takes a job off the queue before performing it, so the one replaced here has not
            // begun; its OnFailure goes with it. With A1 and B1 queued, A2 is appended because the
            // last is B; a following A3 replaces A2, leaving A1, B1, A3.
            queue.back() = std::move(job);
            return;
        }
        queue.push_back(std::move(job));
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
        wake.notify_one();
    }

    void Wait() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the job being performed has already left it, and only
        // `busy` shows it.
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

    std::vector<std::string> TakeFailures() {
        const std::lock_guard lock(mutex);
        return std::exchange(failures, {});
    }

private:
    struct Job {
        std::vector<FileContent> Files;
        /// On a failure, deletes every file of the job rather than keeping the previous content.
        bool Together = false;
        std::function<void()> OnFailure;

        bool SupersededBy(const Job& later) const {
            return Together == later.Together &&
                   std::ranges::equal(Files, later.Files, {}, &FileContent::Path, &FileContent::Path);
        }
    };

    /// Gives the messages of what failed.
    static std::vector<std::string> Perform(const Job& job) {
        std::vector<std::string> failures;
        for (const FileContent& file : job.Files) {
            try {
                ReplaceNow(file.Path, file.Content);
            } catch (const FileException& error) {
                failures.emplace_back(error.what());
                break;
            }
        }
        if (failures.empty()) return failures;
        if (job.Together) {
            for (const FileContent& file : job.Files) {
                if (unlink(file.Path.c_str()) == 0 || errno == ENOENT) continue;
                const std::string reason = std::generic_category().message(errno);
                failures.push_back("Could not delete \"" + file.Path + "\": " + reason);
            }
        }
        // Runs on the writer thread while `busy` is still set, so Wait returns only after it. For
        // the same reason it must not call anything that waits for the queue, which would never
        // return.
        if (job.OnFailure) job.OnFailure();
        return failures;
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Stopping alone does not end the loop; what is queued is written first.
            if (queue.empty()) return;
            const Job job = std::move(queue.front());
            queue.pop_front();
            busy = true;
            // The lock is released during the disk work so that Add does not block the caller.
            lock.unlock();
            std::vector<std::string> failed = Perform(job);
            lock.lock();
            // Stored before `busy` is cleared, so that whoever returns from Wait finds the
            // failures of every finished job.
            std::ranges::move(failed, std::back_inserter(failures));
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    bool busy = false;
    bool stopping = false;
    std::vector<std::string> failures;
    std::thread thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

void LogFailedWrites() {
    for (const std::string& failure : TheWriter().TakeFailures()) Log::Exception(failure);
}

}  // namespace

void ReplaceFileSoon(const std::string& path, std::string content, std::function<void()> onFailure) {
    LogFailedWrites();
    TheWriter().Add({{path, std::move(content)}}, /*together=*/false, std::move(onFailure));
}

void ReplaceFilesSoon(std::vector<FileContent> files, std::function<void()> onFailure) {
    LogFailedWrites();
    TheWriter().Add(std::move(files), /*together=*/true, std::move(onFailure));
}

void FinishWrites() {
    TheWriter().Wait();
    LogFailedWrites();
}

std::string ReadFile(const std::string& path) {
    TheWriter().Wait();
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) Fail("read", path, errno);
    std::string content;
    char buffer[1 << 16];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) content.append(buffer, count);
    // fread gives zero both at the end of the file and on an error; ferror tells which it was.
    if (std::ferror(file.get())) Fail("read", path, errno);
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    TheWriter().Wait();
    ReplaceNow(path, content);
}

void DeleteFile(const std::string& path) {
    TheWriter().Wait();
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

bool FileExists(const std::string& path) {
    TheWriter().Wait();
    std::error_code unreadable;
    // With the error code, a path that cannot be examined gives false instead of an exception.
    return std::filesystem::is_regular_file(path, unreadable);
}

std::string KeepDamagedFile(const std::string& path, std::string_view reason) {
    // A rename, so that the copy is whole and the name is free for the fresh file; a queued write must land first.
    TheWriter().Wait();
    const std::string kept = path + ".damaged";
    const std::string quoted = "\"" + path + "\"";
    if (std::rename(path.c_str(), kept.c_str()) == 0) {
        return "Could not read " + quoted + " and kept it as \"" + kept + "\": " + Shortened(reason, 240);
    }
    const std::string failure = std::generic_category().message(errno);
    return "Could not read " + quoted + " (" + Shortened(reason, 240) + ") nor keep it aside: " + failure;
}

std::string Shortened(std::string_view text, size_t limit) {
    const bool cut = text.size() > limit;
    // Leaves three bytes for the dots: with a limit of 80, a text of 100 bytes is cut at 77. The
    // loop below then steps back over UTF-8 continuation bytes, so that no letter is split. The
    // subtraction is unsigned, so `limit` must be at least 3.
    size_t end = cut ? limit - 3 : text.size();
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // A damaged file's bytes: what is not text becomes the replacement character.
    std::u16string letters = ToUtf16(text.substr(0, end));
    // Line feeds are below the space too, so they cannot break up a log line.
    std::ranges::replace_if(letters, [](char16_t letter) { return letter < u' ' || letter == u'\x7F'; }, u'\uFFFD');
    return ToUtf8(letters) + (cut ? "..." : "");
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    // A bare name such as "a.json" has an empty parent, which stands for the current folder.
    return folder.empty() ? "." : folder;
}

}  // namespace tessary
