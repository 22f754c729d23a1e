/*
 * Wraps an RE2 pattern that is compiled once and then matched any number of times. Latin-1 mode
 * makes each byte one character, so text need not be valid UTF-8.
 */
#include "platform/data/Regex.h"

#include <re2/re2.h>

#include <stdexcept>

namespace hm {

Regex::Regex(const std::string& pattern) {
    RE2::Options options(RE2::Latin1);
    options.set_log_errors(false);
    compiled_ = std::make_unique<RE2>(pattern, options);
    if (!compiled_->ok()) throw std::invalid_argument(compiled_->error());
}

Regex::~Regex() = default;

std::optional<std::vector<std::string_view>> Regex::Match(std::string_view text) const {
    // One more than the groups, as piece 0 is the whole match. A group that took no part gives an
    // empty view.
    std::vector<re2::StringPiece> pieces(std::size_t(compiled_->NumberOfCapturingGroups()) + 1);
    if (!compiled_->Match({text.data(), text.size()}, 0, text.size(), RE2::UNANCHORED, pieces.data(),
                          int(pieces.size()))) {
        return std::nullopt;
    }
    std::vector<std::string_view> groups;
    for (const re2::StringPiece& piece : pieces) groups.emplace_back(piece.data(), piece.size());
    return groups;
}

}  // namespace hm
