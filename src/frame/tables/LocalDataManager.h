#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/tables/TableRecords.h"

/// The enciphered tables: cache files in the data folder, with shipped copies behind them.
namespace hm::LocalDataManager {

inline constexpr const char* FILE_NAME_TABLE_VERSION = "ver.txt";
inline constexpr const char* FILE_NAME_TABLE_OPTION = "opt.txt";
inline constexpr const char* FILE_NAME_TABLE_MAP_DATA = "map.txt";

/// The text of the cache file, else of the shipped copy unless `onlyPersistentPath`, else "".
std::string GetFileContents(const std::string& fileName, bool onlyPersistentPath = false);
std::string GetShippedContents(const std::string& fileName);

/// What `read` makes of the cache file; when that is nothing, what it makes of the shipped copy.
template <class Reader>
auto ReadTable(const std::string& fileName, Reader read) {
    auto table = read(GetFileContents(fileName, true));
    if (!table) table = read(GetShippedContents(fileName));
    return table;
}

/// Replaces the cache file. False when the text is empty, or the write failed and was logged.
bool SaveFile(const std::string& fileName, std::string_view jsonData);

std::optional<PacketDataTableVersion> GetTableVersion();
bool SaveTableVersion(const PacketDataTableVersion& res);

std::string RemoveFileNameExtension(const std::string& fileName);

}  // namespace hm::LocalDataManager
