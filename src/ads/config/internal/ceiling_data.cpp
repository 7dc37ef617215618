/*
 * Turns the ceiling cache into a compact byte string and back, and keeps that string in a file.
 * Serialize and ReadEntry handle the fields in the same order, so a change to one needs the same
 * change to the other and a new Version. Reading consumes a view from its front, and each entry
 * joins the cache only when it is complete.
 */
#include "ads/config/internal/ceiling_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ranges>

#include "platform/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace tessary::ads::CeilingDataSerialization {
namespace {

// Files with any other number are read as empty, so raise it whenever the layout changes.
constexpr uint8_t Version = 1;
constexpr double Precision = 100000;

template <class Integer>
void Write(std::string& bytes, Integer value) {
    // The lowest byte goes first, so a 16-bit 258 is written as 2, 1.
    for (size_t i = 0; i < sizeof(Integer); ++i) bytes += static_cast<char>(static_cast<uint64_t>(value) >> 8 * i);
}

// Moves the caller's view past `count` bytes and returns those bytes. The size is checked first,
// because substr would throw std::out_of_range, which the handler in Deserialize does not catch.
std::string_view Take(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw std::runtime_error("The ad ceiling cache ends inside an entry");
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

template <class Integer>
Integer Read(std::string_view& bytes) {
    uint64_t value = 0;
    for (const char byte : Take(bytes, sizeof(Integer)) | std::views::reverse)
        value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<Integer>(value);
}

// Stores 0.0004 as 40 and cuts off anything finer than 1/100000. NaN and values beyond 32 bits are
// handled before the cast, which would be undefined for them.
int32_t ToStored(double revenue) {
    return std::isnan(revenue) ? 0
                               : static_cast<int32_t>(std::clamp<double>(revenue * Precision, INT32_MIN, INT32_MAX));
}

void ReadEntry(std::string_view& bytes, CeilingDataCache& cache) {
    CeilingData data{AdType{Read<uint8_t>(bytes)}};
    if (data.AdType > AdType::MRec) throw std::runtime_error("The ad ceiling cache names an unknown ad type");
    const auto idLength = Read<uint16_t>(bytes);
    const std::string adUnit(Take(bytes, idLength));
    data.DisplayCount = Read<uint64_t>(bytes);
    data.BidHistory.resize(Read<uint8_t>(bytes));
    for (double& revenue : data.BidHistory) revenue = Read<int32_t>(bytes) / Precision;
    // emplace leaves an existing entry alone, so the first of two equal ids is kept and the second
    // counts as damage.
    if (!cache.emplace(adUnit, std::move(data)).second)
        throw std::runtime_error("The ad ceiling cache repeats an ad unit");
}

}  // namespace

std::string Path() {
    return PersistentDataPath("orvane-cache/ads/c.bin");
}

std::string Serialize(const CeilingDataCache& cache) {
    std::string bytes;
    Write(bytes, Version);
    for (const auto& [adUnit, data] : cache) {
        // The number of revenues is stored in one byte, so no more than 255 can be written.
        const auto revenues = data.BidHistory | std::views::take(UINT8_MAX);
        Write(bytes, static_cast<uint8_t>(data.AdType));
        Write(bytes, static_cast<uint16_t>(adUnit.size()));
        bytes += adUnit;
        Write(bytes, data.DisplayCount);
        Write(bytes, static_cast<uint8_t>(revenues.size()));
        for (const double revenue : revenues) Write(bytes, ToStored(revenue));
    }
    return bytes;
}

CeilingDataCache Deserialize(std::string_view bytes, std::string_view source) {
    CeilingDataCache cache;
    if (bytes.empty() || Read<uint8_t>(bytes) != Version) return cache;
    try {
        while (!bytes.empty()) ReadEntry(bytes, cache);
    } catch (const std::runtime_error& damage) {
        Log::Exception("{}: {}; the entries before it are kept", source, damage.what());
    }
    return cache;
}

void SerializeToFile(const std::string& path, const CeilingDataCache& cache) {
    try {
        CreateFolder(FolderOf(path));
        ReplaceFile(path, Serialize(cache));
    } catch (const FileException&) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing, so saving stays silent for
        // the caller.
        std::filesystem::remove(path, ignored);
    }
}

CeilingDataCache DeserializeFromFile(const std::string& path) {
    try {
        // A missing file, as on a first start, gives an empty cache without a log entry.
        if (FileExists(path)) return Deserialize(ReadFile(path), path);
    } catch (const FileException& error) {
        Log::Exception(error);
    }
    return {};
}

}  // namespace tessary::ads::CeilingDataSerialization
