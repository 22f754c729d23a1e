#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Bytes travel in `std::string`. Damaged input throws `std::runtime_error`, and a wrong argument
// `std::invalid_argument`.
namespace hm {

/// AES under a key of 16 bytes. The text forms keep what is enciphered as hexadecimal digits.
namespace AESWrapper {

std::string AESEncryptByte128(std::string_view bytes, std::string_view key);
std::string AESDecryptByte128(std::string_view bytes, std::string_view key);
std::string AESEncrypt128(std::string_view text, std::string_view key);
std::string AESDecrypt128(std::string_view hex, std::string_view key);
std::string toByteArray(std::string_view hex);
int GetHexVal(char digit);

}  // namespace AESWrapper

/// Hides bytes from a glance, and no more: each is combined with every byte of the key.
namespace XOR {

void Encrypt(std::span<char> bytes, std::string_view key);
inline void Decrypt(std::span<char> bytes, std::string_view key) { Encrypt(bytes, key); }
std::string base64Encode(std::string_view bytes);
std::string base64Decode(std::string_view text);

}  // namespace XOR

/// A gzip stream behind a header of two 32-bit little-endian sizes: the packed whole's and the original's.
namespace ByteCompressor {

/// Level 1 is the fastest and level 3 the smallest; there are no others.
std::string compress(std::string_view bytes, int level);
std::string decompress(std::string_view packed);
constexpr std::size_t headerLen() { return 8; }
std::size_t sizeCompressed(std::string_view packed);
std::size_t sizeDecompressed(std::string_view packed);

}  // namespace ByteCompressor

/// An archive of the "*.debugSlice" files in and below a folder: one gzip stream of entries. An entry is the relative
/// name in UTF-16 and then the data, each behind its 32-bit little-endian length.
namespace Utils {

void CompressDirectory(const std::string& sInDir, const std::string& sOutFile);
/// Writes nothing unless the whole archive is sound and stays inside the folder.
void DecompressToDirectory(const std::string& sCompressedFile, const std::string& sDir);

}  // namespace Utils
}  // namespace hm
