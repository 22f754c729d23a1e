/*
 * Edits a row of weights that should add up to kFullWeight, with a graph of their shares. The
 * shared part works on the span that Weights returns, so each menu just names its data, and writes
 * through the span change the level directly. Handlers change a weight and call Refresh, which
 * redraws the fields and ends with the graph.
 */
#include "editor/menus/WeightMenus.h"

#include <numeric>

#include <fmt/core.h>

#include "editor/EditedBoard.h"
#include "editor/EditorTools.h"
#include "level/MapData.h"
#include "platform/data/Strings.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/InputField.h"

namespace hm {

void WeightMenu::Refresh() {
    for (std::size_t i = 0; const int weight : Weights()) {
        // Set without notifying, so that redrawing does not count as typing.
        InputBlockProb[i]->SetTextWithoutNotify(std::to_string(weight));
        ImageBlocks[i++]->color.a = weight != 0 ? 1 : kUnusedOpacity;
    }
    CalculateGraph();
}

void WeightMenu::CalculateGraph() {
    const std::span<int> weights = Weights();
    // The sum is 64-bit, as typed weights could overflow an int.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    TextTotalProb->text = fmt::format("{0}%", total);
    TextTotalProb->color = total == kFullWeight ? Color::White() : kEditorRed;
    groupGraph->alpha = total == kFullWeight ? 1 : kUnusedOpacity;
    // With a wrong total, the graph keeps its last shape and is only faded.
    if (total != kFullWeight) return;

    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += float(weights[i]);
        ImageGraphs[i]->SetEnabled(weights[i] != 0);
        // The fill is the running total: weights of a half, a quarter and a quarter of the full
        // weight give 0.5, 0.75 and 1. An image of weight 0 would repeat the fill before it, so it
        // is disabled.
        ImageGraphs[i]->fillAmount = sum / kFullWeight;
    }
}

void WeightMenu::OnChangedInputText(int index) {
    const auto typed = Strings::ToInt(InputBlockProb.at(std::size_t(index))->GetText());
    // Unreadable text keeps the old weight, which Refresh then writes back into the field.
    if (typed) Weights()[std::size_t(index)] = *typed;
    Refresh();
}

void WeightMenu::OnPressControlProbButton(std::string_view buttonName) {
    const StepButton button(buttonName);
    int& weight = Weights()[button.index];
    // A step past either end stops at 0 or at the full weight.
    weight = std::clamp(weight + button.step, 0, kFullWeight);
    Refresh();
}

std::span<int> MapToolMainMenuDrop::Weights() const { return EditedBoard().dropBlockProb; }
std::span<int> MapToolMainMenuMode::Weights() const { return MapData::main->dropBringDownProb; }

void MapToolMainMenuMode::SetBringDownKeepShowObject(int keepShowObjectCount) {
    InputFieldBringDownKeepShowObject->SetTextWithoutNotify(std::to_string(keepShowObjectCount));
}

void MapToolMainMenuMode::OnValueChangeBringDownKeepShowObject(const std::string& value) {
    // Text that is no number counts as 0.
    MapData::main->keepShowBringDownObjectCount = Strings::ToInt(value).value_or(0);
}

}  // namespace hm
