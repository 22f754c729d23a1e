#pragma once

#include <array>

#include "editor/palette/MapToolSelectObject.h"

namespace hm {

class InputField;
class Text;
class Toggle;

/// The container of the tabs' panels. It opens the first tab.
class MapToolMainMenu final : public Component {
public:
    using MenuType = hm::MenuType;

    Ref<Toggle> firstOnTabMenu;

protected:
    void Awake() override;
    void Start() override;
};

/// Cells and floors, with the settings of moving and rotating sections as its sub-menus.
class MapToolSelectObjectTabSlot final : public MapToolSelectObject {
public:
    enum class SubMenuType { None, Rotation, Moving };

    SubMenuType CurrentSubMenuType = SubMenuType::None;
    Ref<GameObject> ObjSubMenuItemMoving, ObjSubMenuItemRotation, ObjSubMenuPanelMoving, ObjSubMenuPanelRotation;

    void SelectItem(GameObject& entry) override;
    void SetSubMenu(SubMenuType type);
};

/// How chips arrive and travel.
class MapToolSelectObjectTabDirection final : public MapToolSelectObject {
public:
    std::array<Ref<GameObject>, 4> ImageDropIcons;  ///< The entries of the drop directions.
    Ref<GameObject> generatorMenu, generatorSpecialMenu, ObjListRail, ObjListTunnel, ObjListRibbon, ObjListYarn;

    void SelectItem(GameObject& entry) override;
    void OnValueChangedDropLock(int dropLockIndex);

protected:
    void OnEnable() override;

private:
    struct SubList {
        std::string_view header;
        GameObject& panel;
    };
    std::array<SubList, 6> SubLists() const;
};

class MapToolSelectObjectObstacle final : public MapToolSelectObject {
public:
    Ref<GameObject> MapToolSubParamList, ListCement, ListNumberChocolate, ListSpriteDrink;
    std::array<Ref<Text>, 2> TextTitleParams;
    std::array<Ref<InputField>, 2> InputFieldParams;  ///< No level takes their numbers.

    void SelectItem(GameObject& entry) override;
    void SetSubList(std::string_view obsKey);

protected:
    void OnEnable() override;
};

}  // namespace hm
