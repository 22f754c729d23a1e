#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"

namespace hm {

/// A text with its tags taken out.
struct TaggedText {
    struct Switch {
        std::size_t from;  ///< A byte index into `plain`.
        std::optional<Color> color;
    };

    std::string plain;
    std::vector<Switch> switches;

    /// Anything in angle brackets that is not a known tag stays as text.
    static TaggedText Parse(std::string_view text);

    /// Nothing outside the colour tags.
    std::optional<Color> ColorAt(std::size_t byteIndex) const;
};

}  // namespace hm
