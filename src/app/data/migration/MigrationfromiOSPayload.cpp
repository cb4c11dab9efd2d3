/*
 * Turns the JSON text of an old save into plain structures. Both lists pass through one template,
 * which is handed the function that reads a single item and then drops the items without an id.
 */
#include "app/data/migration/MigrationfromiOSPayload.hpp"

#include <stdexcept>

#include "engine/data/Json.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Vorlin {
namespace {

// The text still belongs to the JSON value, so callers copy it into their own strings while that
// value lives.
const std::string& PayloadText(const Engine::Json& object, std::string_view name) {
    return object.MemberIgnoringCase(name).AsString();
}

// The payload's number is taken as the enumerator's value, so renumbering the enumeration would
// change how an old save is read.
AssetMigrationPayload ReadMigratedAsset(const Engine::Json& item) {
    return {.assetType = static_cast<AssetType>(item.MemberIgnoringCase("assetType").AsInt()),
            .id = PayloadText(item, "id")};
}

// Here the key "assetType" holds the creation's status, not a type of asset.
CreationMigrationPayload ReadMigratedCreation(const Engine::Json& item) {
    return {.id = PayloadText(item, "id"),
            .drawingId = PayloadText(item, "drawingId"),
            .category = PayloadText(item, "category"),
            .assetType = static_cast<CreationStatus>(item.MemberIgnoringCase("assetType").AsInt()),
            .progress = PayloadText(item, "progress"),
            .creation_date = PayloadText(item, "creation_date"),
            .progress_date = PayloadText(item, "progress_date")};
}

template <class Item>
std::vector<Item> ReadPayloadList(const Engine::Json& payload, std::string_view name,
                                  Item (*read)(const Engine::Json&)) {
    const Engine::Json& list = payload.MemberIgnoringCase(name);
    // A null passes; a string or a number in place of the list throws.
    if (!list.IsArray() && !list.IsNull()) throw std::invalid_argument(fmt::format("'{}' is not a list", name));

    std::vector<Item> items;
    for (const Engine::Json& item : list.Items()) items.push_back(read(item));
    // With three items of which one has an empty id, two remain and the warning says 1; a count of
    // 0 logs nothing.
    if (const auto skipped = std::erase_if(items, [](const Item& item) { return item.id.empty(); })) {
        Log::Warning("Skipped {} items of '{}' that have no id", skipped, name);
    }
    return items;
}

}  // namespace

MigrationfromiOSPayload MigrationfromiOSPayload::Parse(std::string_view text) {
    const auto payload = Engine::Json::Parse(text);
    if (!payload || !payload->IsObject()) throw std::invalid_argument("the payload is not a JSON object");
    return {.uid = PayloadText(*payload, "uid"),
            .unlockedAsset = ReadPayloadList(*payload, "unlockedAsset", ReadMigratedAsset),
            .creation = ReadPayloadList(*payload, "creation", ReadMigratedCreation)};
}

}  // namespace Pelmar::Vorlin
