/*
 * Copies the option record into the fields that the game reads, hands the level list to MapData,
 * and translates between boosters and item indexes. The two tables load independently, so one that
 * cannot be read does not hold up the other.
 */
#include "frame/tables/ServerDataTable.h"

#include <algorithm>

#include "frame/tables/LocalDataManager.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "platform/storage/Settings.h"

namespace hm {
namespace {

// By `BoosterType`.
constexpr std::array<ServerItemIndex, kBoosterTypeCount> kBoosterItems{
    ServerItemIndex::BoosterHammer,      ServerItemIndex::BoosterHVBomb,   ServerItemIndex::BoosterRainbow,
    ServerItemIndex::PreBoosterPlusMove, ServerItemIndex::PreBoosterHBomb, ServerItemIndex::PreBoosterSimpleBomb};

}  // namespace

ServerDataTable::ServerDataTable() : faqCsUrl(Settings::Get("faqCsUrl")) {}

void ServerDataTable::LoadTableFromLocalFile() {
    using namespace LocalDataManager;
    LoadTableSpecOption(ReadTable(FILE_NAME_TABLE_OPTION, PacketDataOption::Read));
    if (const auto levels = ReadTable(FILE_NAME_TABLE_MAP_DATA, ReadLevelList)) MapData::ReceiveServerGameData(*levels);
}

void ServerDataTable::LoadTableSpecOption(const std::optional<PacketDataOption>& data) {
    // Without a record the values in force stay, such as the starting MAX_LEVEL of 40.
    if (!data) return;
    MAX_LEVEL = data->MAX_LEVEL;
    EnableTarnwickCrossPromotion = data->CP_ENABLE == 1;
    // The position in this array is the tutorial's index, one less than the number in the key. If
    // TUTORIAL_LV_3 is 12, GetTutorialIndex(12) gives 2.
    TutorialOpenLevel = {data->TUTORIAL_LV_1, data->TUTORIAL_LV_2, data->TUTORIAL_LV_3, data->TUTORIAL_LV_4,
                         data->TUTORIAL_LV_5, data->TUTORIAL_LV_6, data->TUTORIAL_LV_7, data->TUTORIAL_LV_8};
    InterstitalGameClearCount = data->AD_INT_COUNT_ANDROID;
    InterstitialGamePlayTime = data->AD_INT_TIME_ANDROID;
    dailyBonusTable.SetTableFromOptionTable();
}

int ServerDataTable::GetTutorialIndex(int level) const {
    // The search takes the first match, so when two tutorials name the same level the lower index
    // wins.
    const auto found = std::ranges::find(TutorialOpenLevel, level);
    return found == TutorialOpenLevel.end() ? -1 : int(found - TutorialOpenLevel.begin());
}

ServerItemIndex ServerDataTable::GetBoosterItemIndex(BoosterType type) {
    // The cast turns a negative type into a huge number, so a single comparison rejects values on
    // both sides of the table.
    return std::size_t(type) < kBoosterItems.size() ? kBoosterItems[std::size_t(type)] : ServerItemIndex::None;
}

BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(ServerItemIndex item) {
    // Searches the same table backwards, which keeps the two translations in step as long as no
    // item appears in it twice.
    const auto found = std::ranges::find(kBoosterItems, item);
    return found == kBoosterItems.end() ? BoosterType::NONE : BoosterType(found - kBoosterItems.begin());
}

}  // namespace hm
