#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace hm {

/// Fills the text widget beside it from the language sheets. A key that they lack keeps the authored text.
class LocalizingText : public Component {
public:
    explicit LocalizingText(std::string key = {}) : StringKey(std::move(key)) {}

    std::string StringKey;

    void Refresh();

protected:
    void Start() override { Refresh(); }
};

}  // namespace hm
