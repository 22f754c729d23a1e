#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the table files: Base64 of AES. It needs no application, so the build's tools use it too.
namespace hm::DataEncryption {

/// The setting "DataEncryptionKey", of 32 characters.
std::string key();

std::string EncryptString(std::string_view text, std::string_view cipherKey = key());
/// Empty for an empty text; nothing for one that is damaged or was made with another key.
std::optional<std::string> DecryptString(std::string_view text, std::string_view cipherKey = key());

std::string EncryptBytes(std::string_view bytes);
std::optional<std::string> DecryptBytes(std::string_view bytes);

}  // namespace hm::DataEncryption
