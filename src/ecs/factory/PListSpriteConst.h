// The sprite sheets of the entity layer (their atlases and render queues) and the questions the
// factory asks of their frame groups. Every key is a string-map key of the name it stands for.
#pragma once

#include <array>
#include <cstdint>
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

/// Sheet constants and frame-group look-ups.
class PListSpriteConst {
public:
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
    /// Frames of group `spriteKey` in sheet `plist`; 0, with the error "xxxx
    /// Art_ResourcesConfig Error:Not Find:" and the group's name, when it has none.
    [[nodiscard]] static int32_t GetTotalFramesInCommon(int32_t plist, int32_t spriteKey);
    /// Seconds the group plays at `fps`: its frames / `fps`.
    [[nodiscard]] static float GetSpriteLife(int32_t plist, int32_t spriteKey, float fps);
    /// The first effect sheet ("plist_effect", "plist_effect_extra", "plist_effect_bottom")
    /// holding group `pathKey`; 0 when none does.
    [[nodiscard]] static int32_t GetEffectPlist(int32_t pathKey);
};

}  // namespace wendle
