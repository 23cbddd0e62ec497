// The sprite sheets of the entity layer (their atlases and render queues) and the questions the
// factory asks of their frame groups. Every key is a string-map key of the name it stands for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wendle {

/// Answers frame-group questions of the loaded sprite sheets; the sheet reader installs itself.
class ISpriteSheetFrames {
public:
    virtual ~ISpriteSheetFrames() = default;
    /// Frames of group `spriteKey` in sheet `plistKey`; 0 when the sheet has no such group.
    [[nodiscard]] virtual int32_t FrameCount(int32_t plistKey, int32_t spriteKey) = 0;

    /// The installed reader; null while none is.
    [[nodiscard]] static ISpriteSheetFrames* Current();
    /// Installs `frames` (null: none). The caller keeps it alive while installed.
    static void Install(ISpriteSheetFrames* frames);
};

/// A sprite that the sheet asked about does not hold (the message names the sprite).
class SpriteFramesNotFound : public std::runtime_error {
public:
    explicit SpriteFramesNotFound(const std::string& message) : std::runtime_error(message) {}
};

/// Sheet constants and frame-group look-ups.
class PListSpriteConst {
public:
    /// The interned keys of the shared sheets, their atlases and the common sprites, made once.
    struct Keys {
        int32_t plist_unit, atlas_unit_path;
        int32_t plist_unit_bottom, atlas_unit_bottom_path;
        int32_t plist_building_bottom, atlas_building_bottom_path;
        int32_t plist_effect, atlas_effect_path;
        int32_t plist_effect_extra, atlas_effect_extra_path;
        int32_t plist_effect_bottom, atlas_effect_bottom_path;
        int32_t unit_select_small, unit_select_large;
        int32_t building_select_large, building_select_middle;
        int32_t building_select_small, hpbar_small;
        int32_t hpbar_large, flag_enemy;
        int32_t flag_order_defense, flag_order_attack;
        int32_t cursor_attack, cursor_move;
        int32_t building_fire, energybar;
        int32_t airforce_lxj, airforce_shadow;
        int32_t unit_shadow_large, unit_shadow_small;
        int32_t enhance, building_destroyed_1;
        int32_t building_destroyed_2, building_destroyed_3;
        /// Highlights of the hero qualities, highest first.
        std::array<int32_t, 3> hero_qualitys;             // (sic)
        std::map<int32_t, int32_t> plist_to_atlas;        ///< sheet key to its picture key
        std::map<int32_t, int32_t> plist_to_renderQueue;  ///< sheet key to its render queue
    };
    /// The keys (computed on the first call).
    [[nodiscard]] static const Keys& Const();

    /// One sheet: its name, its atlas and the render queue of its material.
    struct Sheet {
        std::string_view name;   ///< sheet name
        std::string_view atlas;  ///< atlas picture
        int32_t renderQueue;     ///< render queue
    };
    /// The sheets, in their fixed order.
    static constexpr std::array<Sheet, 6> kSheets{{
        {"plist_unit", "images/plist_unit.png", 6},
        {"plist_unit_bottom", "images/plist_unit_bottom.png", 2},
        {"plist_building_bottom", "images/plist_building_bottom.png", 0},
        {"plist_effect", "images/plist_effect.png", 5},
        {"plist_effect_extra", "images/plist_effect_extra.png", 5},
        {"plist_effect_bottom", "images/plist_effect_bottom.png", 1},
    }};

    /// The string-map key of a name (a sheet, atlas or frame group).
    [[nodiscard]] static int32_t Key(std::string_view name);
    /// The sheet of key `plist`, or null for a key of no sheet.
    [[nodiscard]] static const Sheet* FindSheet(int32_t plist);
    /// Frames of group `spriteKey` in sheet `plist`. SpriteFramesNotFound, "xxxx
    /// Art_ResourcesConfig Error:Not Find:" and the group's name, when it has none.
    [[nodiscard]] static int32_t GetTotalFramesInCommon(int32_t plist, int32_t spriteKey);
    /// Seconds the group plays at `fps`: its frames / `fps` (raises as GetTotalFramesInCommon).
    [[nodiscard]] static float GetSpriteLife(int32_t plist, int32_t spriteKey, int32_t fps);
    /// The first effect sheet ("plist_effect", "plist_effect_extra", "plist_effect_bottom")
    /// holding group `pathKey`; 0 when none does.
    [[nodiscard]] static int32_t GetEffectPlist(int32_t pathKey);
};

}  // namespace wendle
