#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files in the game's data folder. Only plain names are served, so no caller can reach outside it. Failures are
/// logged.
namespace hm::DataFiles {

/// Whether the text names a visible file directly inside a folder.
bool IsPlainName(std::string_view name);

bool Exists(const std::string& name);
/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const std::string& name);
/// Replaces the file atomically: whatever happens, it holds either the old bytes or the new ones.
bool Write(const std::string& name, std::string_view bytes);
void Remove(const std::string& name);

std::string Folder();

}  // namespace hm::DataFiles
