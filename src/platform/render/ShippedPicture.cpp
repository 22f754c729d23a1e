/*
 * Unpacks a picture from its stretch of a zstd-compressed file. The packed bytes are read whole,
 * then one decompression stream fills band after band, each handed to the sink before the next is
 * unpacked.
 */
#include "platform/render/ShippedPicture.h"

#include <fstream>

#include <zstd.h>

#include "platform/render/SpritePages.h"
#include "platform/scene/Log.h"

namespace hm {
namespace {

// A band stays in the processor's cache on its way to the graphics driver, and no backdrop is ever held whole.
constexpr int kBandRows = 32;

// If the file is missing or too short, the rest stays zero.
std::vector<char> ReadBytes(const ShippedPicture::Source& source) {
    std::vector<char> bytes(source.length);
    std::ifstream file(source.file, std::ios::binary);
    file.seekg(std::streamoff(source.offset)).read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

bool Unpack(ZSTD_DStream* stream, ZSTD_inBuffer& packed, Pixels& band) {
    ZSTD_outBuffer texels{band.data.data(), band.data.size() * sizeof(Rgba), 0};
    while (texels.pos < texels.size) {
        const std::size_t before = texels.pos + packed.pos;
        if (ZSTD_isError(ZSTD_decompressStream(stream, &texels, &packed))) return false;
        // Neither side moved, so no more can be had from the input; going on would loop for ever.
        if (texels.pos + packed.pos == before) return false;
    }
    return true;
}

}  // namespace

void ShippedPicture::Read(std::size_t /*revision*/, const Sink& sink) const {
    const std::vector<char> bytes = ReadBytes(source_);
    ZSTD_inBuffer packed{bytes.data(), bytes.size(), 0};
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);

    // After a failure the remaining bands still go out, so the sink gets the full height: 70 rows
    // come as 32, 32 and 6.
    bool sound = true;
    for (int top = 0; top < Size().y; top += kBandRows) {
        Pixels band(Size().x, std::min(kBandRows, Size().y - top));
        sound = sound && Unpack(stream.get(), packed, band);
        sink({0, top}, std::move(band));
    }
    if (!sound) Log::Missing("picture", source_.file.string());
}

Texture::Place ShippedPicture::Locate() const { return SpritePages::Shared().Find(*this); }

}  // namespace hm
