/*
 * Registers the board's templates and the pools that offer them. The pools are filled later, when
 * the scene or the template that holds them is built.
 */
#include "content/board/BoardContent.h"

#include "content/board/Pieces.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

// The pool offers every template that the table names.
template <class Table>
Pool& AddPool(GameObject& object, const std::string& name) {
    using Type = typename Table::Type;
    Pool& pool = object.Add<Pool>(name);
    // Names are read once, here. A kind whose name is empty at this moment is left out, and a name
    // supplied afterwards is not added by this loop.
    for (Type type{}; type != Type::Max; type = type + 1) {
        if (const std::string_view item = Table::Get(type); !item.empty()) pool.AddTemplate(std::string(item));
    }
    // Returned so that a caller can add templates outside the table, as BuildGamePool does.
    return pool;
}

void BuildGamePool(GameObject& scene) {
    AddPool<SpawnStringBlock>(scene.AddChild("Blocks"), "Blocks");
    AddPool<SpawnStringEffect>(scene.AddChild("GameEffect"), "GameEffect").AddTemplate(art::kRockCandyShatter);
}

}  // namespace

void RegisterBoardContent() {
    art::RegisterCells();
    art::RegisterChips();
    art::RegisterChipEffects();
    art::RegisterLayeredBlocks();
    art::RegisterCreatures();
    art::RegisterGoalPieces();
    art::RegisterBoosterEffects();
    art::RegisterBanners();
    Templates::Register("PoolGamePlaying",
                        [](GameObject& root) { AddPool<SpawnStringGamePlaying>(root, "GamePlaying"); });
    Scenes::Register("GamePool", BuildGamePool);
}

}  // namespace hm
