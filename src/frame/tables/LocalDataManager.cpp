/*
 * Deciphers table text on the way in and enciphers it on the way out, so that callers handle plain
 * JSON only. A missing file, a failed deciphering and an empty text all come out as "", and that
 * one value sends a reader on to the shipped copy.
 */
#include "frame/tables/LocalDataManager.h"

#include "frame/tables/DataEncryption.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Resources.h"

namespace hm::LocalDataManager {
namespace {

constexpr std::size_t kExtensionLength = 4;

std::string Deciphered(const std::optional<std::string>& text) {
    return text ? DataEncryption::DecryptString(*text).value_or("") : "";
}

}  // namespace

std::string GetFileContents(const std::string& fileName, bool onlyPersistentPath) {
    const auto cached = DataFiles::Read(fileName);
    // Only a failed read removes the file; one that reads but does not decipher stays until
    // SaveFile replaces it.
    if (!cached) DataFiles::Remove(fileName);
    std::string text = Deciphered(cached);
    return text.empty() && !onlyPersistentPath ? GetShippedContents(fileName) : text;
}

std::string GetShippedContents(const std::string& fileName) {
    // Shipped copies are looked up without their extension: "opt.txt" is read from "tbl/opt".
    return Deciphered(Resources::Read("tbl/" + RemoveFileNameExtension(fileName)));
}

bool SaveFile(const std::string& fileName, std::string_view jsonData) {
    // The checks come before the write, so an empty text never overwrites a cached table.
    return !fileName.empty() && !jsonData.empty() &&
           DataFiles::Write(fileName, DataEncryption::EncryptString(jsonData));
}

std::optional<PacketDataTableVersion> GetTableVersion() {
    return ReadTable(FILE_NAME_TABLE_VERSION, PacketDataTableVersion::Read);
}

bool SaveTableVersion(const PacketDataTableVersion& res) { return SaveFile(FILE_NAME_TABLE_VERSION, res.ToJson()); }

std::string RemoveFileNameExtension(const std::string& fileName) {
    // Cuts four characters whatever they are; a name of four or fewer gives "".
    return fileName.size() > kExtensionLength ? fileName.substr(0, fileName.size() - kExtensionLength) : "";
}

}  // namespace hm::LocalDataManager
