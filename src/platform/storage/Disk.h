#pragma once

#include <string>
#include <string_view>

/// Whole files by path, for the desktop device and the tools. Both throw `std::system_error`, naming the path.
namespace hm::Disk {

std::string Read(const std::string& path);
/// Survives a crash or a power cut with either the old bytes or the new ones.
void Replace(const std::string& path, std::string_view bytes);

}  // namespace hm::Disk
