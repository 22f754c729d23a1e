/*
 * Reads a folder of SVG files and expands them into one finished SVG document per sprite and
 * variant. Shared files, whose names start with an underscore, fill a Library first, and each
 * drawing file then adds its own entries to a copy. Every sprite element is combined with the rows
 * its `for` attribute names, and Resolve fills in that variant's values and drops the children
 * whose conditions fail. The definitions the result refers to are added last, since only the
 * resolved drawing shows which ones it needs.
 */
#include "Sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Xml.h"

namespace hm::atlas {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

constexpr const char* kDefaultScale = "2";

// What a sprite may refer to.
struct Library {
    // A value may contain placeholders itself; they are filled in on use.
    Values values;
    std::map<std::string, std::vector<Values>> tables;
    // Kept unresolved, because each variant resolves its own copy.
    std::map<std::string, Node> definitions;
};

// Empty words are dropped, so "a,,b," gives "a" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// Returns a reference into the map, which has to outlive it.
template <class Map>
const auto& Require(const Map& map, const std::string& key, const char* kind) {
    auto found = map.find(key);
    if (found == map.end()) throw std::runtime_error(fmt::format("unknown {} '{}'", kind, key));
    return found->second;
}

std::vector<Values> ReadTable(const Node& table) {
    std::vector<Values> rows;
    for (const Node& variant : table.children) rows.push_back(variant.attributes);
    return rows;
}

// Moves the definitions, values and tables out of a document.
void Absorb(Library& library, Node& root) {
    // Later entries replace earlier ones with the same key: values one by one, tables and
    // definitions as a whole. Only direct children of the root are looked at.
    for (const Node& child : root.children) {
        if (child.tag == "variants") library.tables[child.Attribute("id")] = ReadTable(child);
        if (child.tag == "values") {
            for (const auto& [key, value] : child.attributes) library.values[key] = value;
        }
        if (child.tag == "defs") {
            for (const Node& definition : child.children) library.definitions[definition.Attribute("id")] = definition;
        }
    }
    std::erase_if(root.children,
                  [](const Node& n) { return n.tag == "variants" || n.tag == "values" || n.tag == "defs"; });
}

std::string Substitute(const std::string& text, const Values& values) {
    const size_t open = text.find('{');
    // Without an opening brace the search starts at npos and finds nothing, so plain text comes
    // back unchanged.
    const size_t close = text.find('}', open);
    if (close == std::string::npos) return text;
    const std::string& value = Require(values, text.substr(open + 1, close - open - 1), "placeholder");
    // The value is expanded as well: with x = "{y}" and y = "3", "a{x}b" becomes "a3b". A value
    // must not lead back to itself, as the recursion would not end.
    return text.substr(0, open) + Substitute(value, values) + Substitute(text.substr(close + 1), values);
}

// Understands "key=a,b", "key!=a,b", "key<=n" and "key>=n". In "size<=3" the sign is at 4 and the
// equals sign at 5, which leaves "size" and "3". In "size=3" both are the same character. A list
// matches when the value is one of its words, and "!=" turns that round.
bool Holds(const std::string& condition, const Values& values) {
    const size_t equals = condition.find('=');
    if (equals == std::string::npos) throw std::runtime_error(fmt::format("bad condition '{}'", condition));
    const size_t sign = condition.find_first_of("!<>=");
    const std::string& value = Require(values, condition.substr(0, sign), "placeholder");
    const std::string operand = condition.substr(equals + 1);
    if (condition[sign] == '<') return std::stod(value) <= std::stod(operand);
    if (condition[sign] == '>') return std::stod(value) >= std::stod(operand);
    return (std::ranges::count(Split(operand, ','), value) > 0) == (condition[sign] == '=');
}

// Works on a copy, so the same element can be resolved again for the next variant. The node's own
// `if` is only removed here; a child's is tested by its parent.
Node Resolve(Node node, const Values& values) {
    node.text = Substitute(node.text, values);
    node.attributes.erase("if");
    for (auto& attribute : node.attributes) attribute.second = Substitute(attribute.second, values);
    // Goes before the descent, so a dropped child may use placeholders that this variant does not
    // have.
    std::erase_if(node.children, [&](const Node& child) {
        return child.attributes.contains("if") && !Holds(child.Attribute("if"), values);
    });
    for (Node& child : node.children) child = Resolve(std::move(child), values);
    return node;
}

void CollectIds(const Node& node, std::set<std::string>& defined, std::set<std::string>& used) {
    for (const auto& [name, value] : node.attributes) {
        if (name == "id") defined.insert(value);
        // The suffix test accepts both `href` and `xlink:href`.
        if (name.ends_with("href") && value.starts_with('#')) used.insert(value.substr(1));
        // A value can hold several references. In "url(#g)" the name starts at 5 and the bracket
        // is at 6, which gives "g".
        for (size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at + 1)) {
            const size_t start = value.find('#', at) + 1;
            used.insert(value.substr(start, value.find(')', start) - start));
        }
    }
    for (const Node& child : node.children) CollectIds(child, defined, used);
}

// Only what the drawing uses, so that an edit elsewhere in the library leaves the cached rendering valid.
Node DefinitionsFor(const Node& drawing, const Library& library, const Values& values) {
    Node definitions;
    definitions.tag = "defs";
    std::set<std::string> defined, used;
    CollectIds(drawing, defined, used);
    // Each added definition may refer to more, which join the queue. `defined` keeps out those
    // already present and so ends cycles. The set hands out ids in sorted order, so the same
    // drawing gives the same text and keeps its cached rendering.
    while (!used.empty()) {
        const std::string id = used.extract(used.begin()).value();
        if (defined.contains(id)) continue;
        definitions.children.push_back(Resolve(Require(library.definitions, id, "id"), values));
        CollectIds(definitions.children.back(), defined, used);
    }
    return definitions;
}

