/*
 * Turns a parsed XML tree into nested dictionaries and looks things up in them by path. ToNode
 * copies the elements recursively, GetObject passes its result through Follow once per step, and
 * the typed getters use As to drop a result of the wrong kind. The pointers they give point into
 * the tree, so the tree must outlive them.
 */
#include "frame/helpers/XMLNode.h"

#include "platform/data/Strings.h"
#include "platform/data/Xml.h"

namespace hm {
namespace {

XMLNode ToNode(const XmlElement& element) {
    XMLNode node{{{"_name", element.name}, {"_text", element.text}}};
    for (const auto& [name, value] : element.attributes) node.texts["@" + name] = value;
    // Children with the same name gather in one list in document order. A lone child gets a list
    // too, so its path still needs a place, as in "row>0".
    for (const XmlElement& child : element.children) node.children[child.name].Push(ToNode(child));
    return node;
}

template <class T>
const T* As(const XMLNode::Found& found) {
    const auto* held = std::get_if<const T*>(&found);
    return held ? *held : nullptr;
}

XMLNode::Found Follow(const XMLNode::Found& from, std::string_view step) {
    if (const auto* list = As<XMLNodeList>(from)) {
        // A step that is not a number becomes -1, which wraps to the largest std::size_t and so
        // fails the bound check below, as negative places do.
        const auto index = std::size_t(Strings::ToInt(step).value_or(-1));
        if (index < list->size()) return &(*list)[index];
    } else if (const auto* node = As<XMLNode>(from)) {
        if (const auto child = node->children.find(step); child != node->children.end()) return &child->second;
        if (const auto text = node->texts.find(step); text != node->texts.end()) return &text->second;
    }
    // A text or an empty result has no steps below it, so once a path has failed it stays empty to
    // its end.
    return {};
}

}  // namespace

void XMLNodeList::Push(XMLNode node) { push_back(std::move(node)); }

XMLNode XMLNodeList::Pop() {
    // On an empty list size() - 1 wraps to a huge index, and at() throws before pop_back() could
    // run on nothing.
    XMLNode node = std::move(at(size() - 1));
    pop_back();
    return node;
}

XMLNode::Found XMLNode::GetObject(std::string_view path) const {
    Found found = this;
    for (const std::string_view step : Strings::Split(path, '>')) found = Follow(found, step);
    return found;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const { return As<XMLNodeList>(GetObject(path)); }
const XMLNode* XMLNode::GetNode(std::string_view path) const { return As<XMLNode>(GetObject(path)); }

std::optional<std::string> XMLNode::GetValue(std::string_view path) const {
    const auto* text = As<std::string>(GetObject(path));
    return text ? std::optional(std::string(Strings::Trim(*text))) : std::nullopt;
}

XMLNode XMLParser::Parse(std::string_view content) { return ToNode(XmlElement::Parse(content)); }

}  // namespace hm
