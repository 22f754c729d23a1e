#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace hm {

/// A regular expression over bytes, matched in time linear in the text, so hostile input cannot stall it.
class Regex {
public:
    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(const std::string& pattern);
    ~Regex();

    /// The first match: its whole text, then each group's. The views point into `text`.
    std::optional<std::vector<std::string_view>> Match(std::string_view text) const;

private:
    std::unique_ptr<re2::RE2> compiled_;
};

}  // namespace hm
