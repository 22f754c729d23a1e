/*
 * Turns the event tables into parameters and sends them. Send calls Collect, which has each Field
 * write itself in list order.
 */
#include "analytics/events/Catalogue.h"

namespace hm::catalogue {

// The gid matters just for the parameters that belong to a level; the other kinds ignore it.
void Field::WriteTo(EventParameters& parameters, int gid) const {
    if (const auto* common = std::get_if<ParamType>(&content_)) {
        SetParam(parameters, *common);
    } else if (const auto* ofLevel = std::get_if<ParamTypeIncGID>(&content_)) {
        SetParamIncGID(parameters, *ofLevel, gid);
    } else if (const auto* own = std::get_if<EventParameters::Entry>(&content_)) {
        parameters.Set(own->first, own->second);
    } else {
        // A run may hold further runs, so this recurses; an empty one adds nothing.
        for (const Field& field : std::get<Fields>(content_)) field.WriteTo(parameters, gid);
    }
}

EventParameters Collect(int gid, const Fields& fields) {
    EventParameters parameters;
    for (const Field& field : fields) field.WriteTo(parameters, gid);
    return parameters;
}

void Send(const EventRow& event, const Fields& fields) {
    AppEventManager::Instance().SendAppEvent(event.name, event.sum, Collect(event.gid, fields));
}

}  // namespace hm::catalogue
