#pragma once

#include <array>
#include <string_view>

#include "level/MapData.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;
class Image;
class InputField;
class MapToolTopMenu;
class Toggle;

/// The four goals of the level: select a slot, then a code for it.
class MapToolMainMenuCollect final : public Component {
public:
    std::array<Ref<Toggle>, MapData::MaxCollect> ToggleCollectBlocks;
    std::array<Ref<Image>, MapData::MaxCollect> ImageBlocks;
    std::array<Ref<InputField>, MapData::MaxCollect> InputCollectCount;
    Ref<GameObject> ObjListSelectCollectBlock;  ///< Buttons named by goal codes, and "X" for no goal.
    Ref<GameObject> ObjListSelectRescueBear;
    Ref<MapToolTopMenu> topMenu;

    void Refresh();
    void Reset();

    void OnChangedToggleBlocks(int index);
    void OnPressSelectBlock(const Button& blockButton);
    void OnChangedInputText(int index);
    void OnPressControlCountButton(std::string_view buttonName);
    /// Takes the count from the board, where that holds any.
    void OnPressCollectAutoSet(int index);

protected:
    void Start() override;

private:
    void ShowLists();

    int selectedBlockIndex = -1;
};

}  // namespace hm
