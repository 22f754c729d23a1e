#pragma once

#include <string>
#include <vector>

#include "platform/widgets/controls/Selectable.h"

namespace hm {

class Image;
class Text;

struct DropdownOption {
    std::string text;
    std::string image;  ///< A sprite name, or empty.

    bool operator==(const DropdownOption&) const = default;
};

/// A choice from a list that opens over everything else, in the caption's font. The entries of the open list are
/// named "Item 0", "Item 1" and so on.
class Dropdown : public Selectable {
public:
    struct ListStyle {
        std::string backgroundSprite;  ///< Nine-sliced; plain when empty.
        Color background = Color::White();
        Color highlight = Color::Hex(0x6aa9ff, 0.35f);
        Color scrollHandle = Color::Hex(0x808080);
        float itemHeight = 28;
        int maxVisibleItems = 14;
    };

    Event<int> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    ListStyle listStyle;

    const std::vector<DropdownOption>& Options() const { return options_; }
    /// Keeps the value where it still exists, and tells nobody.
    void SetOptions(std::vector<DropdownOption> options);

    int Value() const { return value_; }
    /// Kept within the list.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(overlay_); }

protected:
    void OnClick() override { Show(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void BuildOverlay(GameObject& overlay);
    void BuildList(GameObject& list);
    void BuildItem(GameObject& item, int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<GameObject> overlay_;
};

}  // namespace hm
