// One card of the battle center: a mode's title, banner, description, two info lines, countdown, red dot and lock,
// and the jump to its mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class FunctionData;
class RedDotCom;

/// Added by the battle center, by class name, to a copy of one of its card templates; the subclasses give each mode
/// its own lines and click. The card keeps no game state: every `Show` reads the managers again.
class BattleCenterBase : public eng::Component, public CEventOwner {
public:
    /// The atlas of the banners and backgrounds.
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/BattleCenter/";

    ~BattleCenterBase() override;

    // ---- the virtual operations, in slot order
    /// Binds the item's widgets and the jump button (once per item object).
    virtual void InitBase();
    /// Fills the card for a function id (each time the item is filled).
    virtual void Show(int32_t funcID);
    /// Binds the badge to the card's function.
    virtual void SetRedInfo();
    /// Starts the countdown at `time` seconds when it is above 0; hides the timer otherwise.
    virtual void SetTime(int32_t time);
    /// One countdown step: shows the time left, then counts one second down.
    virtual void UpdateTime();
    /// The card's button.
    virtual void OnClickJump();

    /// The info lines: shown exactly when the text is not empty.
    void SetInfo1(const std::string& info);
    void SetInfo2(const std::string& info);
    /// Shows the lock exactly when `isLock`.
    void SetLock(bool isLock);
    /// The background picture, from the card atlas.
    void SetBackground(const std::string& imgName);
    /// The countdown of the function's activity, when it is an activity function.
    void InitActivityInfo();

    /// A count line: the localized `labelKey`, then `count` in green from 1 up and in red below 1.
    [[nodiscard]] static std::string CountText(const std::string& labelKey, int32_t count);

    /// The function id last shown (0 before the first `Show`).
    [[nodiscard]] int32_t ShownFuncID() const { return funcID_; }
    /// Seconds left on the countdown.
    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }
    /// The activity row read by the last `Show`, when the function has one.
    [[nodiscard]] const std::optional<JCActivityData>& ActivityCfg() const { return _activityCfg; }
    /// The card's title and info labels, its countdown and lock marks and its jump button; null without one.
    [[nodiscard]] const eng::Text* TitleText() const { return _txtTitle.get(); }
    [[nodiscard]] const eng::Text* Info1Text() const { return _txtInfo1.get(); }
    [[nodiscard]] const eng::Text* Info2Text() const { return _txtInfo2.get(); }
    [[nodiscard]] const eng::SceneObject* TimeObject() const { return _goTime.get(); }
    [[nodiscard]] const eng::SceneObject* LockObject() const { return _goLock.get(); }
    [[nodiscard]] const eng::Button* JumpButton() const { return _btnJump.get(); }

    eng::Ref<eng::Text> _txtTitle;       ///< "txtTitle"
    eng::Ref<eng::Text> _txtInfo1;       ///< "txtInfo1"
    eng::Ref<eng::Text> _txtInfo2;       ///< "txtInfo2"
    eng::Ref<eng::Text> _txtTime;        ///< "txtTime"
    eng::Ref<eng::Image> _imgBannar;     ///< "imgBannar" (sic)
    eng::Ref<eng::Image> _imgBG;         ///< "imgBG"
    eng::Ref<eng::SceneObject> _goTime;  ///< "goTimer"
    eng::Ref<eng::SceneObject> _goLock;  ///< "goLock"
    eng::Ref<eng::Button> _btnJump;      ///< "btnJump"
    eng::Ref<RedDotCom> _redDotCom;      ///< "goRedDot"

protected:
    /// The hidden card stops its countdown and drops every event handler it registered.
    void OnDisable() override;

    /// The widget named `name` anywhere below the item object (inactive ones too), or null.
    [[nodiscard]] eng::SceneObject* Widget(const std::string& name) const;
    /// The component `T` of the widget named `name`, or null.
    template <class T>
    [[nodiscard]] T* WidgetOf(const std::string& name) const;

    /// The card's function object (`_funcCfg`), or null: it is looked up again each time, since the function table
    /// drops its objects when it is rebuilt.
    [[nodiscard]] FunctionData* FuncCfg() const;

    /// The card's function's open parameter as an integer; 0 when it is no number.
    [[nodiscard]] int32_t OpenParamNumber() const;

    int32_t _remainTime = 0;                     ///< seconds left on the countdown
    std::optional<JCActivityData> _activityCfg;  ///< the function's activity row, when it has one

private:
    int32_t funcID_ = 0;  ///< the function `_funcCfg` stands for
};

}  // namespace wendle

#include "engine/scene/SceneObject.h"

namespace wendle {
template <class T>
T* BattleCenterBase::WidgetOf(const std::string& name) const {
    eng::SceneObject* o = Widget(name);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace wendle
