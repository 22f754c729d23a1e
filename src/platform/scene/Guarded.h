#pragma once

#include <typeinfo>

namespace hm {

/// Logs the exception being handled; `where` names the type whose code threw.
void LogCurrentException(const std::type_info& where);

/// Runs `step`. An exception ends only that step: it is logged and the game goes on.
template <class Step>
void Guarded(const std::type_info& where, Step&& step) {
    try {
        step();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace hm
