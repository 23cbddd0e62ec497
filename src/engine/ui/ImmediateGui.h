// Immediate-mode drawing: components that draw every pass add labels that live for one frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

namespace eng {

/// How a label is written.
struct GuiStyle {
    int fontSize = 13;                             ///< in pixels
    TextAnchor alignment = TextAnchor::UpperLeft;  ///< where the text sits in its rectangle
};

/// One label drawn this frame: its screen rectangle (from the top-left corner, y downwards),
/// its text, the drawing colour when it was drawn, and its style.
struct GuiLabel {
    Rect rect;
    std::string text;
    Color color = Color::White();
    GuiStyle style;
};

/// The drawing pass runs in the Render phase: the labels of the last pass are dropped, then
/// every drawer runs in registration order (each is a Render hook added after the pass's start). Headless nothing is
/// drawn; the labels of the last pass are what the frame snapshot shows.
class ImmediateGui final : public Service {
public:
    using Drawer = std::function<void()>;

    explicit ImmediateGui(Engine& engine);
    ~ImmediateGui() override;

    /// The current engine's pass (std::logic_error without an engine).
    [[nodiscard]] static ImmediateGui& Get();
    /// The current engine's pass when one was made, else null.
    [[nodiscard]] static ImmediateGui* Existing();

    /// Calls `drawer` in every pass until the handle goes.
    [[nodiscard]] Subscription AddDrawer(Drawer drawer);
    /// Draws `text` in `rect` with `style` and the current colour (during a pass).
    void Label(Rect rect, std::string text, const GuiStyle& style);
    /// The default label style: 13 pixels, top-left.
    [[nodiscard]] static GuiStyle DefaultLabelStyle() { return {}; }

    Color color = Color::White();  ///< the drawing colour of the labels to come

    /// The labels of the last pass, in drawing order.
    [[nodiscard]] const std::vector<GuiLabel>& Labels() const { return labels_; }

private:
    Engine& engine_;
    std::vector<GuiLabel> labels_;
    Subscription hook_;
};

}  // namespace eng
