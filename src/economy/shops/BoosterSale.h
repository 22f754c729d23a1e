#pragma once

#include <string>

#include "frame/BoosterType.h"

namespace hm {

enum class ItemEarnedBy;

/// Boosters changing hands inside a level, in either booster store.
struct BoosterSale {
    BoosterType boosterType = BoosterType::Hammer;
    int count = 0;
    int price = 0;
    std::string description{};  ///< For analytics, as is the id.
    int iid = 0;

    /// Takes the price and hands the boosters over; opens the coin shop when the player has too few coins.
    void Buy() const;
    /// Adds the boosters to the stock with the display's effect, and closes the quick shop.
    void HandOver(ItemEarnedBy earnedBy) const;
};

}  // namespace hm
