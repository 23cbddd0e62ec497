// The player layer's item look-ups.
#include "player/PlayerItemLookups.h"

#include <memory>

#include "config/JCManager.h"
#include "config/tables/JCUnit.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/resources/TextureUtility.h"

namespace wendle {

// Answers the item layer's look-ups from the player layer's singletons and resource helpers.
// `Install` puts a new object behind `ItemLookups`, after which callers there reach these methods.
// Look-ups that find no row or file report it with an empty optional or null, and the store and
// item calls pass straight through to their managers.
void PlayerItemLookups::Install() { ItemLookups::Install(std::make_shared<PlayerItemLookups>()); }

int64_t PlayerItemLookups::GetPlayerId() {
    // `HasInstance` is asked first, so the id reads 0 while there is no own player.
    return SelfPlayerInfo::HasInstance() ? SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId() : 0;
}

std::optional<int32_t> PlayerItemLookups::GetUnitConfigId(int32_t typeId) {
    const std::shared_ptr<JCUnit> table = JCManager::Instance()->GetConfig<JCUnit>();
    // A missing table and a missing row end the same way, as no id.
    const JCUnitData* row = table ? table->unit.Find(typeId) : nullptr;
    return row ? std::optional<int32_t>(row->id) : std::nullopt;
}

std::optional<std::vector<uint8_t>> PlayerItemLookups::ReadAssestBytes(std::string_view path) {
    return ResUtility::ReadAssestBytes(path, false);
}

// Returns null if the file cannot be read; otherwise the decoder gets the bytes plus the extension
// taken from the path.
std::shared_ptr<eng::Texture> PlayerItemLookups::LoadTexture(std::string_view path) {
    const std::optional<std::vector<uint8_t>> bytes = ResUtility::ReadAssestBytes(path, false);
    if (!bytes) {
        return nullptr;
    }
    // The extension keeps its dot: "icons/a.png" gives ".png". A path without a dot passes an
    // empty extension.
    const size_t dot = path.rfind('.');
    return TextureUtility::LoadTexture(*bytes, dot == std::string_view::npos ? std::string_view() : path.substr(dot));
}

std::optional<std::string> PlayerItemLookups::GetServerShopTitleByID(int32_t id) {
    const std::shared_ptr<JCShopData> row = StoreMgr::Instance()->GetServerShopDataByID(id);
    // The row's title is a text key, resolved through the localization at the time of the call.
    return row ? std::optional<std::string>(Localization::GetText(row->Title())) : std::nullopt;
}

int32_t PlayerItemLookups::GetDiscountsPrice(const JCShopData& config) {
    return StoreMgr::Instance()->GetDiscountsPrice(config);
}

std::shared_ptr<ItemModel> PlayerItemLookups::GetOncePropData(int32_t typeId) {
    return PropMgr::Instance()->GetOncePropData(typeId);
}

std::shared_ptr<const JCPropData> PlayerItemLookups::GetPropConfig(int32_t typeId) {
    return PropMgr::Instance()->GetPropConfig(typeId);
}

}  // namespace wendle
