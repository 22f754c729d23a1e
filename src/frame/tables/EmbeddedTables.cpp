/*
 * Supplies the first contents of the embedded database's documents. StartingDocument is registered
 * as the seed, and picks a shipped table or the computed versions by the document's name.
 */
#include "frame/tables/EmbeddedTables.h"

#include "frame/tables/LocalDataManager.h"
#include "platform/data/Json.h"
#include "platform/net/EmbeddedDatabase.h"

namespace hm {
namespace {

using namespace LocalDataManager;

constexpr const char* kDatabase = "tables";

nlohmann::json Shipped(const std::string& fileName) {
    // A table that cannot be parsed becomes a JSON null, as an unknown document name does.
    return Json::Parse(GetShippedContents(fileName)).value_or(nullptr);
}

nlohmann::json Versions() {
    const auto versions =
        PacketDataTableVersion::Read(GetShippedContents(FILE_NAME_TABLE_VERSION)).value_or(PacketDataTableVersion());
    // With a shipped map version of 7 and a revision of 2 this gives 9, which a game holding
    // version 7 sees as newer and fetches.
    return {{"map", versions.map + EmbeddedDatabase::Revision(kDatabase, "map")},
            {"option", versions.option + EmbeddedDatabase::Revision(kDatabase, "option")}};
}

nlohmann::json StartingDocument(const std::string& document) {
    if (document == "table_version") return Versions();
    if (document == "option") return Shipped(FILE_NAME_TABLE_OPTION);
    if (document == "map") return Shipped(FILE_NAME_TABLE_MAP_DATA);
    return nullptr;
}

}  // namespace

void RegisterEmbeddedTables() { EmbeddedDatabase::SetSeed(kDatabase, StartingDocument); }

}  // namespace hm
