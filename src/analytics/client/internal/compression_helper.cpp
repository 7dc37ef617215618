/*
 * Compresses a batch with zlib in a single deflate call, into a buffer sized beforehand for the
 * worst case and cut to the real length at the end.
 */
#include "analytics/client/internal/compression_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

#include "platform/finally.h"

namespace tessary::analytics {

std::string CompressionHelper::Compress(std::string_view bytes) {
    // The added 16 makes zlib write a gzip header and trailer instead of its own, and Check looks
    // for the start of that header.
    constexpr int GzipWindowBits = MAX_WBITS + 16;
    constexpr int DefaultMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("The compressor did not start");
    }
    const Finally release([&stream] { deflateEnd(&stream); });

    // The bound depends on the stream's settings, so it is asked for after the initialisation.
    std::string compressed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    // Any other result means that the stream is incomplete.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("The batch could not be compressed");
    compressed.resize(stream.total_out);
    return compressed;
}

}  // namespace tessary::analytics
