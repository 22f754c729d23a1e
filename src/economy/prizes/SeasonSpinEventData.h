#pragma once

#include "platform/scene/DateTime.h"
#include "ui/popups/PopupType.h"

namespace hm {

enum class SeasonSpinEvent { None, BlackFriday, Christmas, Valentine, Max };

/// The calendar of the seasonal sales. None of them is switched on.
namespace SeasonSpinEventData {

inline SeasonSpinEvent GetCurrentEvent() { return SeasonSpinEvent::None; }
inline PopupType GetCurrentEventPopupType() { return PopupType::PopupNone; }

/// This year's midnight before the event's first day, and after its last. Now, for what is no event.
DateTime GetPeriodStartDateTime(SeasonSpinEvent e);
DateTime GetPeriodEndDateTime(SeasonSpinEvent e);

}  // namespace SeasonSpinEventData
}  // namespace hm
