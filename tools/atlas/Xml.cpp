/*
 * Converts between XML text and a tree of Nodes, with expat doing the parsing. The parser's
 * callbacks share a stack of open elements: a start tag pushes a node, and an end tag pops it and
 * hands it to its parent. WriteXml walks the tree the other way.
 */
#include "Xml.h"

#include <expat.h>
#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace hm::atlas {
namespace {

using OpenElements = std::vector<Node>;

void OnStart(void* user, const char* tag, const char** attributes) {
    Node& node = static_cast<OpenElements*>(user)->emplace_back();
    node.tag = tag;
    // Expat passes names and values in turn and ends the list with a null pointer.
    for (; *attributes; attributes += 2) node.attributes[attributes[0]] = attributes[1];
}

void OnEnd(void* user, const char*) {
    auto& open = *static_cast<OpenElements*>(user);
    Node node = std::move(open.back());
    open.pop_back();
    // There is a parent even for the root element, because ReadXml puts an empty node at the
    // bottom of the stack.
    open.back().children.push_back(std::move(node));
}

void OnText(void* user, const char* text, int length) {
    // Expat's text has no terminating zero, and one text may come in several calls, each of which
    // makes its own node.
    std::string run(text, static_cast<size_t>(length));
    if (run.find_first_not_of(" \t\r\n") == std::string::npos) return;
    static_cast<OpenElements*>(user)->back().children.emplace_back().text = std::move(run);
}

// Expat has already decoded the references in what it read, so they have to be made again: '<'
// becomes "&#60;". Attribute values are written in double quotes, so a single quote can stay.
std::string Escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '<' || c == '&' || c == '"') {
            result += fmt::format("&#{};", int{c});
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::string Node::Attribute(const std::string& name, const std::string& fallback) const {
    auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

Node ReadXml(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    OpenElements open(1);
    XML_SetUserData(parser.get(), &open);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    // `true` marks the end of the input, so an element left open is an error. A file that cannot
    // be opened reads as empty text, which expat rejects as well.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), XML_GetCurrentLineNumber(parser.get()),
                                             XML_ErrorString(XML_GetErrorCode(parser.get()))));
    }
    // A successful parse means there was exactly one root, which is now the bottom node's child.
    return std::move(open.front().children.front());
}

std::string WriteXml(const Node& node) {
    if (node.tag.empty()) return Escaped(node.text);
    std::string result = "<" + node.tag;
    // The map keeps attributes sorted by name, so equal trees give equal text.
    for (const auto& [name, value] : node.attributes) result += fmt::format(" {}=\"{}\"", name, Escaped(value));
    result += ">";
    for (const Node& child : node.children) result += WriteXml(child);
    return result + "</" + node.tag + ">";
}

}  // namespace hm::atlas
