/*
 * Converts bytes between plain, enciphered, encoded and compressed forms, and packs a folder's
 * files into one archive. The codecs report damage as an empty optional, which Sound turns into an
 * exception. Lengths are written by PutNumber and read back by TakeNumber, which moves the view
 * forward, so reading must follow the order of writing. Unpacking first parses the whole archive
 * into a list and only then writes files.
 */
#include "frame/helpers/ByteHelpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/data/Codecs.h"
#include "platform/storage/Disk.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kCodeUnitBytes = 2;
constexpr int kFastest = 1, kSmallest = 9;

std::string Sound(std::optional<std::string> result, const char* what) {
    if (!result) throw std::runtime_error(fmt::format("Damaged {}", what));
    return *std::move(result);
}

std::string_view Key128(std::string_view key) {
    if (key.size() != kKeyBytes) throw std::invalid_argument("The key must have 16 bytes");
    return key;
}

void PutNumber(std::string& bytes, std::size_t number, std::size_t width = kLengthBytes) {
    // The lowest byte goes first: 258 in four bytes becomes 02 01 00 00.
    for (std::size_t i = 0; i < width; ++i) bytes += char(number >> (8 * i));
}

// Returns a view into the same bytes and moves the caller's view past them. The test comes first
// because substr would silently shorten a count that is too large.
std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw std::runtime_error("A length reaches beyond the data");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::size_t TakeNumber(std::string_view& bytes, std::size_t width = kLengthBytes) {
    const std::string_view digits = Take(bytes, width);
    // Runs from the last byte to the first, so 02 01 00 00 builds up to 258. Reading digits as
    // unsigned char keeps bytes above 127 from turning negative.
    return std::accumulate(digits.rbegin(), digits.rend(), std::size_t(0),
                           [](std::size_t number, unsigned char digit) { return number << 8 | digit; });
}

void CompressFile(const fs::path& folder, const fs::path& file, std::string& archive) {
    const std::u16string name = file.lexically_relative(folder).generic_u16string();
    const std::string data = Disk::Read(file);
    // The name's length counts UTF-16 units, not bytes; DecompressFile loops over the same count.
    PutNumber(archive, name.size());
    for (const char16_t unit : name) PutNumber(archive, unit, kCodeUnitBytes);
    PutNumber(archive, data.size());
    archive += data;
}

// Either slash separates folders, so that an archive from any system is judged alike.
std::pair<fs::path, std::string_view> DecompressFile(const fs::path& folder, std::string_view& archive) {
    std::u16string name;
    for (std::size_t left = TakeNumber(archive); left > 0; --left)
        name += char16_t(TakeNumber(archive, kCodeUnitBytes));
    std::ranges::replace(name, u'\\', u'/');
    // Resolves dot-dot parts and existing symbolic links before the comparison. An absolute name
    // replaces the folder in the join, and is caught by the same test below.
    const fs::path file = fs::weakly_canonical(folder / name);
    const fs::path inside = file.lexically_relative(folder);
    // A relative path starting with ".." lies outside the folder, and "." is the folder itself.
    // For the folder /a, the name "../b" resolves to /b and is refused.
    if (name.find(u'\0') != name.npos || !file.has_filename() || inside == "." || *inside.begin() == "..") {
        throw std::runtime_error("An entry's name leaves the folder");
    }
    // The inner call reads the length and moves the archive on before Take cuts out the data.
    return {file, Take(archive, TakeNumber(archive))};
}

}  // namespace

