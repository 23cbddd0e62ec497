// The march pop-up: the owner and alliance, the seconds to arrival, the marker it follows across the screen, and the
// speed-up, recall, team list and camera jumps that fit the march.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgPathInfoManager.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by a tap on a march with the march's `PathInfo` as payload and `args` [the `PathInfo`, the lifetime
/// (float), the march marker (`eng::Ref<eng::SceneObject>`, may be empty)]; every close disposes the pop-up and fires
/// the map's pop-up event with false.
class UISlgPath final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgPath";  ///< layout
    static constexpr const char* kPropUse = "UISlgPropUse";                                 ///< the item-use list
    static constexpr const char* kTeamList = "UISlgTeamListInfo";                           ///< the team list
    static constexpr int32_t kSpeedUpItems = 10030;  ///< the item group of march speed-ups
    static constexpr int32_t kRecallItems = 10031;   ///< the item group of march recalls
    static constexpr float kCameraDepth = -10.0F;    ///< the map camera's depth while it follows the march

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// Follows the march marker: the camera to it, the main node over it; hides the node once it is gone.
    void Update() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the pop-up from the context's arguments and starts the countdown; nothing without arguments.
    void SetInfo();
    /// The player whose march it is: the target on the way home, else the source.
    [[nodiscard]] int64_t OwnerId() const { return _pathInfo.IsGoHome ? _pathInfo.TargetId : _pathInfo.SourceId; }

    /// Disposes the pop-up, then fires the map's pop-up event with false.
    void OnClose();
    void OnBtnSpeedup();
    void OnBtnRecall();
    void OnBtnStartPos();
    void OnBtnEndPos();
    void OnBtnPos();
    void OnBtnInfo();

    [[nodiscard]] const PathInfo& pathInfo() const { return _pathInfo; }
    [[nodiscard]] float lifetime() const { return _lifetime; }
    [[nodiscard]] float currentLifetime() const { return _currentLifetime; }

    // ---- widgets ----
    eng::Ref<eng::Text> _txtPathName;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _btnRecall;
    eng::Ref<eng::SceneObject> _btnSpeedup;
    eng::Ref<eng::SceneObject> _btnInfo;
    eng::Ref<eng::SceneObject> _btnRecallMask;
    eng::Ref<eng::SceneObject> _btnSpeedupMask;
    eng::Ref<eng::SceneObject> _btnInfoMask;
    eng::Ref<eng::SceneObject> _goMainNode;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgPath>& Bindings();

    /// One step at once, then one a second: closes at 0, else counts down one and shows the rest.
    eng::Routine Countdown();
    /// Opens the item-use list of `group` for this march, then closes.
    void OpenPropUse(int32_t group);

    PathInfo _pathInfo;
    float _lifetime = 0;
    float _currentLifetime = 0;
    eng::RoutineHandle currentCoroutine_;  ///< `currentCoroutine`: the running countdown, if any
    eng::Ref<eng::SceneObject> _carriage;
    bool _closed = false;  ///< closed already: the follow and the countdown do nothing more
};

}  // namespace wendle
