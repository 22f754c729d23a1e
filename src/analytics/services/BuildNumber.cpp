/*
 * Reads build details from text resources and keeps each one for the launch. The getters go
 * through Cached, which reads the resource on first use and applies the getter's own extraction.
 */
#include "analytics/services/BuildNumber.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/PerLaunch.h"
#include "platform/storage/Resources.h"

namespace hm::BuildNumber {
namespace {

PerLaunch<std::string> svnVersion, svnBuildDate, jenkinsBuildVersion, gitLastHash;

template <class Extract>
std::string Cached(std::string& cache, std::string_view resource, Extract extract) {
    // Empty doubles as "not read yet", so a missing resource or an empty extraction is tried again
    // on the next call.
    if (!cache.empty()) return cache;
    if (const auto text = Resources::Read(resource); text && !text->empty()) cache = extract(*text);
    return cache;
}

std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::string Between(const std::string& text, std::string_view label, std::string_view end) {
    const std::size_t at = text.find(label);
    if (at == text.npos) return {};
    const std::string rest = text.substr(at + label.size());
    // If end does not occur, find returns npos and the whole remainder is kept.
    return rest.substr(0, rest.find(end));
}

}  // namespace

std::string GetSVNRevision() {
    return Cached(*svnVersion, "revision",
                  [](const std::string& text) { return OneLine(Between(text, "Last Changed Rev: ", "\n")); });
}

std::string GetSVNRevisionDate() {
    // Stopping at " +" cuts off the time zone offset, and the T joins date and time for parsing.
    // Text that cannot be parsed gives a default DateTime.
    return Cached(*svnBuildDate, "revision", [](const std::string& text) {
        const std::string date = Strings::ReplaceAll(Between(text, "Last Changed Date: ", " +"), " ", "T");
        return DateTime::Parse(date).value_or(DateTime()).ToString();
    });
}

std::string GetJenkinsBuildVersion() { return Cached(*jenkinsBuildVersion, "buildversion", OneLine); }
std::string GetGitLashHash() { return Cached(*gitLastHash, "gitlasthash", OneLine); }

}  // namespace hm::BuildNumber
