/*
 * Wraps AES for two uses: the string functions add Base64 so that the result is plain text, and
 * the byte functions leave the cipher's raw bytes.
 */
#include "frame/tables/DataEncryption.h"

#include "platform/data/Codecs.h"
#include "platform/storage/Settings.h"

namespace hm::DataEncryption {

std::string key() { return Settings::Get("DataEncryptionKey"); }

std::string EncryptString(std::string_view text, std::string_view cipherKey) {
    return Base64::Encode(Aes::Encrypt(text, cipherKey));
}

std::optional<std::string> DecryptString(std::string_view text, std::string_view cipherKey) {
    // An empty text skips the cipher and gives an empty string, which callers can tell from the
    // nothing of a failure.
    if (text.empty()) return "";
    const auto bytes = Base64::Decode(text);
    return bytes ? Aes::Decrypt(*bytes, cipherKey) : std::nullopt;
}

std::string EncryptBytes(std::string_view bytes) { return Aes::Encrypt(bytes, key()); }
std::optional<std::string> DecryptBytes(std::string_view bytes) { return Aes::Decrypt(bytes, key()); }

}  // namespace hm::DataEncryption
