/*
 * Converts bytes to and from Base64, AES and gzip through OpenSSL and zlib. Each function sizes
 * its buffer for the largest possible result, lets the library fill it, and then cuts it to the
 * length really written. Decoders report bad input as an empty optional, while a wrong key length
 * or compression level throws.
 */
#include "platform/data/Codecs.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace hm {
namespace {

constexpr std::size_t kAesBlockSize = 16;
constexpr int kGzipWindowBits = MAX_WBITS + 16;  // zlib's way of asking for the gzip wrapper
constexpr int kGzipMemoryLevel = 8;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The key's length alone picks the AES variant, so 16 bytes mean AES-128.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    }
}

std::optional<std::string> RunCipher(std::string_view bytes, std::string_view key, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so the result needs up to a block more than the input.
    // Encrypting 16 bytes gives 32, and encrypting none gives 16.
    std::string result(bytes.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // ECB takes no initialisation vector, hence the null. When decrypting, the final step checks
    // the padding and fails if it is malformed or the input is not whole blocks.
    if (!EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), int(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail)) {
        return std::nullopt;
    }
    result.resize(std::size_t(body) + std::size_t(tail));
    return result;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Every three bytes, or a started three, become four characters. The extra one is for the
    // terminating zero that EVP_EncodeBlock writes: 4 bytes need 8 + 1, and the resize drops the
    // zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(std::size_t(EVP_EncodeBlock(Out(text), In(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // The library is lenient about blanks and about padding in the middle, and leaves the padding's bytes in.
    const std::size_t digits = text.find_last_not_of('=') + 1;
    // For "QQ==" there are 2 digits and 2 paddings; the library yields 3 bytes, and cutting 2
    // leaves the single real one. A text of "====" fails here with 4 paddings.
    const std::size_t padding = text.size() - digits;
    if (text.size() % 4 != 0 || padding > 2 || text.substr(0, digits).find('=') != text.npos) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    // The library skips blanks at the ends and then returns fewer bytes than the length promises,
    // so comparing the counts rejects such text.
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), int(text.size())) != int(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// A cipher failure surfaces as `std::bad_optional_access` from `value()`.
std::string Aes::Encrypt(std::string_view bytes, std::string_view key) { return RunCipher(bytes, key, true).value(); }

std::optional<std::string> Aes::Decrypt(std::string_view bytes, std::string_view key) {
    return RunCipher(bytes, key, false);
}

std::string Gzip::Compress(std::string_view bytes, int level) {
    z_stream stream{.next_in = In(bytes), .avail_in = uInt(bytes.size())};
    if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::invalid_argument("No such compression level");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, &deflateEnd);
    // deflateBound covers the worst case, so the single Z_FINISH call below can write everything.
    std::string packed(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_out = Out(packed);
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> Gzip::Decompress(std::string_view bytes, std::size_t sizeLimit) {
    z_stream stream{.next_in = In(bytes), .avail_in = uInt(bytes.size())};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, &inflateEnd);
    std::string plain;
    std::array<unsigned char, 1 << 14> block;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = uInt(block.size());
        result = inflate(&stream, Z_NO_FLUSH);
        // Input that breaks off early ends here as well, because inflate reports Z_BUF_ERROR once
        // it can make no progress. The size is checked before the block is appended, so `plain`
        // never grows past the limit.
        if ((result != Z_OK && result != Z_STREAM_END) || stream.total_out > sizeLimit) return std::nullopt;
        // A block is rarely full at the end; `avail_out` is the unused rest.
        plain.append(block.begin(), block.end() - stream.avail_out);
    }
    return plain;
}

}  // namespace hm
