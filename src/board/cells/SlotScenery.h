#pragma once

#include <string_view>

#include "board/BoardSprites.h"
#include "platform/scene/Component.h"

namespace hm {

class MapBoardData;
class Slot;
class SpriteRenderer;

// Shows what the level's data says about its cell: the rail, the tunnel, the generator and the way chips fall.
// No rule depends on it.
class SlotScenery : public Component {
public:
    void Start() override;

private:
    SpriteRenderer& AddPicture(std::string_view sprite, int order, float degrees, Vec3 position = Vec3(0));
    void AddCourse(std::string_view kind, BoardSprites::Course course, int order);
    void ShowRail(const MapBoardData& data, const Slot& cell);
    void ShowFall(const MapBoardData& data, const Slot& cell);
};

}  // namespace hm
