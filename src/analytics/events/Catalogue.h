#pragma once

// The notation of the event catalogue, for the source files of this folder only. An event is one table: its name, the
// level that it is about, its value to sum, and its parameters in the order in which they are reported.

#include <fmt/core.h>

#include <array>
#include <variant>
#include <vector>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/helpers/Saturated.h"
#include "platform/scene/EnumNames.h"

namespace hm::catalogue {

using namespace AppEventCommonParameters;
using enum ParamType;
using ParamTypeIncGID::IS_FIRST_CLEAR, ParamTypeIncGID::IS_THIS_LEVEL_EVER_CLEARED, ParamTypeIncGID::LEVEL_GAME_MODE,
    ParamTypeIncGID::LEVEL_NUMBER, ParamTypeIncGID::LEVEL_NUMBER_LAST_PLAYED, ParamTypeIncGID::LEVEL_PLAY_TYPE,
    ParamTypeIncGID::STAGE_NUMBER, ParamTypeIncGID::STAGE_NUMBER_LAST_PLAYED;

class Field;
using Fields = std::vector<Field>;

/// A common parameter, an event's own `{"KEY", value}`, or a run of either.
class Field {
public:
    Field(ParamType common) : content_(common) {}
    Field(ParamTypeIncGID ofLevel) : content_(ofLevel) {}
    Field(std::string_view key, EventValue value) : content_(EventParameters::Entry(key, std::move(value))) {}
    Field(Fields run) : content_(std::move(run)) {}
    template <std::size_t count>
    Field(const std::array<ParamType, count>& run) : content_(Fields(run.begin(), run.end())) {}

    void WriteTo(EventParameters& parameters, int gid) const;

private:
    std::variant<ParamType, ParamTypeIncGID, EventParameters::Entry, Fields> content_;
};

struct EventRow {
    std::string_view name;
    int gid = -1;
    std::optional<float> sum;
};

EventParameters Collect(int gid, const Fields& fields);
void Send(const EventRow& event, const Fields& fields);

// Common parameters that travel together.
inline constexpr std::array kTimeStamp{TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY};
inline constexpr std::array kHighestPlayable{PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_STAGE_HIGHEST_PLAYABLE};
inline constexpr std::array kSpending{PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT};
inline constexpr std::array kSinceLastSession{PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END};
inline constexpr std::array kSession{SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY, SESSION_COUNT_CLEAR,
                                     SESSION_COUNT_FAIL};

inline AppEventTempBox& Box() { return *AppEventManager::m_TempBox; }
inline const PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

inline Field CoinsBefore(int coins) { return {"PLAYER_COIN_BALANCE_BEFORE_EVENT", coins}; }
inline Field CoinsAfter(int coins) { return {"PLAYER_COIN_BALANCE_AFTER_EVENT", coins}; }
inline Field Flag(std::string_view key, bool value) { return {key, GetYesOrNo(value)}; }
/// "YES" for 1, "NO" for 0, and "N/A" for anything else.
inline Field TriState(std::string_view key, int value) {
    return value == 0 || value == 1 ? Flag(key, value == 1) : Field(key, "N/A");
}
inline Field When(bool condition, Fields fields) { return condition ? std::move(fields) : Fields(); }

template <class Enum>
std::string MemberName(Enum member) {
    return std::string(EnumName(member));
}

template <class Enum>
std::string Readable(Enum member) {
    return AppEventManager::GetLogTypeString(EnumName(member));
}

/// The text at that index, or `otherwise` for an index outside the list.
inline const char* Pick(int index, std::initializer_list<const char*> texts, const char* otherwise) {
    return std::size_t(index) < texts.size() ? texts.begin()[index] : otherwise;
}

}  // namespace hm::catalogue
