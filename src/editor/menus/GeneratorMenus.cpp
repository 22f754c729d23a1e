/*
 * Shows the generators of the edited board as rows of editable drops and writes the user's choices
 * back. Rows are numbered from 1 by position, and that number is the link to the data: it is
 * resolved to a slot, the slot to a cell, and the cell to the board's record. An edit changes the
 * record first and then has the row drawn again from it. A row therefore has to exist and be
 * numbered before its drops are shown or edited.
 */
#include "editor/menus/GeneratorMenus.h"

#include "editor/EditedBoard.h"
#include "editor/MapToolManager.h"
#include "platform/data/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {
namespace {

MapToolManager& Manager() { return MapToolManager::Instance(); }

}  // namespace

void GeneratorRow::SetGeneratorNo(int number) {
    generatorNo = number;
    TextGeneratorIndex->text = std::to_string(number);
}

// A new row starts with the number 0, so all rows are numbered again by position to give it the
// next one.
void GeneratorMenu::AddGenerator() {
    Instantiate(TemplateGeneratorList, ObjGeneratorListContent.get());
    RefreshGenerator();
}

// Number 3 is child 2. The rows behind it keep their numbers until RefreshGenerator runs.
void GeneratorMenu::RemoveGenerator(int generatorIndex) {
    ObjGeneratorListContent->Child(generatorIndex - 1).Destroy();
}

void GeneratorMenu::RefreshGenerator() {
    for (int i = 0; i < ObjGeneratorListContent->ChildCount(); ++i) RowAt<GeneratorRow>(i).SetGeneratorNo(i + 1);
}

void GeneratorDropList::OnPressSelectDropBlockButton(int dropIndex) {
    Manager().OnSelectGeneratorDropListToHighlight(GeneratorNo());
    Manager().generatorMenu->OnPressSelectGeneratorDropList(*this, dropIndex);
}

void GeneratorDropList::SetBlock(int index, const BlockSprite* sprite, std::string_view block) {
    ShowSprite(*ImageDropBlocks.at(std::size_t(index)), block == kRandomCode ? nullptr : sprite);
}

void GeneratorDropList::SetFrameColor(int index, Color color) {
    // The frame keeps its own opacity; only the colour is replaced.
    Image& frame = *ImageDropBlocks.at(std::size_t(index))->gameObject().Parent()->Get<Image>();
    frame.color = color.WithAlpha(frame.color.a);
}

void MapToolGeneratorMenu::RefreshFromMapData(int slotX, int slotY, int generatorIndex) {
    const auto found = EditedBoard().dicGeneratorDropBlock.find({slotX, slotY});
    // A cell without a record leaves the row as it was.
    if (found == EditedBoard().dicGeneratorDropBlock.end()) return;
    for (int i = 0; const MapDataDropBlock& entry : found->second.dropBlocks) {
        const BlockSprite* picture = Manager().GetBlockSprite(entry.chipType, entry.chipColor);
        RowAt<GeneratorDropList>(generatorIndex)
            .SetBlock(i++, picture, entry.IsRandom() ? GeneratorDropList::kRandomCode : "");
    }
}

void MapToolGeneratorMenu::OnPressSelectGeneratorDropList(GeneratorDropList& dropList, int index) {
    // The old frame is whitened before the new one turns red. In the other order, pressing the
    // selected entry again would leave it white.
    if (SelectedGeneratorDropList)
        SelectedGeneratorDropList->SetFrameColor(SelectedGeneratorDropListIndex, Color::White());
    dropList.SetFrameColor(index, kEditorRed);
    SelectedGeneratorDropList = dropList;
    SelectedGeneratorDropListIndex = index;
}

void MapToolGeneratorMenu::OnPressSelectBlock(const Button& blockButton) {
    SetSelectedEntry(blockButton.gameObject().name);
}

// Buttons and keys both end here. Without a selected entry, or when its number no longer leads to
// a slot, the choice is dropped and the board stays unchanged.
void MapToolGeneratorMenu::SetSelectedEntry(std::string_view code) {
    if (!SelectedGeneratorDropList) return;
    const int number = SelectedGeneratorDropList->GeneratorNo();
    const MapToolSlot* slot = Manager().GetSlotFromGeneratorNo(number);
    if (!slot) return;

    const BoardPosition cell = slot->boardPosition;
    if (code == GeneratorDropList::kRandomCode) {
        // A default entry stands for a random chip, so the random code itself is not handed to
        // SetGeneratorDropBlock.
        EditedBoard().dicGeneratorDropBlock.at(cell).dropBlocks.at(std::size_t(SelectedGeneratorDropListIndex)) = {};
    } else {
        EditedBoard().SetGeneratorDropBlock(cell, SelectedGeneratorDropListIndex, code);
    }
    // Rows count from 0 and generators from 1: generator 3 is shown in row 2.
    RefreshFromMapData(cell.x, cell.y, number - 1);
}

