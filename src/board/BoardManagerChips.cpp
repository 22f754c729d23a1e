/*
 * Makes the chips of the board and puts them into their cells. The GetNew methods share one path:
 * Make takes an object from its template and sets it in the cell, MakeColored picks the template
 * by colour, and AsNewSpecial adds the effect of a new special. AddPowerup sits on top and swaps
 * the chip in a cell for a power-up, after checking that the new one can be made. Failure is
 * passed on as null all the way, so callers must test what they get.
 */
#include <optional>

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/BringDownChip.h"
#include "board/chips/SimpleChip.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringBlock.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

using Piece = SpawnStringBlockType;

// Without a cell the chip is still made and placed at the position, but belongs to no cell. Null
// means that no object was to be had, and then the cell keeps what it holds.
Chip* Make(Slot* cell, Vec3 position, Piece type, std::string_view name) {
    GameObject* object = SpawnStringBlock::GetSpawnBlockObject(type);
    if (!object) return nullptr;
    object->transform().SetPosition(position);
    object->name = name;
    Chip* chip = object->Get<Chip>();
    if (cell) cell->SetChip(chip);
    return chip;
}

// The colours of a piece must follow red in the order of the ids, as the id is simply added: id 2
// makes the second piece after red. IsInvalidChipID answers true for the ids that can be made, so
// it is the false answer that ends here with null.
Chip* MakeColored(Slot* cell, Vec3 position, Piece red, std::string_view prefix, int id) {
    if (!BoardManager::IsInvalidChipID(id)) return nullptr;
    Chip* chip = Make(cell, position, red + id, prefix);
    if (chip) chip->gameObject().name += BoardManager::chipTypes[static_cast<std::size_t>(id)];
    return chip;
}

// Null passes straight through, which lets the GetNew methods wrap their result without a test.
// Only a chip born of a combination gets the muteki time; CrushChip spares a chip while isMuteki
// is set.
Chip* AsNewSpecial(Chip* chip, bool isCombination) {
    if (!chip) return nullptr;
    chip->ShowCreateEffect();
    if (isCombination) chip->SetMutekiTime(BoardManager::defaultMutekiTime);
    return chip;
}

// A template that tells whether the power-up can be made; none for a kind without a factory or a missing colour.
std::optional<Piece> TemplateOf(Powerup powerup, int id) {
    const auto colored = [id](Piece red) {
        return BoardManager::IsInvalidChipID(id) ? std::optional(red + id) : std::nullopt;
    };
    switch (powerup) {
        case Powerup::SimpleBomb: return colored(Piece::BombRed);
        case Powerup::ColorHBomb: return colored(Piece::HBombRed);
        case Powerup::ColorVBomb: return colored(Piece::VBombRed);
        case Powerup::Plus5Move: return colored(Piece::PlusMoveChipRed);
        // A chameleon has no template of its own here: it is a plain chip that AsChameleon
        // converts afterwards.
        case Powerup::Chameleon: return colored(Piece::SimpleBlockRed);
        case Powerup::RainbowBomb: return Piece::RainbowBomb;
        // The hat stands in for all bring-down objects, because the actual kind is drawn only in
        // GetBringDownChip.
        case Powerup::BringDownObject: return Piece::BringDownObjectHat;
        case Powerup::OreoCracker: return Piece::OreoCracker;
        default: return std::nullopt;
    }
}

Chip* AsChameleon(Chip* chip) {
    // The cast fails for null and for other chip classes alike, and the chip is then returned
    // unchanged.
    if (auto* plain = dynamic_cast<SimpleChip*>(chip)) plain->SetPowerupChameleon();
    return chip;
}

}  // namespace

// Unlike the bombs, a plain chip shows no create effect.
Chip* BoardManager::GetNewSimpleChip(int x, int y, Vec3 position, int id) {
    return MakeColored(GetSlot(x, y), position, Piece::SimpleBlockRed, "Chip_", id);
}

Chip* BoardManager::GetNewSimpleChip(int x, int y, Vec3 position) {
    return GetNewSimpleChip(x, y, position, boardData->GetRandomChip());
}

Chip* BoardManager::GetNewBomb(int x, int y, Vec3 position, int id, bool isCombination) {
    return AsNewSpecial(MakeColored(GetSlot(x, y), position, Piece::BombRed, "Bomb_", id), isCombination);
}

Chip* BoardManager::GetNewColorHBomb(int x, int y, Vec3 position, int id, bool isCombination) {
    return AsNewSpecial(MakeColored(GetSlot(x, y), position, Piece::HBombRed, "ColorHBomb", id), isCombination);
}

Chip* BoardManager::GetNewColorVBomb(int x, int y, Vec3 position, int id, bool isCombination) {
    return AsNewSpecial(MakeColored(GetSlot(x, y), position, Piece::VBombRed, "ColorVBomb", id), isCombination);
}

