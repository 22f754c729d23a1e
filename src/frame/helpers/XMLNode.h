#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hm {

struct XMLNode;

struct XMLNodeList : std::vector<XMLNode> {
    void Push(XMLNode node);
    /// Throws when the list is empty.
    XMLNode Pop();
};

/// An element as a dictionary. A path such as "table>0>row>2>@id" names a child list and a place in it in turn, and may
/// end at a text. A path that leads nowhere gives nothing.
struct XMLNode {
    using Found = std::variant<std::monostate, const std::string*, const XMLNode*, const XMLNodeList*>;

    std::map<std::string, std::string, std::less<>> texts;  ///< "_name", "_text", and "@" with an attribute's name.
    std::map<std::string, XMLNodeList, std::less<>> children;

    Found GetObject(std::string_view path) const;
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const XMLNode* GetNode(std::string_view path) const;
    /// Without the blanks around it.
    std::optional<std::string> GetValue(std::string_view path) const;
};

namespace XMLParser {

/// The node above the document's root element. Damaged input throws `std::runtime_error`.
XMLNode Parse(std::string_view content);

}  // namespace XMLParser
}  // namespace hm
