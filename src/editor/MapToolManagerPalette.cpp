/*
 * Handles the user's choice in the palette: the open tab, the key to paint with and the badge that
 * shows it. Both OnSelectItem overloads settle SelectedMenuType and SelectedSpriteKey, which
 * painting reads later. Red on the badge marks either a locked direction or a rail that waits for
 * its successor, so the order of the calls that colour it matters.
 */
#include "editor/MapToolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Toggle.h"

namespace hm {

void MapToolManager::OnSelectMainMenuTab(GameObject& panel) {
    if (objCurrentMainMenuTab == &panel) return;
    if (objCurrentMainMenuTab) objCurrentMainMenuTab->SetActive(false);
    objCurrentMainMenuTab = panel;
    panel.SetActive(true);
}

void MapToolManager::OnSelectItem(MenuType tab, std::string_view key) {
    const BlockSprite* picture = GetBlockSprite(key);
    SelectedMenuType = tab;
    SelectedSpriteKey = picture ? key : "";
    SetRailPending(false);
    ShowBadge(picture);
}

void MapToolManager::OnSelectItem(MenuType tab, const GameObject& entry) {
    OnSelectItem(tab, entry.name);
    const GameObject* group = entry.Parent();
    if (tab != MenuType::Direction || !group || !group->name.starts_with("GroupDirection")) return;

    const Toggle* lock = group->GetInChildren<Toggle>();
    if (!lock || !lock->IsOn()) return;
    // Added after the other overload has run, because the picture is looked up by the bare name
    // and ShowBadge turns the badge white.
    SelectedSpriteKey += "L";
    ImageSelectedItemInfo->color = kEditorRed;
}

void MapToolManager::ShowBadge(const BlockSprite* picture) {
    ObjSelectedItemInfo->SetActive(picture != nullptr);
    ShowSprite(*ImageSelectedItemInfo, picture);
    ImageSelectedItemInfo->color = Color::White();
    if (picture) TextSelectedItemInfo->text = picture->title;
}

// A mark that never got its successor is not in the level, so it must not outlast the rail tool.
void MapToolManager::SetRailPending(bool isPending) {
    // Without this return, clearing the old rail cell would whiten the red badge of a locked
    // direction.
    if (std::exchange(isReadyNextRail, isPending) == isPending) return;
    ImageSelectedItemInfo->color = isPending ? kEditorRed : Color::White();
    SlotAt(selectedRailPosition).Redraw();
}

const BlockSprite* MapToolManager::GetBlockSprite(std::string_view spriteKey) const {
    const auto found = dicSpriteBlockList.find(spriteKey);
    // The pointer leads into the map, so it holds only while the entry stays there.
    return found == dicSpriteBlockList.end() ? nullptr : &found->second;
}

const BlockSprite* MapToolManager::GetBlockSprite(ChipType chipType, int chipID) const {
    return GetBlockSprite(MapData::GetChipJsonFormat(chipType, chipID));
}

const BlockSprite* MapToolManager::GetBlockSprite(IBlockType blockType) const {
    return GetBlockSprite(MapData::GetBlockJsonFormat(blockType));
}

void MapToolManager::ToggleShowDirectionLayer(bool isOn) {
    for (MapToolSlot& slot : SlotsInfo) slot.SetActiveDirectionLayer(isOn);
}

}  // namespace hm
