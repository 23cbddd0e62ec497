// One tab button of the timed commander dialog: its label, its selected look and the tab type it stands for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class RedDotCom;

/// The tab a button stands for: five store tabs, the card conversion and the card dismantling.
enum class TimedCommanderBtnType : int32_t {
    None = 0,
    BtnTabStore1 = 1,
    BtnTabStore2 = 2,
    BtnTabStore3 = 3,
    BtnTabStore4 = 4,
    BtnTabExchange = 5,
    BtnTabConversion = 6,
    BtnTabBreak = 7,
};

/// A component on each child of the dialog's tab bar. Its type is a layout value; the dialog gives the label and the
/// click action.
class TimedCommanderBtn : public eng::Component {
public:
    static constexpr const char* kImgSelect = "imgSelect";  ///< the selected look, below the button
    static constexpr const char* kLabel = "txtButton";      ///< the label, below the button
    static constexpr const char* kRedDot = "RedDot";        ///< the red dot, below the button

    using ClickAction = std::function<void(TimedCommanderBtnType)>;

    /// Label text and the idle colour, and the click action.
    void SetInfo(const std::string& btnName, ClickAction onClick);
    /// Runs the click action with the button's type, then shows the selected look.
    void OnClickBtn();
    /// The idle look.
    void HideImgSelect();

    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] const eng::Ref<eng::Text>& Label() const { return _text; }

    /// The tab this button stands for; set in the layout, never by the code.
    TimedCommanderBtnType timedCommanderBtnType = TimedCommanderBtnType::None;

protected:
    void Awake() override;

private:
    /// Finds the parts once: the dialog labels its tabs before their own objects wake.
    void FindParts();

    bool found_ = false;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::SceneObject> _imgSelect;
    eng::Ref<eng::Text> _text;
    eng::Ref<RedDotCom> _redDotCom;  ///< looked up, never bound
    ClickAction _clickAction;
};

}  // namespace wendle
