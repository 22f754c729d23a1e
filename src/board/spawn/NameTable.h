#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace hm {

// Template names by the members of an enumeration that ends with Max. Any other value has the empty name.
template <class Type>
class NameTable {
public:
    // Names `first` and the members after it.
    constexpr NameTable From(Type first, std::initializer_list<std::string_view> names) const {
        NameTable table = *this;
        auto index = static_cast<std::size_t>(first);
        for (std::string_view name : names) table.names_.at(index++) = name;
        return table;
    }

    constexpr std::string_view operator[](Type type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < names_.size() ? names_[index] : std::string_view();
    }

    constexpr NameTable() { names_.fill(""); }

private:
    std::array<std::string_view, static_cast<std::size_t>(Type::Max)> names_;
};

}  // namespace hm
