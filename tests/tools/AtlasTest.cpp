/*
 * Compiles small SVG sources into an atlas in a temporary folder and checks the JSON index, single
 * texels and error messages. A test writes its sources with `Write`; `Compile` then reads,
 * rasterises and stores them and loads the index, which `TexelOf` needs to find a sprite. The
 * cache folder stays in place between the compiles of one test, so compiling again also shows
 * whether edits are noticed.
 */
#include "atlas/Atlas.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "atlas/Rasteriser.h"
#include "platform/render/ShippedPicture.h"

namespace hm::atlas {
namespace {

namespace fs = std::filesystem;

class AtlasCompiler : public testing::Test {
protected:
    AtlasCompiler() { fs::create_directories(root / "art/set"); }
    ~AtlasCompiler() override { fs::remove_all(root); }

    void Write(const std::string& file, const std::string& svg) const { std::ofstream(root / "art" / file) << svg; }

    void Compile() {
        const std::vector<SpriteSource> sprites = ReadSources(root / "art/set");
        WriteAtlas(sprites, Rasterise(sprites, root / "cache"), root, "set");
        index = nlohmann::json::parse(std::ifstream(root / "set.json"));
    }

    // As "rrggbbaa", counted from the sprite's top left texel.
    std::string TexelOf(const std::string& name, int x = 0, int y = 0) const {
        const nlohmann::json& sprite = index.at("sprites").at(name);
        const nlohmann::json& picture = index["pictures"][sprite["picture"].get<size_t>()];
        const glm::ivec2 size(picture["width"].get<int>(), picture["height"].get<int>());
        std::vector<Rgba> texels;
        // Bands are appended as they come, so the arithmetic below counts on full-width rows
        // arriving from top to bottom.
        ShippedPicture({root / "set.texels", picture["offset"], picture["length"], size})
            .Read(0, [&](glm::ivec2, const Pixels& band) { std::ranges::copy(band.data, std::back_inserter(texels)); });
        // The rect begins with the sprite's x and y in the picture. Half starts at (2, 2), so its
        // texel (-2, -2) is the picture's first one: negative positions reach the margin around a
        // sprite.
        const Rgba texel =
            texels.at(size_t((sprite["rect"][1].get<int>() + y) * size.x + sprite["rect"][0].get<int>() + x));
        return fmt::format("{:02x}{:02x}{:02x}{:02x}", texel.r, texel.g, texel.b, texel.a);
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / fmt::format("atlas-test-{}", getpid());
    nlohmann::json index;
};

TEST_F(AtlasCompiler, MakesVariantsFromSharedDefinitionsAndFollowsTheirEdits) {
    // Formatting turns the doubled braces into the single ones of the placeholder {ink}.
    const auto share = [this](const char* red) {
        Write("_all.svg",
              fmt::format(
                  R"(<svg><variants id="tone"><variant tone="Red" ink="{}"/><variant tone="Blue" ink="#00f"/></variants>
            <defs><rect id="tile" width="4" height="4" fill="{{ink}}"/></defs></svg>)",
                  red));
    };
    share("#f00");
    Write("set/Family.svg", R"(<svg width="4" height="4">
        <sprite name="{tone}{hp}" for="tone hp=1,2"><use href="#tile"/><rect width="4" height="4" fill="#fff" if="hp>=2"/></sprite>
        <sprite name="Icons/Red" same="Red1"/></svg>)");
    Compile();
    // Two tones times two values of hp make four sprites, and the alias is the fifth.
    EXPECT_EQ(index["sprites"].size(), 5u);
    EXPECT_EQ(TexelOf("Red1"), "ff0000ff");
    EXPECT_EQ(TexelOf("Blue1"), "0000ffff");
    EXPECT_EQ(TexelOf("Blue2"), "ffffffff");
    EXPECT_EQ(index["sprites"]["Icons/Red"], index["sprites"]["Red1"]);

    // The family's own file stays as it was, so a cache that overlooked the shared definitions
    // would still give ff0000ff.
    share("#800");
    Compile();
    EXPECT_EQ(TexelOf("Red1"), "880000ff");
}

TEST_F(AtlasCompiler, DescribesSpritesAndKeepsTheirEdgesCleanUnderFiltering) {
    Write("set/Half.svg",
          R"(<svg width="8" height="4" border="1 2 3 4"><rect width="4" height="4" fill="#0f0"/></svg>)");
    Write("set/Sky.svg",
          R"(<svg width="42" height="200" scale="0.5"><rect y="180" width="42" height="20" fill="#00f"/></svg>)");
    Compile();
    // The rect is in texels and the size in drawing units, here two texels to a unit. The JSON
    // library sorts the keys, so the text can be compared whole.
    EXPECT_EQ(index["sprites"]["Half"].dump(),
              R"({"border":[1.0,2.0,3.0,4.0],"picture":0,"rect":[2,2,16,8],"size":[8.0,4.0]})");
    // Half of 42 is 21, and a margin of two on both sides makes 25, which is rounded up.
    EXPECT_EQ(index["pictures"][1]["width"], 26) << "even";
    EXPECT_EQ(TexelOf("Sky", 23, 101), "0000ffff") << "the far corner of a picture of several bands";
    EXPECT_EQ(TexelOf("Half", -2, -2), "00ff00ff") << "extruded";
    // Texel 8 is the first one right of the green half: transparent, but still green, so that
    // filtering across the edge does not mix in black.
    EXPECT_EQ(TexelOf("Half", 8, 0), "00ff0000") << "bled";
}

TEST_F(AtlasCompiler, SaysWhatIsWrongWithASource) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "Bad.svg:1: mismatched tag"},
        {R"(<rect fill="{ink}"/>)", "unknown placeholder 'ink'"},
        {R"x(<rect fill="url(#sky)"/>)x", "unknown id 'sky'"},
        {R"(<sprite for="tone"/>)", "unknown table 'tone'"},
        {R"(<sprite name="A" for="n=1,2"/>)", "two sprites are named 'A'"},
        {R"(<sprite same="Gone"/>)", "unknown sprite 'Gone'"},
        {R"(<sprite width="1100"/>)", "larger than a page"}};
    for (const auto& [body, message] : cases) {
        // The same file is overwritten, so one fault is present at a time. The body goes in as an
        // argument, where its own braces are left alone.
        Write("set/Bad.svg", fmt::format(R"(<svg width="4" height="4">{}</svg>)", body));
        EXPECT_THAT([this] { Compile(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace hm::atlas
