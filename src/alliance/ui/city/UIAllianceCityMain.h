// The screen over the alliance city's map: the alliance's title, the chat, home and build buttons, the officers'
// editing mode and the function bar of the selected building.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class BaseMapBuildData;
class UIAllianceCityFunButtonInfo;
class UIHallMainRedItem;
struct CJsonAllianceInfo;

/// Opened by the alliance-city state with the city's alliance record as its payload (own or visited city) and
/// disposed when the state is left. Members of rank 4 and 5 switch the own city into editing mode for five minutes;
/// the countdown runs on the server clock and ends the mode with an exit request when it reaches 0.
class UIAllianceCityMain : public SingleInstanceUI<UIAllianceCityMain> {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/Alliance/City/UIAllianceCityMain";  ///< layout
    static constexpr int64_t kEditingSeconds = 300;                         ///< one editing session
    static constexpr int16_t kOfficerRank = 3;  ///< the ranks above it see the officers' group

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Membership, own city, rank and the officers' group and mask; leaves editing mode.
    void RefreshAllianceState();
    /// The chat badge: hidden (count 0).
    void RefreshChatTips();
    /// Level, progress, name, contribution and flag of the shown alliance.
    void ShowTitle();
    /// Enters or leaves editing mode on screen; the function bar closes on every change.
    void SetBuildingState(bool isInBuilding);
    /// The countdown of editing mode, run at every fixed step while a target is set.
    void RefreshCountDownTime();

    void OnClickChat();
    void OnClickBuild();
    void OnClickHome();

    // ---- state, for the host and tests ----
    [[nodiscard]] const std::shared_ptr<CJsonAllianceInfo>& OpenParam() const { return _openParam; }
    [[nodiscard]] bool IsInBuilding() const { return _isInBuilding; }
    [[nodiscard]] bool IsMineAllianceCity() const { return _isMineAllianceCity; }
    [[nodiscard]] int16_t MineRank() const { return _mineRank; }
    [[nodiscard]] int64_t TargetCountDownTime() const { return _targetCountDownTime; }
    [[nodiscard]] const std::shared_ptr<BaseMapBuildData>& SelectBuild() const { return _selectBuild; }
    [[nodiscard]] UIAllianceCityFunButtonInfo* FunBtnInfo() const { return _funBtnInfo.get(); }

protected:
    void Awake() override;

private:
    void OnEventSelectBuilding(const std::shared_ptr<BaseMapBuildData>& data);
    void OnEventUnselectBuilding();
    void AllianceInfo(const std::shared_ptr<CJsonAllianceInfo>& record);
    void OnPlayerDataChange();
    void OnEditorUpdate(int32_t type);
    void OnUpgrade(int32_t type);
    void OnBuildingUpdate(int64_t buildingId);
    /// The own city's bar, refreshed with the selected building's current object.
    void RefreshSelected();
    void ShowBottom(bool shown);

    /// The screen's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceCityMain>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Text> _level;                         ///< the alliance's level
    eng::Ref<eng::Text> _name;                          ///< its name
    eng::Ref<eng::Text> _resNum;                        ///< its resources
    eng::Ref<eng::Text> _countDown;                     ///< the building countdown
    eng::Ref<eng::Image> _allianceIcon;                 ///< its icon
    eng::Ref<eng::Image> _levelUpProcess;               ///< its level bar, a fill image
    eng::Ref<eng::SceneObject> _goMask;                 ///< shown over a visited city
    eng::Ref<eng::Button> _btnChat;                     ///< the chat button
    eng::Ref<eng::SceneObject> _goBottom;               ///< the function bar's object
    eng::Ref<UIAllianceCityFunButtonInfo> _funBtnInfo;  ///< the function bar on its object
    eng::Ref<eng::SceneObject> _goBotLeft;              ///< the officers' build corner
    eng::Ref<eng::Button> _btnBuild;                    ///< its build button, hidden while a building is built
    eng::Ref<UIHallMainRedItem> _chatTips;              ///< the chat button's badge

    std::shared_ptr<CJsonAllianceInfo> _openParam;   ///< the city shown
    bool _isInAlliance = false;                      ///< the player is in an alliance
    bool _isMineAllianceCity = false;                ///< the city is the own alliance's
    int16_t _mineRank = 0;                           ///< the own member rank, 1..5
    std::shared_ptr<BaseMapBuildData> _selectBuild;  ///< the building selected on the map, or null
    bool _isInBuilding = false;                      ///< editing mode (also while the enter request waits)
    int64_t _allCountDownTime = kEditingSeconds;     ///< seconds of one session
    int64_t _targetCountDownTime = 0;                ///< server time at which editing ends; 0: no countdown
    int64_t _endCountDownTime = 0;                   ///< the remaining seconds last shown
};

}  // namespace wendle
