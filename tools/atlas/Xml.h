#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hm::atlas {

// An element, or a run of text when it has no tag.
struct Node {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Node> children;
    std::string text;

    std::string Attribute(const std::string& name, const std::string& fallback = {}) const;
};

// Throws with the file's name and the line when the file is not well-formed.
Node ReadXml(const std::filesystem::path& file);
std::string WriteXml(const Node& node);

}  // namespace hm::atlas