void MapToolGeneratorMenu::Start() {
    for (Button* button : ObjBlockListContent->GetAllInChildren<Button>()) {
        // The button's object name is the chip code, so a new chip needs a button of that name and
        // no code here.
        button->onClick.Add({this, [this, button] { OnPressSelectBlock(*button); }});
    }
}

// The selection outlives the closing of the menu, so its highlight is put back on opening.
void MapToolGeneratorMenu::OnEnable() {
    if (SelectedGeneratorDropList)
        Manager().OnSelectGeneratorDropListToHighlight(SelectedGeneratorDropList->GeneratorNo());
}

void MapToolGeneratorMenu::OnDisable() {
    // Rows are numbered from 1, so 0 stands for no generator.
    if (SelectedGeneratorDropList) Manager().OnSelectGeneratorDropListToHighlight(0);
}

void MapToolGeneratorMenu::Update() {
    // Digits typed into a text field must not also change the selected chip.
    if (EventSystem::Current().IsTyping()) return;
    for (int colour = 1; colour <= MapData::MaxBlockColor; ++colour) {
        // Colour 3 is the key '3' and becomes the code "N3". The lowest pressed colour wins, as
        // the loop ends there.
        if (Input::KeyPressed(CharacterKey(char('0' + colour)))) return OnKeyPressSelectBlock(colour);
    }
}

InputField& GeneratorSpecialDropItems::Field() const { return *gameObject().GetInChildren<InputField>(true); }

void GeneratorSpecialDropItems::OnEndEdit(const std::string& text) {
    gameObject().GetInParent<GeneratorSpecialDropList>()->OnChangeItemsProb(gameObject().name, text);
}

void GeneratorSpecialDropList::SetBlock(std::string_view block, int prob) {
    CheckValidDicItems();
    const auto item = dicItems.find(block);
    if (item == dicItems.end()) return;
    // Set without notifying, so that showing a stored weight is not taken for an edit.
    item->second->Field().SetTextWithoutNotify(std::to_string(prob));
    RefreshTotalProb();
}

void GeneratorSpecialDropList::OnChangeItemsProb(std::string_view objName, std::string_view strProb) {
    CheckValidDicItems();
    Manager().generatorSpecialMenu->SetProb(GeneratorNo(), objName, Strings::ToInt(strProb).value_or(0));
    RefreshTotalProb();
}

// Fills the lookup on first use, so both entry points call it before they rely on dicItems. Of two
// items with the same name, the first is kept.
void GeneratorSpecialDropList::CheckValidDicItems() {
    if (!dicItems.empty()) return;
    for (auto* item : gameObject().GetAllInChildren<GeneratorSpecialDropItems>()) {
        dicItems.try_emplace(item->gameObject().name, item);
    }
}

// Adds up the texts of the fields, not the board's record, so it has to run after they are set.
// The 64-bit sum keeps large typed weights from overflowing. The total is red unless it equals
// kFullWeight exactly.
void GeneratorSpecialDropList::RefreshTotalProb() {
    std::int64_t total = 0;
    for (const auto& [code, item] : dicItems) total += Strings::ToInt(item->Field().GetText()).value_or(0);
    TextTotalProb->text = std::to_string(total);
    TextTotalProb->color = total == kFullWeight ? Color::White() : kEditorRed;
}

void MapToolGeneratorSpecialMenu::RefreshFromMapData(int slotX, int slotY, int generatorIndex) {
    const auto found = EditedBoard().dicGeneratorSpecialDropBlock.find({slotX, slotY});
    if (found == EditedBoard().dicGeneratorSpecialDropBlock.end()) return;
    for (std::size_t i = 0; i < blockListNames.size(); ++i) {
        // Weights are matched by position: entry i of the record belongs to code i of
        // blockListNames.
        RowAt<GeneratorSpecialDropList>(generatorIndex).SetBlock(blockListNames[i], found->second.dropBlocks[i].prob);
    }
}

void MapToolGeneratorSpecialMenu::SetProb(int generatorIndex, std::string_view blockName, int prob) {
    const int index = GetGeneratorSpecialBlockIndex(blockName);
    const MapToolSlot* slot = Manager().GetSlotFromGeneratorSpecialNo(generatorIndex);
    // An unknown code or a number without a slot changes nothing.
    if (index < 0 || !slot) return;
    EditedBoard().SetGeneratorSpecialDropBlock(slot->boardPosition, index, blockName, std::max(0, prob));
    // Drawing the row again replaces what was typed by what was stored, so "-5" turns into "0".
    RefreshFromMapData(slot->boardPosition.x, slot->boardPosition.y, generatorIndex - 1);
}

}  // namespace hm
