// The sheet constants and the frame-group questions, answered by the installed sheet reader.
#include "ecs/factory/PListSpriteConst.h"

#include <string>

#include "engine/core/GlobalState.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Interns sheet, atlas and sprite names as string-map keys and answers frame questions through a
// reader supplied at run time. Two slots reached through eng::Global hold the shared state: the
// reader's pointer and the key table that the first Const() call fills. The table does not depend
// on the reader, so it may be built before Install(). Frame questions do depend on it: without
// one, GetTotalFramesInCommon and GetSpriteLife throw and GetEffectPlist returns 0.
struct FramesSlot {
    ISpriteSheetFrames* frames = nullptr;
};

struct KeysSlot {
    bool made = false;
    PListSpriteConst::Keys keys{};
};

// A missing reader and a missing group both give 0, so callers cannot tell them apart here.
int32_t Frames(int32_t plist, int32_t spriteKey) {
    ISpriteSheetFrames* frames = ISpriteSheetFrames::Current();
    return frames ? frames->FrameCount(plist, spriteKey) : 0;
}

}  // namespace

ISpriteSheetFrames* ISpriteSheetFrames::Current() { return eng::Global<FramesSlot>().frames; }
void ISpriteSheetFrames::Install(ISpriteSheetFrames* frames) { eng::Global<FramesSlot>().frames = frames; }

int32_t PListSpriteConst::Key(std::string_view name) { return GetStringMapKey(name); }

// Scans the sheets by key. The result points into the static kSheets table, so it stays valid for
// the whole run and nobody frees it.
const PListSpriteConst::Sheet* PListSpriteConst::FindSheet(int32_t plist) {
    for (const Sheet& sheet : kSheets) {
        if (Key(sheet.name) == plist) {
            return &sheet;
        }
    }
    return nullptr;
}

const PListSpriteConst::Keys& PListSpriteConst::Const() {
    KeysSlot& slot = eng::Global<KeysSlot>();
    if (!slot.made) {
        Keys& k = slot.keys;
        k.plist_unit = Key("plist_unit");
        k.atlas_unit_path = Key("images/plist_unit.png");
        k.plist_unit_bottom = Key("plist_unit_bottom");
        k.atlas_unit_bottom_path = Key("images/plist_unit_bottom.png");
        k.plist_building_bottom = Key("plist_building_bottom");
        k.atlas_building_bottom_path = Key("images/plist_building_bottom.png");
        k.plist_effect = Key("plist_effect");
        k.atlas_effect_path = Key("images/plist_effect.png");
        k.plist_effect_extra = Key("plist_effect_extra");
        k.atlas_effect_extra_path = Key("images/plist_effect_extra.png");
        k.plist_effect_bottom = Key("plist_effect_bottom");
        k.atlas_effect_bottom_path = Key("images/plist_effect_bottom.png");
        k.unit_select_small = Key("unit/select_small");
        k.unit_select_large = Key("unit/select_large");
        k.building_select_large = Key("building/footprint_3");
        k.building_select_middle = Key("building/footprint_2");
        k.building_select_small = Key("building/footprint_1");
        k.hpbar_small = Key("unit/hpbar/small");
        k.hpbar_large = Key("unit/hpbar/large");
        k.flag_enemy = Key("unit/normal");
        k.flag_order_defense = Key("unit/stand");
        k.flag_order_attack = Key("unit/aggro");
        k.cursor_attack = Key("unit/cursor_attack");
        k.cursor_move = Key("unit/cursor_move");
        k.building_fire = Key("bullet/sheet724");
        k.energybar = Key("unit/progressbarlarge");
        k.airforce_lxj = Key("unit/sheet_lxj");
        k.airforce_shadow = Key("unit/sheet_shadow_large");
        k.unit_shadow_large = Key("unit/sheet_u_shadow_large");
        k.unit_shadow_small = Key("unit/sheet_u_shadow_small");
        k.enhance = Key("unit/enhance");
        k.building_destroyed_1 = Key("building/building_destroyed_1");
        k.building_destroyed_2 = Key("building/building_destroyed_2");
        k.building_destroyed_3 = Key("building/building_destroyed_3");
        // Index 0 holds hero_highlight3, so the index runs against the number in the names.
        k.hero_qualitys = {Key("unit/hero_highlight3"), Key("unit/hero_highlight2"), Key("unit/hero_highlight")};
        // A sheet added to kSheets enters both maps without a change here. For example, the key of
        // "plist_unit" leads to the key of "images/plist_unit.png" and to queue 6.
        for (const Sheet& sheet : kSheets) {
            k.plist_to_atlas[Key(sheet.name)] = Key(sheet.atlas);
            k.plist_to_renderQueue[Key(sheet.name)] = sheet.renderQueue;
        }
        // Set last: if a step above throws, the table does not count as made and the next call
        // fills it again.
        slot.made = true;
    }
    return slot.keys;
}

int32_t PListSpriteConst::GetTotalFramesInCommon(int32_t plist, int32_t spriteKey) {
    const int32_t count = Frames(plist, spriteKey);
    if (count <= 0) {
        throw SpriteFramesNotFound("xxxx Art_ResourcesConfig Error:Not Find:" + GetStringMapValue(spriteKey));
    }
    return count;
}

float PListSpriteConst::GetSpriteLife(int32_t plist, int32_t spriteKey, int32_t fps) {
    // Both casts keep the fraction: 30 frames at 20 fps give 1.5, where integer division would
    // give 1. The result is a time only for a positive fps.
    return static_cast<float>(GetTotalFramesInCommon(plist, spriteKey)) / static_cast<float>(fps);
}

int32_t PListSpriteConst::GetEffectPlist(int32_t pathKey) {
    const Keys& k = Const();
    // The order decides when several sheets hold the group: the earliest wins. Frames() is asked
    // directly because a miss is an ordinary answer here and must not throw.
    for (int32_t plist : {k.plist_effect, k.plist_effect_extra, k.plist_effect_bottom}) {
        if (Frames(plist, pathKey) > 0) {
            return plist;
        }
    }
    return 0;
}

}  // namespace wendle
