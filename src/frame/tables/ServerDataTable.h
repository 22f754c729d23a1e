#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/BoosterType.h"
#include "frame/MonoSingleton.h"
#include "frame/tables/LiteDailyBonusTable.h"
#include "frame/tables/TableRecords.h"

namespace hm {

/// The option table: what a deployment can change without a new build, and the fixed values beside it.
class ServerDataTable : public MonoSingleton<ServerDataTable> {
public:
    enum class LangConvertFormatType {
        Level,
        Point,
        Star,
        Count,
        Episode,
        Stage,
        Name,
        UserName,
        ItemName,
        Currency,
        Time,
        Sale,
        Coin,
        Token
    };
    static constexpr std::array<std::string_view, 14> listLangConvertFormatType{
        "[LEVEL]",     "[POINT]",     "[STAR]",     "[COUNT]", "[EPISODE]", "[STAGE]", "[NAME]",
        "[USER_NAME]", "[ITEM_NAME]", "[CURRENCY]", "[TIME]",  "[SALE]",    "[COIN]",  "[TOKEN]"};

    static inline PerLaunch<int> MAX_LEVEL{40};
    static constexpr int PRICE_COIN_CONTINUE_GAME = 900;
    static constexpr std::string_view UpdateURL{};

    std::array<int, kTutorialCount> TutorialOpenLevel{};
    int InterstitalGameClearCount = 5;
    int InterstitialGamePlayTime = 180;  ///< Seconds.
    bool EnableTarnwickCrossPromotion = false;
    bool EnableIOSInAppRating = true;
    bool EnableAndroidAppQuitCrossPromotionPopup = false;
    int SessionTimeMinute = 10;  ///< A pause this long starts a new session.
    std::string faqCsUrl;
    std::vector<std::string> listLoadedTable;
    LiteDailyBonusTable dailyBonusTable;

    ServerDataTable();

    /// Applies the option table and the level list from the cache, or else from the shipped copies.
    void LoadTableFromLocalFile();
    void LoadTableSpecOption(const std::optional<PacketDataOption>& data);
    void InitTable() {}

    /// The tutorial page that the level opens with, or -1.
    int GetTutorialIndex(int level) const;

    static ServerItemIndex GetBoosterItemIndex(BoosterType type);
    static BoosterType GetBoosterTypeFromServerItemIndex(ServerItemIndex item);
    static bool IsLockedLevel(int gid) { return *MAX_LEVEL < gid; }
    static int GetLimitLevel() { return *MAX_LEVEL; }
};

}  // namespace hm
