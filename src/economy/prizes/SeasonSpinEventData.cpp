/*
 * Gives the first and last moments of each seasonal sale, always in the current calendar year,
 * even when this year's sale is already over.
 */
#include "economy/prizes/SeasonSpinEventData.h"

namespace hm {

DateTime SeasonSpinEventData::GetPeriodStartDateTime(SeasonSpinEvent e) {
    const DateTime now = DateTime::Now();
    switch (e) {
        case SeasonSpinEvent::BlackFriday: return {now.Year(), 11, 27};
        case SeasonSpinEvent::Christmas: return {now.Year(), 12, 21};
        case SeasonSpinEvent::Valentine: return {now.Year(), 2, 12};
        default: return now;
    }
}

DateTime SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEvent e) {
    const DateTime now = DateTime::Now();
    switch (e) {
        // The extra day makes the end exclusive, so the whole last day belongs to the sale: 4
        // December gives midnight at the start of 5 December.
        case SeasonSpinEvent::BlackFriday: return DateTime(now.Year(), 12, 4).AddDays(1);
        case SeasonSpinEvent::Christmas: return DateTime(now.Year(), 12, 29).AddDays(1);
        case SeasonSpinEvent::Valentine: return DateTime(now.Year(), 2, 21).AddDays(1);
        default: return now;
    }
}

}  // namespace hm
