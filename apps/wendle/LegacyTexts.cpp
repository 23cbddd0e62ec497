// Start-up step of the client: the legacy text tables shipped beside it are read.
#include "LegacyTexts.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ActivityItemLookups.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/Language.h"
#include "ecs/factory/PListSpriteConst.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace wendle::app {
namespace {

// The shared pop-ups' look-ups, whose packaged files are, for a file the application's data folder
// does not hold, the files shipped beside the program.
class ShippedFiles final : public ActivityItemLookups {
public:
    ShippedFiles(std::string dir, const LegacyTextSettings& settings) : dir_(std::move(dir)), settings_(settings) {}

    std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path) override {
        if (auto packaged = ActivityItemLookups::ReadAssestBytes(path)) {
            return packaged;
        }
        return ReadShippedFile(dir_, path, settings_);
    }
    std::optional<SlgSoldierView> GetUnitConfig(int32_t typeId) override { return SlgUnitMgr::UnitConfigView(typeId); }
    // The turret a building carries is the shown map's.
    std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t bid) override {
        IMapDataControl* map = MapDefine::CurrentMap();
        return map ? map->GetTurretUnitIdByBuildingId(bid) : ActivityItemLookups::GetTurretUnitIdByBuildingId(bid);
    }
    // The overlay a destroyed building leaves is the sprite sheets' own; without this answer a
    // ruin asks for the sprite of the empty name.
    int32_t GetBuildingDestroyedSprite(int32_t n) override {
        const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
        switch (n) {
            case 1:
                return keys.building_destroyed_1;
            case 2:
                return keys.building_destroyed_2;
            case 3:
                return keys.building_destroyed_3;
            default:
                return ActivityItemLookups::GetBuildingDestroyedSprite(n);
        }
    }

private:
    std::string dir_;              // the folder of the shipped files
    LegacyTextSettings settings_;  // the size bound of each file
};

size_t KeyCount(const Data& dict) {
    std::vector<std::string> keys;
    return dict.getKeys(keys) ? keys.size() : 0;
}

}  // namespace

std::string DefaultLegacyDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "legacy").string();
}

std::optional<std::vector<uint8_t>> ReadShippedFile(const std::string& dir, std::string_view path,
                                                    const LegacyTextSettings& settings) {
    auto fail = [path](const std::string& why) {
        eng::Logger::Write(eng::LogType::Error, "legacy file " + std::string(path) + " is not read: " + why);
        return std::nullopt;
    };
    eng::Result<std::string> full = eng::Files::SafeJoin(dir, path);
    if (!full) {
        return fail(full.error());
    }
    auto bytes = eng::Files::ReadRegular(*full, settings.maxFileBytes);
    if (!bytes) {
        if (bytes.error().kind == eng::Files::ReadError::Missing) {
            return std::nullopt;  // a table that is not shipped reads as no text
        }
        return fail(bytes.error().text);
    }
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void LoadLegacyTexts(const std::string& dir, const LegacyTextSettings& settings) {
    ItemLookups::Install(std::make_shared<ShippedFiles>(dir, settings));
    Language::init();
    std::printf("wendle: legacy texts %s: %zu texts read, %zu with English\n", dir.c_str(),
                KeyCount(Language::m_langDict()), KeyCount(Language::m_englishDict()));
    std::fflush(stdout);
}

}  // namespace wendle::app
