/*
 * Builds a tree of elements from expat's callbacks. The Reader keeps a stack of the elements still
 * open: a start tag pushes one, text goes to the top one, and an end tag moves the finished top
 * into its parent's children. The nameless bottom element ends up holding the root.
 */
#include "platform/data/Xml.h"

#include <expat.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace hm {
namespace {

// Compared with the stack's size, which includes the nameless element, so 255 nested elements pass
// and the 256th stops the parser.
constexpr std::size_t kDeepestNesting = 256;

struct Reader {
    XML_Parser parser;
    std::vector<XmlElement> open = std::vector<XmlElement>(1);
};

void BeginElement(void* data, const char* name, const char** attributes) {
    Reader& reader = *static_cast<Reader*>(data);
    XmlElement& element = reader.open.emplace_back(XmlElement{name});
    // Expat passes names and values by turns, ending with a null.
    for (; *attributes; attributes += 2) element.attributes.emplace_back(attributes[0], attributes[1]);
    if (reader.open.size() > kDeepestNesting) XML_StopParser(reader.parser, XML_FALSE);
}

void EndElement(void* data, const char* /*name*/) {
    std::vector<XmlElement>& open = static_cast<Reader*>(data)->open;
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void AddText(void* data, const char* text, int length) {
    // Expat may deliver one run of text in several calls, so each is appended.
    static_cast<Reader*>(data)->open.back().text.append(text, std::size_t(length));
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              &XML_ParserFree);
    Reader reader{parser.get()};
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), BeginElement, EndElement);
    XML_SetCharacterDataHandler(parser.get(), AddText);
    if (XML_Parse(parser.get(), document.data(), int(document.size()), XML_TRUE) != XML_STATUS_OK) {
        throw std::runtime_error(fmt::format("XML line {}: {}", XML_GetCurrentLineNumber(parser.get()),
                                             XML_ErrorString(XML_GetErrorCode(parser.get()))));
    }
    return std::move(reader.open.front());
}

}  // namespace hm
