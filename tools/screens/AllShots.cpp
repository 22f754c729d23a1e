/*
 * Joins the shots of six groups into one list, in the order in which the groups stand here.
 */
#include "screens/Shots.h"

namespace hm {

Shots AllShots() {
    Shots all;
    for (const Shots& group : {
             InterfaceShots(),
             EditorShots(),
             EconomyShots(),
             BoardShots(),
             BannerShots(),
             SystemWindowShots(),
         }) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace hm
