#include "screens/Shots.h"

namespace hm {

Shots AllShots() {
    Shots all;
    for (const Shots& group : {
             InterfaceShots(),
             EditorShots(),
             EconomyShots(),
             BannerShots(),
         }) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace hm
