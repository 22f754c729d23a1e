/*
 * Turns clicks on palette entries into the manager's current pick and keeps the frame around the
 * picked entry in step with it. Start connects the event triggers below the layout group to
 * OnPointerClick, which either opens a level search or frames the entry and passes it to the
 * virtual SelectItem. The manager's SelectedSpriteKey is the shared state: OnEnable and Update
 * read it to show or hide the frame.
 */
#include "editor/palette/MapToolSelectObject.h"

#include "editor/MapToolManager.h"
#include "platform/input/Input.h"
#include "platform/widgets/events/EventTrigger.h"

namespace hm {

void MapToolSelectObject::OnPointerClick(const PointerEvent& event) {
    if (!event.current) return;
    GameObject& entry = *event.current;
    selectedItem = entry;
    if (Input::KeyHeld(Key::Shift)) return OpenLevelSearch("obs", entry.name);
    if (Input::KeyHeld(Key::Control)) return OpenLevelSearch("drop", entry.name);

    ObjSelectedObject->SetActive(true);
    ObjSelectedObject->transform().SetPosition(entry.transform().Position());
    SelectItem(entry);
}

void MapToolSelectObject::SelectItem(GameObject& entry) { MapToolManager::Instance().OnSelectItem(menuType, entry); }

void MapToolSelectObject::Start() {
    if (!layoutGroup) return;
    for (EventTrigger* entry : layoutGroup->GetAllInChildren<EventTrigger>()) {
        entry->On(PointerAction::Click, {this, &MapToolSelectObject::OnPointerClick});
    }
}

void MapToolSelectObject::OnEnable() {
    const MapToolManager& manager = MapToolManager::Instance();
    const bool isPicked = selectedItem && manager.SelectedMenuType == menuType;
    const std::string& key = manager.SelectedSpriteKey;
    // A key that is the entry's name plus "L" also matches, so the entry "X" stays framed for the
    // keys "X" and "XL".
    ObjSelectedObject->SetActive(isPicked && (key == selectedItem->name || key == selectedItem->name + "L"));
}

// A change of level drops the key while the panel stays in view.
void MapToolSelectObject::Update() {
    if (MapToolManager::Instance().SelectedSpriteKey.empty()) ObjSelectedObject->SetActive(false);
}

void MapToolSelectObjectRescueBear::SelectItem(GameObject& entry) {
    MapToolManager& manager = MapToolManager::Instance();
    manager.OnSelectItem(menuType, entry.name.starts_with("RB") ? "RB" : entry.name);
    // Set after the call, so the full name is what stays in the key, although the manager was
    // given just "RB".
    manager.SelectedSpriteKey = entry.name;
}

}  // namespace hm
