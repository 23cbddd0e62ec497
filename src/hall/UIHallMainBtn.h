// The hall's function button: icon, name, red dot, lock mark, countdown and the jump on click.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "hall/IHallMainBtn.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Routine;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class RedDotCom;

/// One function's button, cloned by a hall corner group or placed under the common function-jump button. Its
/// countdown tick and activity refresh belong to the button's object and stop with it.
class UIHallMainBtn : public eng::Component, public IHallMainBtn {
public:
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/HallMain/";  ///< the icons' folder
    static constexpr int32_t kFightFunc = 10001;         ///< the battle hub, watched by the fight tutorial
    static constexpr int32_t kCampaignBaseFunc = 11000;  ///< base function of the campaign entries
    static constexpr int32_t kGuideFightStep = 6;        ///< the fight tutorial's step that waits for the hub

    // ---- layout fields ----
    eng::Ref<RedDotCom> _comRed;           ///< the function's count badge
    eng::Ref<eng::Button> _btnActivity;    ///< the clickable area
    eng::Ref<eng::Image> _imgBg;           ///< the background plate; optional
    eng::Ref<eng::Image> _imgActivity;     ///< the icon
    eng::Ref<eng::Text> _txtTimer;         ///< the countdown
    eng::Ref<eng::Text> _txtName;          ///< the function's name
    eng::Ref<eng::SceneObject> _goLock;    ///< the lock mark
    eng::Ref<GrayGraphics> _grayGraphics;  ///< greys the button's graphics

    ~UIHallMainBtn() override;

    /// `_funBtnPos[funId]`: the rectangle of the button last shown for the function, or null once that button is
    /// gone or when none was shown. The fight tutorial points at function 10001 with it.
    [[nodiscard]] static eng::RectTransform* GetFunBtnPos(int32_t funId);
    /// Fills the hall-button port: the common function-jump button drives this class through it.
    static void InstallPort();

    void SetActive(bool active) override;
    /// Names the object after the function, binds the badge, sets icon, plate, name, lock, countdown and the
    /// activity refresh, and stores the button's rectangle for the function.
    void Show(FunctionData* functionData) override;
    /// Binds the badge to `funcID` and `key` (empty: every key of the function) and recounts it.
    void SetRedInfo(int32_t funcID, const std::string& key);
    /// Shows the lock mark and greys the button exactly when `isUnlock` is false.
    void SetLockState(bool isUnlock);
    /// Restarts the countdown from the function's remaining time when it shows one, else from 0.
    void SetTime();
    /// Shows the countdown from `time` and ticks it every second; 0 or less hides it and starts nothing.
    void SetTime(int32_t time);
    /// The countdown text of the remaining seconds, then one second less.
    void UpdateTime();
    /// Schedules the re-request of the activity configuration for the moment an activity function ends.
    void SetActivityRefresh();
    /// Asks the activity configuration again without opening a dialog.
    void ReInitActivityData();
    /// The arguments the jump opens with.
    void SetParam(const std::vector<std::any>& args) { _args = args; }
    /// Shows `num` on the badge when it counts nothing of its own.
    void SetShowRed(int32_t num);
    /// The click: the fight tutorial's step first for the battle hub, then the function's jump.
    void OnClick();

    /// The function shown, or null before `Show` and once the function table it came from was rebuilt.
    [[nodiscard]] FunctionData* ShownFunction() const;
    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }
    [[nodiscard]] bool IsUnlock() const { return _isUnlock; }
    /// The lock mark, shown while the function is locked.
    [[nodiscard]] const eng::SceneObject* LockMark() const { return _goLock.get(); }
    [[nodiscard]] const std::vector<std::any>& Args() const { return _args; }

protected:
    void Awake() override;

private:
    eng::Routine Tick();                       ///< the one-second countdown tick
    eng::Routine RefreshAfter(float seconds);  ///< the activity refresh, once

    FunctionData* _functionData = nullptr;  ///< the function shown; null until `Show`
    uint64_t tableVersion_ = 0;             ///< the function table's version `_functionData` belongs to
    int32_t _remainTime = 0;                ///< the countdown's seconds
    std::vector<std::any> _args;            ///< handed to the jump
    bool _isUnlock = true;                  ///< the last lock state set
    eng::RoutineHandle tick_;               ///< the running countdown tick
    eng::RoutineHandle refresh_;            ///< the pending activity refresh
};

}  // namespace wendle
