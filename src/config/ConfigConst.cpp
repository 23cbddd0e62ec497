// The config constants, set up once in their fixed order, and the per-item special cases.
#include "config/ConfigConst.h"

#include <array>

#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/GlobalState.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// Builds the shared config constants in one constructor and keeps them in global state, which the
// plain getters read through State(). The colour table feeds two maps, and the state names are
// turned into integer keys by StringMap. The functions after the getters don't use this state:
// they pick special cases by switching on an id, and two of them also consult item or unit
// lookups.
struct ConstState {
    ConstState() {
        struct Colour {
            QualityType q;
            const char* hex;
        };
        constexpr std::array<Colour, 6> colours{{{QualityType::White, "FFFFFF"},
                                                 {QualityType::Green, "5AFB31"},
                                                 {QualityType::Blue, "00A6DE"},
                                                 {QualityType::Purple, "AD6DF7"},
                                                 {QualityType::Gold, "FFEB00"},
                                                 {QualityType::Red, "FF0000"}}};
        for (const Colour& c : colours) {
            qualityColor[c.q] = c.hex;
        }
        // Filled from the same table as the text map, so the two maps hold the same qualities and
        // cannot disagree on a colour.
        for (const Colour& c : colours) {
            // The text must be six hex digits without a prefix, read as red, green, blue. "5AFB31"
            // gives 0x5A, 0xFB and 0x31, that is 90, 251 and 49, or about 0.35, 0.98 and 0.19
            // after the division; alpha is fixed at 1.
            const unsigned long rgb = std::stoul(c.hex, nullptr, 16);
            auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
            qualityColor2[c.q] = eng::Color(channel(16), channel(8), channel(0), 1.0f);
        }
        // The keys are handed out in first-use order, so this order fixes them for the run.
        StringMap& names = *StringMap::Instance();
        // A name added between these calls can shift the keys after it, so compare with the stored
        // values and never with literal numbers.
        destroy = names.GetKey("destroyed");
        destroyWall = names.GetKey("level_destroyed_1");
        platform350 = names.GetKey("level_state_350");
        platform350h = names.GetKey("level_state_350_h");
        platform351 = names.GetKey("level_state_351");
        platform352 = names.GetKey("level_state_352");
        platform352h = names.GetKey("level_state_352_h");
        platform353 = names.GetKey("level_state_353");
        // These two are fixed ids and do not depend on the key order above.
        unitMine = 10000;
        unitPrismTower = 10001;
    }

    eng::OrderedMap<QualityType, std::string> qualityColor;  // `QualityColor`
    eng::OrderedMap<QualityType, eng::Color> qualityColor2;  // `QualityColor2`
    int32_t destroy = 0;                                     // `STATE_DESTROY_KEY`
    int32_t destroyWall = 0;                                 // `STATE_DESTROY_WALL_KEY`
    int32_t platform350 = 0;                                 // `DEFENCE_PLATFORM_350`
    int32_t platform350h = 0;                                // `DEFENCE_PLATFORM_350_h`
    int32_t platform351 = 0;                                 // `DEFENCE_PLATFORM_351`
    int32_t platform352 = 0;                                 // `DEFENCE_PLATFORM_352`
    int32_t platform352h = 0;                                // `DEFENCE_PLATFORM_352_h`
    int32_t platform353 = 0;                                 // `DEFENCE_PLATFORM_353`
    int32_t unitMine = 0;                                    // `BUILDING_TO_UNIT_MINE`
    int32_t unitPrismTower = 0;                              // `BUILDING_TO_UNIT_PRISM_TOWER`
};

// Const access: once constructed, the values are only read here.
const ConstState& State() { return eng::Global<ConstState>(); }

}  // namespace

// The map getters return references into the global state, so a caller must not keep one beyond
// that state's lifetime.
const eng::OrderedMap<QualityType, std::string>& ConfigConst::QualityColor() { return State().qualityColor; }
const eng::OrderedMap<QualityType, eng::Color>& ConfigConst::QualityColor2() { return State().qualityColor2; }
int32_t ConfigConst::STATE_DESTROY_KEY() { return State().destroy; }
int32_t ConfigConst::STATE_DESTROY_WALL_KEY() { return State().destroyWall; }
int32_t ConfigConst::DEFENCE_PLATFORM_350() { return State().platform350; }
int32_t ConfigConst::DEFENCE_PLATFORM_350_h() { return State().platform350h; }
int32_t ConfigConst::DEFENCE_PLATFORM_351() { return State().platform351; }
int32_t ConfigConst::DEFENCE_PLATFORM_352() { return State().platform352; }
int32_t ConfigConst::DEFENCE_PLATFORM_352_h() { return State().platform352h; }
int32_t ConfigConst::DEFENCE_PLATFORM_353() { return State().platform353; }
int32_t ConfigConst::BUILDING_TO_UNIT_MINE() { return State().unitMine; }
int32_t ConfigConst::BUILDING_TO_UNIT_PRISM_TOWER() { return State().unitPrismTower; }

// Only 24 yields false, and it asks for no sprite. An unlisted id gets sprite 2 with 1.0, so 10
// differs from the default just in its last value, 0.5.
DestroyState ConfigConst::GetDestroyStateKey(int32_t id) {
    ItemLookups& sprites = ItemLookups::Current();
    switch (id) {
        case 14:
            return {true, sprites.GetBuildingDestroyedSprite(3), 1.0f};
        case 17:
            return {true, sprites.GetBuildingDestroyedSprite(1), 0.5f};
        case 24:
            return {false, 0, 0.0f};
        case 10:
            return {true, sprites.GetBuildingDestroyedSprite(2), 0.5f};
        default:
            return {true, sprites.GetBuildingDestroyedSprite(2), 1.0f};
    }
}

// Works on a full config id: its type picks the branch, and types other than army and building
// give 0.
int32_t ConfigConst::GetDeathEffect(int32_t configId) {
    switch (ConfigExtends::ToItemType(configId)) {
        case ItemType::Army:
            // The unit is looked up by the full id, and a suicide value of 1 or more selects the
            // effect.
            return ConfigHelper::GetUnitData(configId)->suicide >= 1 ? 725 : 0;
        case ItemType::Building:
            // The building test needs the item id taken out of the config id; item 17 shares 725
            // with the suicide units.
            return ConfigExtends::ToItemId(configId) == 17 ? 725 : 723;
        default:
            return 0;
    }
}

// Takes the item id itself, with no conversion as in GetDeathEffect. Unlisted items get a zero
// vector, so the result can be added without a check.
eng::Vector2 ConfigConst::GetBuildingShootOffset(int32_t itemId) {
    switch (itemId) {
        case 10:
            return {0.0f, 23.0f};
        case 23:
            return {0.0f, 150.0f};
        default:
            return {0.0f, 0.0f};
    }
}

// The offset is written on every path, so a caller's earlier value is lost even when the result is
// false. For example, 349 shares the case of 324 and gives (0, 0.3) with true, while 350 gives (0,
// 0) with false.
bool ConfigConst::GetAirForceLxjOffset(int32_t type, eng::Vector2& offset) {
    switch (type) {
        case 323:
        case 348:
            offset = {0.0f, 0.2f};
            return true;
        case 324:
        case 349:
            offset = {0.0f, 0.3f};
            return true;
        case 391:
        case 394:
            offset = {0.0f, 0.6f};
            return true;
        default:
            offset = {0.0f, 0.0f};
            return false;
    }
}

}  // namespace wendle
