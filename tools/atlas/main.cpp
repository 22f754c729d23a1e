/*
 * Reads a folder of SVG sprites, renders them to bitmaps with the help of a cache, and writes the
 * atlas, the PNGs and, on request, a contact sheet. An exception from any of these steps ends the
 * run with a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Atlas.h"
#include "Rasteriser.h"

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    using namespace hm::atlas;

    std::string folder, out, cache, sheet, only;
    CLI::App app("Compiles a folder of SVG sprites into an atlas (see docs/art.md).");
    app.add_option("folder", folder, "The sources; the atlas takes its name")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Where the index and the texels go")->required();
    app.add_option("--cache", cache, "Where renderings are kept between runs (default: under --out)");
    app.add_option("--sheet", sheet, "Also write a contact sheet to this PNG");
    app.add_option("--only", only, "Limit the contact sheet to names that contain this text");
    CLI11_PARSE(app, argc, argv);

    // canonical() resolves forms such as "sprites/" or ".", whose own last part would be empty or
    // a dot and no use as the atlas's name.
    const std::string name = fs::canonical(folder).filename().string();
    const std::vector<SpriteSource> sprites = ReadSources(folder);
    const std::vector<Bitmap> bitmaps = Rasterise(sprites, fs::path(cache.empty() ? out : cache) / (name + ".cache"));
    WriteAtlas(sprites, bitmaps, out, name);
    WritePngs(sprites, bitmaps, out);
    if (!sheet.empty()) WriteContactSheet(sprites, bitmaps, only, sheet);
} catch (const std::exception& error) {
    std::cerr << "atlas: " << error.what() << '\n';
    return 1;
}