Chip* BoardManager::GetNewRainbowBomb(int x, int y, Vec3 position, bool isCombination) {
    return AsNewSpecial(Make(GetSlot(x, y), position, Piece::RainbowBomb, "RainbowBomb"), isCombination);
}

Chip* BoardManager::GetNewCandyChip(int x, int y, Vec3 position, bool isCombination) {
    return AsNewSpecial(Make(GetSlot(x, y), position, Piece::SmallCandy, "CandyChip"), isCombination);
}

Chip* BoardManager::GetNewPlusMoveChip(int x, int y, Vec3 position, int id) {
    // A plain chip has no make effect to show in its place, so its sprites stay on.
    return MakeColored(GetSlot(x, y), position, Piece::PlusMoveChipRed, "PMChip_", id);
}

// The drawn kind picks both the template, counted from the hat, and the sprite type, so the two
// orders must agree. The chip is counted only if it was really made.
Chip* BoardManager::GetBringDownChip(int x, int y, Vec3 position) {
    const int kind = boardData->GetRandomBringDown();
    Chip* chip = Make(GetSlot(x, y), position, Piece::BringDownObjectHat + kind, "BringDownObject");
    if (auto* item = dynamic_cast<BringDownChip*>(chip)) {
        item->spriteType = static_cast<BringDownChip::BringDownSpriteType>(kind);
        ++GameMain::main->createdBringDownCount;
    }
    return chip;
}

Chip* BoardManager::GetOreoCrackerChip(int x, int y, Vec3 position) {
    Chip* chip = Make(GetSlot(x, y), position, Piece::OreoCracker, "Oreo");
    // Crackers share the counter of the bring-down objects, so a failed one must not be counted
    // either.
    if (chip) ++GameMain::main->createdBringDownCount;
    return chip;
}

// Replaces the chip of a cell, if there is one, and answers the new chip. Null means that nothing
// was changed or that the making failed.
Chip* BoardManager::AddPowerup(int x, int y, Powerup p, int setChipId) {
    const Slot* cell = GetSlot(x, y);
    if (!cell) return nullptr;
    Chip* old = cell->GetChip();
    // A colour that is asked for comes first, then that of the chip being replaced, and a random
    // one only in an empty cell.
    const int id = setChipId != kNoColor ? setChipId : old ? old->id : boardData->GetRandomChip();
    const std::optional<Piece> piece = TemplateOf(p, id);
    // All that can be checked is checked before the old chip goes back to the pool, so a power-up
    // without a template leaves the cell as it was.
    if (!piece || !BlocksPool().HasTemplate(SpawnStringBlock::Get(*piece))) return nullptr;
    if (old) old->ReturnToPool();

    const Vec3 position = cell->transform().Position();
    switch (p) {
        case Powerup::SimpleBomb: return GetNewBomb(x, y, position, id, false);
        case Powerup::ColorHBomb: return GetNewColorHBomb(x, y, position, id, false);
        case Powerup::ColorVBomb: return GetNewColorVBomb(x, y, position, id, false);
        case Powerup::Plus5Move: return GetNewPlusMoveChip(x, y, position, id);
        case Powerup::Chameleon: return AsChameleon(GetNewSimpleChip(x, y, position, id));
        case Powerup::RainbowBomb: return GetNewRainbowBomb(x, y, position, false);
        case Powerup::BringDownObject: return GetBringDownChip(x, y, position);
        // TemplateOf has already turned away the unknown kinds, so only the cracker gets here.
        default: return GetOreoCrackerChip(x, y, position);
    }
}

Chip* BoardManager::AddPowerup(Powerup p) {
    std::vector<Chip*> plain = GetChips();
    std::erase_if(plain, [](const Chip* chip) { return chip->chipType != ChipType::SimpleChip || chip->destroing; });
    // With no plain chip left there is nothing to draw from, and the random index below needs at
    // least one.
    if (plain.empty()) return nullptr;
    const Slot& cell = *plain[static_cast<std::size_t>(Random::Below(static_cast<int>(plain.size())))]->GetSlot();
    return AddPowerup(cell.x, cell.y, p);
}

// Puts the chip one cell upstream of the moving chip ahead of it and gives it the same velocity,
// so the two fall on with an even gap. Nothing happens if the chip ahead is at rest or either is
// missing.
void BoardManager::SetChipPositionNextDownChip(int x, int y) {
    const Slot* cell = GetSlot(x, y);
    const Slot* below = cell ? cell->GetNearSlotDropDown() : nullptr;
    const Chip* ahead = below ? below->GetChip() : nullptr;
    // A chip ahead can only be found through an existing cell, so cell needs no test of its own
    // here.
    if (!ahead || !ahead->move || !cell->GetChip()) return;
    cell->GetChip()->transform().SetPosition(ahead->transform().Position() + cell->UpstreamOffset());
    cell->GetChip()->velocity = ahead->velocity;
}

}  // namespace hm
