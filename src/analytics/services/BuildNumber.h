#pragma once

#include <string>

/// Which build this is, from the resources that the build writes. Each text is empty while its resource is missing.
namespace hm::BuildNumber {

std::string GetSVNRevision();
std::string GetSVNRevisionDate();
std::string GetJenkinsBuildVersion();
std::string GetGitLashHash();

}  // namespace hm::BuildNumber
