/*
 * Opens and closes the panels that hang below the palette's tabs. A tab's SelectItem first runs
 * the base version, so the manager learns of the pick, and then sets its sub-panels to suit the
 * entry. OnEnable starts from the manager's key instead, since no entry is clicked when a tab
 * comes back into view.
 */
#include "editor/palette/PaletteTabs.h"

#include "editor/MapToolManager.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Toggle.h"

namespace hm {

void MapToolMainMenu::Awake() {
    // Awake comes before Start, so these panels are already off when Start turns the first tab's
    // toggle on.
    for (auto* panel : gameObject().GetAllInChildren<MapToolSelectObject>(true)) panel->gameObject().SetActive(false);
}

void MapToolMainMenu::Start() { firstOnTabMenu->SetIsOn(true); }

void MapToolSelectObjectTabSlot::SelectItem(GameObject& entry) {
    MapToolSelectObject::SelectItem(entry);
    // Compares the objects themselves, not their names. An entry that is neither of the two closes
    // both panels.
    if (ObjSubMenuItemRotation == &entry) return SetSubMenu(SubMenuType::Rotation);
    SetSubMenu(ObjSubMenuItemMoving == &entry ? SubMenuType::Moving : SubMenuType::None);
}

void MapToolSelectObjectTabSlot::SetSubMenu(SubMenuType type) {
    CurrentSubMenuType = type;
    ObjSubMenuPanelMoving->SetActive(type == SubMenuType::Moving);
    ObjSubMenuPanelRotation->SetActive(type == SubMenuType::Rotation);
}

std::array<MapToolSelectObjectTabDirection::SubList, 6> MapToolSelectObjectTabDirection::SubLists() const {
    return {{{"G", *generatorMenu},
             {"GS", *generatorSpecialMenu},
             {"ImgRail", *ObjListRail},
             {"ImgTunnel", *ObjListTunnel},
             {"ImgRibbon", *ObjListRibbon},
             {"ImgYarn", *ObjListYarn}}};
}

void MapToolSelectObjectTabDirection::SelectItem(GameObject& entry) {
    MapToolSelectObject::SelectItem(entry);
    // Picking "G" twice opens its panel and closes it again; picking "GS" after "G" closes the
    // first panel and opens the second.
    for (const auto& [header, panel] : SubLists()) FlipOrHide(panel, header == entry.name);
}

void MapToolSelectObjectTabDirection::OnValueChangedDropLock(int dropLockIndex) {
    // The index must be 0 to 3, or at() throws; a negative one becomes a huge unsigned number and
    // throws too. A change to an icon that is not the picked one does nothing.
    if (selectedItem == ImageDropIcons.at(std::size_t(dropLockIndex))) SelectItem(*selectedItem);
}

void MapToolSelectObjectTabDirection::OnEnable() {
    MapToolSelectObject::OnEnable();
    const std::string& key = MapToolManager::Instance().SelectedSpriteKey;
    if (key.empty()) return;
    // Sets the state instead of flipping it, so the list of the current key ends up open whatever
    // its state was before.
    for (const auto& [header, panel] : SubLists()) panel.SetActive(header == key);
}

void MapToolSelectObjectObstacle::SelectItem(GameObject& entry) {
    MapToolSelectObject::SelectItem(entry);
    SetSubList(entry.name);
}

void MapToolSelectObjectObstacle::SetSubList(std::string_view obsKey) {
    FlipOrHide(*MapToolSubParamList, obsKey == "O6");
    TextTitleParams[0]->text = "Turn Count";
    TextTitleParams[1]->text = "Num Count";
    FlipOrHide(*ListCement, obsKey == "O8");
    FlipOrHide(*ListNumberChocolate, obsKey == "O13");
    FlipOrHide(*ListSpriteDrink, obsKey == "O11");
}

void MapToolSelectObjectObstacle::OnEnable() {
    MapToolSelectObject::OnEnable();
    SetSubList(MapToolManager::Instance().SelectedSpriteKey);
}

}  // namespace hm
