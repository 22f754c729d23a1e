#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel in `std::string`. Every decoder answers damaged input with nothing.
namespace hm {

/// The standard alphabet, padded, without line breaks.
namespace Base64 {
std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);
}  // namespace Base64

/// ECB mode with PKCS#7 padding. A key that has not 16, 24 or 32 bytes throws `std::invalid_argument`.
namespace Aes {
std::string Encrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> Decrypt(std::string_view bytes, std::string_view key);
}  // namespace Aes

namespace Gzip {
inline constexpr std::size_t kDefaultSizeLimit = 256 << 20;
/// `level` runs from 1 (fastest) to 9 (smallest).
std::string Compress(std::string_view bytes, int level = 6);
std::optional<std::string> Decompress(std::string_view bytes, std::size_t sizeLimit = kDefaultSizeLimit);
}  // namespace Gzip

}  // namespace hm