// "tone=red,blue" gives two rows with one value each; a list without an equals sign is the id of a
// table.
std::vector<Values> Rows(const std::string& list, const Library& library) {
    const size_t equals = list.find('=');
    if (equals == std::string::npos) return Require(library.tables, list, "table");
    std::vector<Values> rows;
    for (const std::string& value : Split(list.substr(equals + 1), ','))
        rows.push_back({{list.substr(0, equals), value}});
    return rows;
}

// Builds every combination, so lists of two and three rows give six variants. No lists give one
// variant with just the library's values, and a list without rows gives none.
std::vector<Values> Variants(const std::string& lists, const Library& library) {
    std::vector<Values> variants{library.values};
    for (const std::string& list : Split(lists, ' ')) {
        std::vector<Values> combined;
        for (const Values& variant : variants) {
            for (Values row : Rows(list, library)) {
                // Keys already in the row stay, so a row overrides the library's values and a
                // later list overrides an earlier one.
                row.insert(variant.begin(), variant.end());
                combined.push_back(std::move(row));
            }
        }
        variants = std::move(combined);
    }
    return variants;
}

std::array<double, 4> ReadBorder(const std::string& text) {
    const std::vector<std::string> sides = Split(text, ' ');
    if (sides.size() != 1 && sides.size() != 4) throw std::runtime_error("a border has one or four numbers");
    std::array<double, 4> border{};
    // A single number serves all four sides, since i % 1 is 0.
    for (size_t i = 0; i < border.size(); ++i) border[i] = std::stod(sides[i % sides.size()]);
    return border;
}

SpriteSource MakeSprite(const Node& element, const Library& library, const Values& values) {
    Node node = Resolve(element, values);
    SpriteSource sprite;
    sprite.name = node.Attribute("name");
    sprite.same = node.Attribute("same");
    // An alias leaves before the size is required, so it needs no width or height.
    if (!sprite.same.empty()) return sprite;
    sprite.width = std::stod(Require(node.attributes, "width", "attribute"));
    sprite.height = std::stod(Require(node.attributes, "height", "attribute"));
    sprite.border = ReadBorder(node.Attribute("border", "0"));
    sprite.png = node.Attribute("png");

    const double scale = std::stod(node.Attribute("scale", kDefaultScale));
    node.tag = "svg";
    // The view box keeps the drawing's units, unless the element has one of its own, while width
    // and height become texels. A width of 12.5 at scale 2 is written as 25.
    node.attributes.emplace("viewBox", fmt::format("0 0 {} {}", sprite.width, sprite.height));
    node.attributes["width"] = std::to_string(std::lround(sprite.width * scale));
    node.attributes["height"] = std::to_string(std::lround(sprite.height * scale));
    node.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    node.children.push_back(DefinitionsFor(node, library, values));
    sprite.svg = WriteXml(node);
    return sprite;
}

// A file is either one sprite or a holder of `sprite` elements, in which case the root's other
// children are left out.
std::vector<Node> SpriteElements(Node root, const std::string& stem) {
    root.attributes.emplace("name", stem);
    std::vector<Node> elements;
    for (const Node& child : root.children) {
        if (child.tag != "sprite") continue;
        elements.push_back(child);
        // Existing keys win, so the root's attributes, such as `scale` or `for`, are defaults for
        // its sprites. The file's stem is the last resort for a name.
        elements.back().attributes.insert(root.attributes.begin(), root.attributes.end());
    }
    if (elements.empty()) elements.push_back(std::move(root));
    return elements;
}

// Takes the library by value, so what a file defines for itself does not reach the next one.
void ReadFile(const fs::path& file, Library library, std::vector<SpriteSource>& sprites) {
    Node root = ReadXml(file);
    Absorb(library, root);
    for (const Node& element : SpriteElements(std::move(root), file.stem().string())) {
        try {
            for (const Values& values : Variants(element.Attribute("for"), library)) {
                sprites.push_back(MakeSprite(element, library, values));
            }
        } catch (const std::exception& error) {
            // Gives the name as written, placeholders and all, because the error may come before a
            // variant is resolved.
            throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), element.Attribute("name"), error.what()));
        }
    }
}

std::set<fs::path> SvgFiles(const fs::path& folder, bool shared) {
    // A set, so files are read in path order whatever order the directory lists them in.
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".svg" && file.filename().string().starts_with('_') == shared) files.insert(file);
    }
    return files;
}

}  // namespace

std::vector<SpriteSource> ReadSources(const fs::path& folder) {
    Library library;
    // The parent folder comes first, so the atlas folder's own shared files can override it.
    for (const fs::path& place : {folder / "..", folder}) {
        for (const fs::path& file : SvgFiles(place, true)) {
            Node root = ReadXml(file);
            Absorb(library, root);
        }
    }
    std::vector<SpriteSource> sprites;
    for (const fs::path& file : SvgFiles(folder, false)) ReadFile(file, library, sprites);

    std::ranges::sort(sprites, {}, &SpriteSource::name);
    // Finds equal neighbours, which works only after the sort. Variants whose name has no
    // placeholder to tell them apart end up here.
    auto twin = std::ranges::adjacent_find(sprites, {}, &SpriteSource::name);
    if (twin != sprites.end()) throw std::runtime_error(fmt::format("two sprites are named '{}'", twin->name));
    return sprites;
}

}  // namespace hm::atlas
