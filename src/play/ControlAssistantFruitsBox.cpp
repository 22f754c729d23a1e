/*
 * Adds the dragging of fruit boxes to the ordinary pointer handling. A press on a box starts a
 * chain, the held pointer adds links or cuts the chain back, and the release crushes what it
 * holds. Until the release clears pressedFruitsBoxDrag, Handle is not called. The list of line
 * objects runs alongside the chain with one entry fewer, as a line joins each two links.
 */
#include "board/BoardManager.h"
#include "board/blocks/goals/FruitsBox.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "play/ControlAssistant.h"
#include "play/GameMain.h"

namespace hm {
namespace {

bool IsBox(const FruitsBoxDragEnable& link) { return link.putType == FruitsBoxDragEnable::PutType::FruitsBox; }

FruitsBoxDragEnable* LinkAt(GameObject* object) {
    auto* link = object ? object->GetInChildren<FruitsBoxDragEnable>() : nullptr;
    // The cell is refreshed before it is tested. A link without one is rejected, which lets
    // MayFollow read both cells freely.
    if (link) link->SetParentSlot();
    return link && link->parentSlot ? link : nullptr;
}

bool MayFollow(const FruitsBoxDragEnable& last, const FruitsBoxDragEnable& next) {
    const Slot &from = *last.parentSlot, &to = *next.parentSlot;
    // Diagonal neighbours count: (3, 4) may lead to (4, 5) but not to (5, 4). A box joins with
    // anything, while two chips need the same id.
    if (std::abs(from.x - to.x) > 1 || std::abs(from.y - to.y) > 1) return false;
    return IsBox(last) || IsBox(next) || (from.GetChip() && to.GetChip() && from.GetChip()->id == to.GetChip()->id);
}

}  // namespace

void ControlAssistant::DecktopUpdate() { HandleWithFruitsBox(Mouse()); }
void ControlAssistant::MobileUpdate() { HandleWithFruitsBox(FirstTouch()); }

void ControlAssistant::HandleWithFruitsBox(const Pointer& pointer) {
    if (pointer.wentDown && GameMain::main->CanIAnimate()) {
        FruitsBoxDragEnable* link = LinkAt(Cast(pointer.position));
        if (link && IsBox(*link)) pressedFruitsBoxDrag = link;
    }
    if (!pressedFruitsBoxDrag) return Handle(pointer);
    pointer.isHeld ? CheckPutFruitsBox(pointer.position) : CrushFruitsBox();
}

// Going back over a link of the chain cuts off what came after it.
void ControlAssistant::CheckPutFruitsBox(Vec2 position) {
    FruitsBoxDragEnable* link = LinkAt(Cast(position));
    if (!link) return;
    auto& chain = listPutToFruitsBoxDrag;
    if (const auto known = std::find(chain.begin(), chain.end(), link); known != chain.end()) {
        // In a chain of A, B, C, D, going back to B gives index 1 and length 2, so C and D are
        // cut. Resting on the last link changes nothing.
        return CutFruitsBoxChain(std::size_t(known - chain.begin()) + 1);
    }
    if (!chain.empty()) {
        if (!MayFollow(*chain.back(), *link)) return;
        // The line starts at the chain's last link, so it is drawn before the new one is added.
        AddDrawPutFruitsBoxLine(*link);
    }
    chain.emplace_back(link);
}

void ControlAssistant::AddDrawPutFruitsBoxLine(const FruitsBoxDragEnable& to) {
    const Vec3 from = listPutToFruitsBoxDrag.back()->transform().Position();
    listPutToFruitsBoxLineObject.emplace_back(
        BoardManager::main->GetNewFruitBoxDragLine(from, to.transform().Position()));
}

void ControlAssistant::CutFruitsBoxChain(std::size_t length) {
    listPutToFruitsBoxDrag.resize(length);
    auto& lines = listPutToFruitsBoxLineObject;
    // A chain of 2 keeps 1 line. The test for empty is needed at length 0, where the size
    // comparison always holds.
    for (; !lines.empty() && lines.size() >= length; lines.pop_back()) {
        if (lines.back()) lines.back()->Destroy();
    }
}

void ControlAssistant::CrushFruitsBox() {
    // A box alone is no move: the drag is dropped without ending the turn. The clearing below runs
    // in both cases.
    if (listPutToFruitsBoxDrag.size() >= 2) {
        GameMain::main->TurnEnd(true);
        for (const auto& link : listPutToFruitsBoxDrag) {
            if (auto* box = link->Get<FruitsBox>()) {
                box->RemoveBlock();
            } else {
                BoardManager::main->SlotCrush(link->parentSlot->x, link->parentSlot->y, {});
            }
        }
    }
    CutFruitsBoxChain(0);
    pressedFruitsBoxDrag = nullptr;
}

}  // namespace hm
