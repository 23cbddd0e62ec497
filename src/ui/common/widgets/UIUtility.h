// Static UI services: effect colours, switching widgets between authored options, colour texts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/fwd.h"
#include "ui/common/widgets/GraphicColorOption.h"
#include "ui/common/widgets/GraphicEffectColorOption.h"
#include "ui/common/widgets/ImageSpriteOption.h"

namespace wendle {

/// Raised by `UIUtility::StringToColor` for a text that is not a hexadecimal colour.
class ColorFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static helpers of the common UI layer. Main thread only.
class UIUtility {
public:
    UIUtility() = delete;

    /// Gives every shadow and outline effect on `go` (not below it) the colour `c`.
    static void SetOutlineColor(eng::SceneObject* go, const eng::Color& c);
    /// The same on the component's object.
    static void SetOutlineColor(eng::Component* com, const eng::Color& c);

    /// Shows option `optIdx` on every record whose target exists and has that option.
    static void SetOption(int optIdx, const std::vector<ImageSpriteOption>& options);
    static void SetOption(int optIdx, const std::vector<GraphicColorOption>& options);
    static void SetOption(int optIdx, const std::vector<GraphicEffectColorOption>& options);

    /// "RRGGBB" or "RRGGBBAA" in hexadecimal as a colour (alpha 1 for six digits or fewer);
    /// throws `ColorFormatError` for any other text.
    [[nodiscard]] static eng::Color StringToColor(std::string_view colStr);
};

}  // namespace wendle
