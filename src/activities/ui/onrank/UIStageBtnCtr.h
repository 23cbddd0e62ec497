// One stage tab button of the ranking activity: its state from the running tab, its selected look and its click.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The state of a stage tab: the stage is over, runs, or has not started.
enum class UIStageBtnCtr_TabBtnStatus : int32_t { finished = 0, opening = 1, unOpen = 2 };

/// A component of each tab button; its references and its tab number `_stageIndex` (1 to 4) are set in the layout.
/// It follows `CEvent.UpdateTabBtn` and `CEvent.SelectTabBtn` while enabled.
class UIStageBtnCtr : public eng::Component, public CEventOwner {
public:
    using TabBtnStatus = UIStageBtnCtr_TabBtnStatus;

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _imgSelect;
    eng::Ref<eng::SceneObject> _imgUnselect;
    eng::Ref<eng::SceneObject> _imgLock;
    eng::Ref<eng::Button> _button;
    int32_t _stageIndex = 0;

    /// Takes its state from the running tab `running`.
    void OnTabUpdate(int32_t running);
    /// Looks selected when `index` is its own tab.
    void OnTabBtnSelect(int32_t index);
    /// Asks for its own tab with its state.
    void OnButtonClick();
    void SetSelect(bool select);

    [[nodiscard]] TabBtnStatus Status() const { return _curStatus; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TabBtnStatus _curStatus = TabBtnStatus::finished;
};

}  // namespace wendle
