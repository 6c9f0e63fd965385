#include "server/http/BodyInflater.h"

#include <zlib.h>

#include <strings.h>

namespace backend {
namespace {

constexpr size_t CHUNK = 16 * 1024;
// zlib's window bits: 15 plus 32 takes a gzip or a zlib header, minus 15 takes raw deflate.
constexpr int GZIP_OR_ZLIB = 15 + 32;
constexpr int RAW_DEFLATE = -15;

bool Is(std::string_view encoding, const char* name) {
    return encoding.size() == std::char_traits<char>::length(name) &&
           strncasecmp(encoding.data(), name, encoding.size()) == 0;
}

}  // namespace

BodyInflater::Outcome BodyInflater::Run(const std::string& input, int windowBits, size_t limit, std::string& output) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return Outcome::Malformed;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    char chunk[CHUNK];
    int status = Z_OK;
    Outcome outcome = Outcome::Ok;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = CHUNK;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        output.append(chunk, CHUNK - stream.avail_out);
        if (output.size() > limit) {
            outcome = Outcome::TooLarge;
            break;
        }
        // Input used up without the stream's end: the body was cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    if (outcome == Outcome::Ok && status != Z_STREAM_END) outcome = Outcome::Malformed;
    return outcome;
}

BodyInflater::Outcome BodyInflater::Inflate(std::string_view encoding, std::string& body, size_t limit) {
    if (encoding.empty() || Is(encoding, "identity")) return Outcome::Ok;
    bool gzip = Is(encoding, "gzip") || Is(encoding, "x-gzip");
    if (!gzip && !Is(encoding, "deflate")) return Outcome::Unsupported;
    if (body.size() >= (1u << 31)) return Outcome::TooLarge;
    std::string output;
    Outcome outcome = Run(body, GZIP_OR_ZLIB, limit, output);
    // "deflate" is meant to carry a zlib header, but some senders write raw deflate.
    if (outcome == Outcome::Malformed && !gzip) {
        output.clear();
        outcome = Run(body, RAW_DEFLATE, limit, output);
    }
    if (outcome == Outcome::Ok) body = std::move(output);
    return outcome;
}

}  // namespace backend
