// The hospital's title line and its wounded count against the capacity.
#pragma once

#include "engine/core/Life.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UISlgInjuredModel;

/// A plain part of the hospital dialog; its widgets come from the dialog's link.
class UISlgInjuredTitle {
public:
    void SetModel(UISlgInjuredModel* model) { _model = model; }
    void Initialize();
    /// "slg_wound_01" followed by the building level line.
    void SetTitle();
    /// The wounded total (wounded plus in cure) over the capacity.
    void SetInjuredCnt();
    void OnTipClick();
    /// The label of the wounded total over the capacity.
    [[nodiscard]] const eng::Text* InjuredCountText() const { return _txtInjuredCnt.get(); }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtInjuredCnt;
    eng::Ref<eng::Text> _txtInjuredTip;  ///< not written
    eng::Ref<eng::Button> _btnTip;

private:
    UISlgInjuredModel* _model = nullptr;
};

}  // namespace wendle
