#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class CanvasGroup;
class Image;
class InputField;
class Text;

/// Weights that should add up to 100, with a stacked bar of their shares.
class WeightMenu : public Component {
public:
    std::vector<Ref<Image>> ImageBlocks;
    std::vector<Ref<InputField>> InputBlockProb;
    std::vector<Ref<Image>>
        ImageGraphs;  ///< Each reaches to the sum of the weights up to its own; the first is on top.
    Ref<CanvasGroup> groupGraph;
    Ref<Text> TextTotalProb;

    void Refresh();
    void Reset() { Refresh(); }
    void CalculateGraph();
    void OnChangedInputText(int index);
    void OnPressControlProbButton(std::string_view buttonName);

private:
    virtual std::span<int> Weights() const = 0;
};

/// The colours of new chips.
class MapToolMainMenuDrop final : public WeightMenu {
private:
    std::span<int> Weights() const override;
};

/// The kinds of bring-down object, and how many of them are on the board at once.
class MapToolMainMenuMode final : public WeightMenu {
public:
    Ref<InputField> InputFieldBringDownKeepShowObject;

    void ModeBringDownRefresh() { Refresh(); }
    void CalculateBringDownGraph() { CalculateGraph(); }
    void SetBringDownKeepShowObject(int keepShowObjectCount);
    void OnValueChangeBringDownKeepShowObject(const std::string& value);

private:
    std::span<int> Weights() const override;
};

}  // namespace hm
