#pragma once

#include "editor/EditorTools.h"
#include "platform/scene/Component.h"

namespace hm {

struct PointerEvent;

/// A panel of the palette. Its entries are the objects with an event trigger below `layoutGroup`, named by their keys.
class MapToolSelectObject : public Component {
public:
    MenuType menuType = MenuType::Drop;
    Ref<GameObject> layoutGroup;
    Ref<GameObject> ObjSelectedObject;  ///< The frame around the picked entry.
    Ref<GameObject> selectedItem;

    /// Picks the entry under the pointer; with Shift or Control, searches the levels for it instead.
    void OnPointerClick(const PointerEvent& event);
    virtual void SelectItem(GameObject& entry);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// A sub-list opens and closes with its own header, and closes with any other entry.
    static void FlipOrHide(GameObject& list, bool isItsHeader) { list.SetActive(isItsHeader && !list.ActiveSelf()); }
};

class MapToolSelectObjectSubMenuCement final : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuNumberChocolate final : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuSpriteDrink final : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuRail final : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuRibbon final : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuTunnel final : public MapToolSelectObject {};

/// All sizes of rescue figure share one picture.
class MapToolSelectObjectRescueBear final : public MapToolSelectObject {
public:
    void SelectItem(GameObject& entry) override;
};

}  // namespace hm
