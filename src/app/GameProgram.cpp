/*
 * Starts the game through Launch; with a single scene listed there is no `--scene` option, and the
 * window keeps Program's default size.
 */
#include "app/Launch.h"
#include "content/Content.h"

int main(int argc, char** argv) {
    return hm::Launch({.name = "harrowmere",
                       .title = "Harrowmere",
                       .description = "A match-3 game in a sweet shop by the lake.",
                       .scenes = {hm::kBootScene},
                       .registerContent = hm::RegisterContent},
                      argc, argv);
}
