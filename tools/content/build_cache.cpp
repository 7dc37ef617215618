/*
 * Keeps the results of slow build steps in files under the user's cache folder. A file's name
 * carries a hash of the running program and of the step's inputs, so a change in either leads to a
 * new file and old entries are never overwritten with different inputs in mind. The cache is
 * optional: with no folder, or one that cannot be written, the product is still made and returned.
 */
#include "build_cache.h"

#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "files.h"

namespace tessary::content {
namespace {

std::optional<fs::path> CacheFolder() {
    // An empty variable counts as unset, so the search moves on to HOME.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "letterfield";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "letterfield";
    return std::nullopt;
}

}  // namespace

// FNV-1a: unlike std::hash it is the same everywhere, which the generator's seeds rely on.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::string Cached(const std::string& name, std::initializer_list<std::string_view> inputs,
                   const std::function<std::string()>& make) {
    const auto folder = CacheFolder();
    if (!folder) return make();

    // Hashing the program itself means that changed code or constants miss the old entries. It is
    // read once per run.
    static const std::uint64_t builder = Hash(ReadFile("/proc/self/exe"));
    std::string key = std::to_string(builder);
    // Each input is hashed apart, so "ab", "c" and "a", "bc" give different keys.
    for (std::string_view input : inputs) key += fmt::format(" {}", Hash(input));
    const fs::path entry = *folder / fmt::format("{}-{:016x}", name, Hash(key));
    // With an error code, a failed check counts as a miss instead of throwing.
    if (std::error_code unreadable; fs::exists(entry, unreadable)) return ReadFile(entry);

    std::string product = make();
    try {
        WriteFile(entry, product);
    } catch (const std::exception& error) {
        fmt::print(stderr, "warning: {} is not cached: {}\n", name, error.what());
    }
    return product;
}

}  // namespace tessary::content
