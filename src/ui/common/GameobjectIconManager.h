// Editor icons on scene objects: in the client every operation leaves the object as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/fwd.h"
#include "engine/ui/Texture.h"

namespace wendle {

/// Marks scene objects with coloured icons in the engine's editor. There is no editor here:
/// `GetTextures` finds no textures, the `SetIcon` forms fill their icon tables with that empty
/// result on first use, and nothing changes on any object. Nothing in the client calls it. The
/// class name keeps its spelling (sic).
class GameobjectIconManager {
public:
    /// Label icons.
    enum class LabelIcon : int32_t {
        Gray = 0,
        Blue,
        Teal,
        Green,
        Yellow,
        Orange,
        Red,
        Purple,
    };
    /// Round and diamond icons.
    enum class Icon : int32_t {
        CircleGray = 0,
        CircleBlue,
        CircleTeal,
        CircleGreen,
        CircleYellow,
        CircleOrange,
        CircleRed,
        CirclePurple,
        DiamondGray,
        DiamondBlue,
        DiamondTeal,
        DiamondGreen,
        DiamondYellow,
        DiamondOrange,
        DiamondRed,
        DiamondPurple,
    };

    GameobjectIconManager() = delete;

    static void SetIcon(eng::SceneObject* gObj, LabelIcon icon);
    static void SetIcon(eng::SceneObject* gObj, Icon icon);
    static void SetIcon(eng::SceneObject* gObj, const eng::TexturePtr& texture);
    static void ClearIcon(eng::SceneObject* gObj);
    /// The editor's textures baseName + index + postFix for `count` indexes from `startIndex`:
    /// none here.
    [[nodiscard]] static std::vector<eng::TexturePtr> GetTextures(std::string_view baseName, std::string_view postFix,
                                                                  int startIndex, int count);

    /// The label icon table: unset until the first `SetIcon` of a label icon.
    [[nodiscard]] static const std::optional<std::vector<eng::TexturePtr>>& labelIcons();
    /// The round and diamond icon table: unset until the first `SetIcon` of such an icon.
    [[nodiscard]] static const std::optional<std::vector<eng::TexturePtr>>& largeIcons();
};

}  // namespace wendle
