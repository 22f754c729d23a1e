#pragma once

#include <string>

namespace hm::Toast {

/// Shows a short message over everything else, as a phone does. It takes no input and replaces the one before it.
void Show(const std::string& message);

}  // namespace hm::Toast
