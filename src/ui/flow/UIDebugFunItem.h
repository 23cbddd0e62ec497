// One row of the debug panel: a debug function's label, input field and button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace wendle {

struct DebugItemData;

/// Filled with a `DebugItemData`; its button calls the data's callback with the field's text and
/// keeps that text for the next fill.
class UIDebugFunItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtLabel;          ///< the label
    eng::Ref<eng::InputField> inputField;  ///< the input
    eng::Ref<eng::Button> btnDo;           ///< runs the function

    /// Takes only a `DebugItemData` (anything else is ignored): shows its label and fills the
    /// field with its last input, or its default while it has none.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The button: nothing without data; else the callback (when set) gets the field's text,
    /// which becomes the data's input.
    void _OnClickDo();

    std::shared_ptr<DebugItemData> _data;        ///< the data shown
    std::shared_ptr<DebugItemData> curItemData;  ///< the same data, as the button reads it

protected:
    void Awake() override;
};

}  // namespace wendle
