/*
 * Packs bytes into raw DEFLATE streams and unpacks them with zlib. `Compress` needs a single call,
 * while `Inflate` grows its output step by step, because the stream does not tell its full size
 * beforehand.
 */
#include "engine/data/Deflate.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <new>
#include <utility>

namespace Pelmar::Engine::Deflate {
namespace {

// zlib takes a negative window size to mean a stream without a header.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr std::size_t kInflateStep = 64 << 10;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_streamp)>;

}  // namespace

Bytes Compress(ByteView data) {
    z_stream state{};
    if (deflateInit2(&state, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // Made only once the state is set up; it frees zlib's memory on every way out, exceptions
    // included.
    const StreamEnd end(&state, &deflateEnd);

    // `deflateBound` is zlib's upper limit for this input, so one call with `Z_FINISH` has room to
    // finish.
    Bytes stream(deflateBound(&state, data.size()));
    state.next_in = data.data();
    state.avail_in = static_cast<uInt>(data.size());
    state.next_out = stream.data();
    state.avail_out = static_cast<uInt>(stream.size());
    deflate(&state, Z_FINISH);
    stream.resize(state.total_out);
    return stream;
}

std::optional<std::string> Inflate(ByteView stream, std::size_t sizeLimit) {
    z_stream state{};
    if (!std::in_range<uInt>(stream.size()) || inflateInit2(&state, kRawWindowBits) != Z_OK) return std::nullopt;
    const StreamEnd end(&state, &inflateEnd);
    state.next_in = stream.data();
    state.avail_in = static_cast<uInt>(stream.size());

    std::string data;
    int status = Z_OK;
    // The limit is tested between steps, so a small stream that swells enormously is stopped at
    // most one step past it. A stream cut short ends the loop with a status other than `Z_OK`.
    while (status == Z_OK && state.total_out <= sizeLimit) {
        data.resize(state.total_out + kInflateStep);
        // Set anew each time, since `resize` may have moved the buffer.
        state.next_out = reinterpret_cast<Bytef*>(data.data()) + state.total_out;
        state.avail_out = kInflateStep;
        status = inflate(&state, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END || state.total_out > sizeLimit) return std::nullopt;
    data.resize(state.total_out);
    return data;
}

}  // namespace Pelmar::Engine::Deflate
