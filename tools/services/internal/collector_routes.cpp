/*
 * Takes in analytics batches by POST and checks them before keeping them. Collect tests the query,
 * then the headers, then the body, and answers 400 at the first that fails. An accepted batch is
 * written as it came, still compressed, to a folder for its device.
 */
#include <fmt/format.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <fstream>
#include <regex>

#include "services/internal/router.h"

namespace tessary::services {
namespace {

/// For each device, so that the folder does not grow for ever.
constexpr std::uint64_t BatchesKept = 1000;

struct HeaderRule {
    const char* Name;
    std::regex Value;
};

// Built on the first call and then shared, as compiling a regex is slow. Collect matches a pattern
// against the whole value, so ".+" means present and not empty.
const std::array<HeaderRule, 7>& HeaderRules() {
    static const std::array<HeaderRule, 7> rules{{
        {"content-type", std::regex("application/octet-stream")},
        {"api-key", std::regex(".+")},
        {"embrace-id", std::regex(".+")},
        {"app-version", std::regex(".+")},
        {"schema-version", std::regex(R"(1\.0\.0|2\.0\.0|2\.1\.0)")},
        {"corvath-version", std::regex(R"(\d+\.\d+\.\d+)")},
        {"ts", std::regex(R"(\d{15,17})")},  // Microseconds; a coarser unit would have fewer digits.
    }};
    return rules;
}

// Inflates the body only to see whether it ends properly, and throws the output away 4096 bytes at
// a time.
bool IsWholeGzipStream(const std::string& body) {
    // Adding 16 to the window bits makes zlib accept a gzip header and no other.
    constexpr int GzipOnly = MAX_WBITS + 16;
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(body.data());
    stream.avail_in = static_cast<uInt>(body.size());
    std::array<Bytef, 4096> discarded{};
    int status = inflateInit2(&stream, GzipOnly);
    // A body that is cut short ends the loop with Z_BUF_ERROR, as inflate can make no more
    // progress.
    while (status == Z_OK) {
        stream.next_out = discarded.data();
        stream.avail_out = discarded.size();
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflateEnd(&stream);
    // Input left over means that something follows the stream, and that is refused as well.
    return status == Z_STREAM_END && stream.avail_in == 0;
}

/// A batch that comes twice, because its reply was lost, replaces itself.
void Keep(const std::filesystem::path& folder, std::uint64_t index, const std::string& body) {
    const auto pathOf = [&](std::uint64_t number) { return folder / fmt::format("{:08}.bin.gz", number); };
    std::filesystem::create_directories(folder);
    std::ofstream(pathOf(index), std::ios::binary) << body;
    // Drops the one batch that falls out of the window: storing 1500 removes 500, which leaves 501
    // to 1500 when the numbers come in sequence.
    if (index >= BatchesKept) std::filesystem::remove(pathOf(index - BatchesKept));
}

Reply Collect(const ReceivedRequest& request, World& world) {
    // At most 18 digits for b, so that std::stoull below cannot overflow.
    static const std::regex Query(R"(b=(\d{1,18})&h=\d{1,10}(&f=1)?)");
    std::smatch query;
    if (!std::regex_match(request.Query, query, Query)) return Rejected(400, "The query is not b, h and perhaps f");
    for (const auto& [name, pattern] : HeaderRules()) {
        const auto header = request.Headers.find(name);
        if (header == request.Headers.end() || !std::regex_match(header->second, pattern)) {
            return Rejected(400, fmt::format("The header {} is missing or wrong", name));
        }
    }
    if (!IsWholeGzipStream(request.Body)) return Rejected(400, "The body is not a gzip stream");

    // Without a data folder batches are checked and answered alike, but not kept.
    if (!world.DataFolder.empty()) {
        // The folder is named by a digest, since the header may hold characters that do not fit a
        // path. The rules above have made sure that the header exists.
        Keep(world.DataFolder / "analytics" / Digest(request.Headers.at("embrace-id")), std::stoull(query[1]),
             request.Body);
    }
    return {.ContentType = "text/plain"};
}

}  // namespace

void AddCollectorRoutes(Router& router) {
    router.Raw("POST", "/v1/event", Collect);
}

}  // namespace tessary::services
