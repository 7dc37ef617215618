/*
 * Reads and writes whole files, and hands the lines of a text or the words of a command's output
 * to a callback one at a time. Failures to open, write or run are thrown.
 */
#include "files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace tessary::content {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(path, 1, "cannot read this file");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside the target so that the rename stays within one file system, and the
    // process id keeps two builds apart.
    const fs::path draft = path.string() + ".draft-" + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the check below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + draft.string());
    fs::rename(draft, path);
}

void ForEachLine(std::string_view text, const std::function<void(std::string_view, int)>& visit) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, hence the min.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        visit(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line, number);
    }
}

void ForEachOutputWord(const std::string& command, const std::function<void(std::string_view)>& visit) {
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) throw std::runtime_error("cannot run " + command);
    std::string word;
    for (int byte = 0; (byte = getc_unlocked(output)) != EOF;) {
        if (byte != ' ' && byte != '\n') {
            word += static_cast<char>(byte);
        } else if (!word.empty()) {
            visit(word);
            word.clear();
        }
    }
    // The exit status is known only now, after visit has been called.
    if (pclose(output) != 0) throw std::runtime_error("this command failed: " + command);
}

}  // namespace tessary::content
