#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessary::content {

namespace fs = std::filesystem;

// A fault that an author has to mend. It reads like a compiler error, so that editors jump to it.
struct ContentError : std::runtime_error {
    ContentError(const fs::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": error: " + message) {}
};

std::string ReadFile(const fs::path& path);
// A reader sees the old file or the new one, never a part.
void WriteFile(const fs::path& path, std::string_view bytes);
void ForEachLine(std::string_view text, const std::function<void(std::string_view line, int number)>& visit);
// Streams the output of a shell command, which must succeed.
void ForEachOutputWord(const std::string& command, const std::function<void(std::string_view word)>& visit);

}  // namespace tessary::content
