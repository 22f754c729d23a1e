#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace hm {

/// The values among which the members of a scoped enumeration are looked for. Specialise it for one that lies outside.
template <class E>
inline constexpr std::pair<int, int> kEnumRange{-2, 180};

namespace detail {

// The compiler spells a template argument as "... value = hm::Side::Top...", and a non-member as "(hm::Side)9".
template <auto value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... index>
constexpr auto MemberNames(std::integer_sequence<int, index...>) {
    return std::array{MemberName<static_cast<E>(kEnumRange<E>.first + index)>()...};
}

template <class E>
inline constexpr auto kMemberNames =
    MemberNames<E>(std::make_integer_sequence<int, kEnumRange<E>.second - kEnumRange<E>.first + 1>());

}  // namespace detail

/// The member's name as declared; empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) - kEnumRange<E>.first);
    return index < detail::kMemberNames<E>.size() ? detail::kMemberNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int value = kEnumRange<E>.first; value <= kEnumRange<E>.second && !name.empty(); ++value) {
        if (EnumName(static_cast<E>(value)) == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace hm
