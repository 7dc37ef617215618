#pragma once

#include <string>
#include <string_view>

namespace tessary::analytics::CompressionHelper {

/// A whole gzip stream.
std::string Compress(std::string_view bytes);

/// Whether the bytes begin as a gzip stream does.
inline bool Check(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

}  // namespace tessary::analytics::CompressionHelper
