#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hm {

struct XmlElement {
    /// A nameless element whose one child is the document's root. Throws `std::runtime_error` for a text that is not
    /// well-formed, or is nested absurdly deep.
    static XmlElement Parse(std::string_view document);

    std::string name;
    std::string text;  ///< All the text directly inside it, CDATA included.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

}  // namespace hm