namespace AESWrapper {

std::string AESEncryptByte128(std::string_view bytes, std::string_view key) { return Aes::Encrypt(bytes, Key128(key)); }

std::string AESDecryptByte128(std::string_view bytes, std::string_view key) {
    return Sound(Aes::Decrypt(bytes, Key128(key)), "cipher text");
}

std::string AESEncrypt128(std::string_view text, std::string_view key) {
    std::string hex;
    // Each byte gives exactly two digits, zero-padded, so that toByteArray can split the text into
    // pairs again.
    for (const unsigned char byte : AESEncryptByte128(text, key)) hex += fmt::format("{:02X}", byte);
    return hex;
}

std::string AESDecrypt128(std::string_view hex, std::string_view key) {
    return AESDecryptByte128(toByteArray(hex), key);
}

std::string toByteArray(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::runtime_error("An odd number of hexadecimal digits");
    std::string bytes;
    // The first digit is the high half: "4F" gives 4 << 4 | 15, which is 79.
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes += char(GetHexVal(hex[i]) << 4 | GetHexVal(hex[i + 1]));
    return bytes;
}

int GetHexVal(char digit) {
    // Lowering the case first lets one table serve both "4F" and "4f"; the position found is the
    // value.
    const auto value = std::string_view("0123456789abcdef").find(char(std::tolower(static_cast<unsigned char>(digit))));
    if (value == std::string_view::npos) throw std::runtime_error("Not a hexadecimal digit");
    return int(value);
}

}  // namespace AESWrapper

void XOR::Encrypt(std::span<char> bytes, std::string_view key) {
    // Combining a byte with each key byte in turn equals combining it once with all of them folded
    // together: key bytes 1, 2 and 4 give the mask 7. Applying the mask twice restores the byte,
    // which is why Decrypt can call Encrypt.
    const int mask = std::accumulate(key.begin(), key.end(), 0, std::bit_xor());
    for (char& byte : bytes) byte = char(byte ^ mask);
}

std::string XOR::base64Encode(std::string_view bytes) { return Base64::Encode(bytes); }
std::string XOR::base64Decode(std::string_view text) { return Sound(Base64::Decode(text), "Base64"); }

namespace ByteCompressor {

std::string compress(std::string_view bytes, int level) {
    if (level != 1 && level != 3) throw std::invalid_argument("The compression level is 1 or 3");
    const std::string stream = Gzip::Compress(bytes, level == 1 ? kFastest : kSmallest);
    std::string header;
    // The first size includes the header: a 40-byte stream made from 100 bytes is headed by 48 and
    // 100. The two numbers must fill exactly headerLen bytes.
    PutNumber(header, headerLen() + stream.size());
    PutNumber(header, bytes.size());
    return header + stream;
}

std::string decompress(std::string_view packed) {
    // Reading both sizes throws for input shorter than the header, so the substr below cannot
    // start beyond the end.
    const std::size_t size = sizeDecompressed(packed);
    auto bytes = Gzip::Decompress(packed.substr(headerLen()), std::min(size, Gzip::kDefaultSizeLimit));
    // Both header sizes must agree with what is really there; a mismatch is reported like a
    // damaged stream.
    if (sizeCompressed(packed) != packed.size() || (bytes && bytes->size() != size)) bytes.reset();
    return Sound(std::move(bytes), "compressed data");
}

std::size_t sizeCompressed(std::string_view packed) { return TakeNumber(packed); }

std::size_t sizeDecompressed(std::string_view packed) {
    // Skips the packed size. The view is a copy, so the caller's position does not move.
    TakeNumber(packed);
    return TakeNumber(packed);
}

}  // namespace ByteCompressor

void Utils::CompressDirectory(const std::string& sInDir, const std::string& sOutFile) {
    // Directory iteration has no fixed order; the set sorts the paths, so the entries' order
    // depends only on their names.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sInDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".debugSlice") files.insert(entry.path());
    }
    std::string archive;
    for (const fs::path& file : files) CompressFile(sInDir, file, archive);
    Disk::Replace(sOutFile, Gzip::Compress(archive));
}

void Utils::DecompressToDirectory(const std::string& sCompressedFile, const std::string& sDir) {
    const std::string bytes = Sound(Gzip::Decompress(Disk::Read(sCompressedFile)), "archive");
    // The folder is resolved in the same way as the entries' paths, otherwise a symbolic link in
    // it would make them look foreign.
    const fs::path folder = fs::weakly_canonical(fs::absolute(sDir));
    // The data views point into bytes, which must stay alive and unchanged until the last file is
    // written.
    std::vector<std::pair<fs::path, std::string_view>> entries;
    for (std::string_view archive = bytes; archive.size() >= kLengthBytes;)
        entries.push_back(DecompressFile(folder, archive));
    for (const auto& [file, data] : entries) {
        fs::create_directories(file.parent_path());
        Disk::Replace(file, data);
    }
}

}  // namespace hm
