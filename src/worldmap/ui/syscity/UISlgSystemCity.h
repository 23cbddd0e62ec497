// The system-city pop-up: the city's header, its holder and defenders, and the war actions the phase allows.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "net/CSTcpMsg.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct GetSysCityDetailInfo;
}  // namespace CEvent

/// Opened by the map with a copy of the tapped city's `SystemCityInfo` as its context. It asks for the city's
/// details and, for a player in an alliance, the alliance's cities, and only then shows the actions.
class UISlgSystemCity : public SingleInstanceUI<UISlgSystemCity> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISlgSystemCity";
    static constexpr int32_t kRuleTab = 3;  ///< the reward rules open with their rules tab button shown
    static constexpr const char* kDeclareCoolDown = "union_slg_dw";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the cancellations and the detail replies, asks afresh and moves the panel over the city.
    void OnUIEnable() override;
    /// Stops following the events.
    void OnUIDisable() override;

    [[nodiscard]] const SystemCityInfo& Info() const { return _info; }
    [[nodiscard]] bool SelfUnionIn() const { return _selfUnionIn; }
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& ReqMarchData() const { return _reqMarchData; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgSystemCity>& Bindings();

    void refreshAll_();
    void refreshOwnerInfo_();
    void onGetSysCityDetailInfo_(const CEvent::GetSysCityDetailInfo& e);
    void refreshUI_(const std::shared_ptr<MsgRspUnionSlgCity>& rsp);
    void refreshNoneUnionUI_();
    /// The header texts and icon; the city's config id, 0 when the city has no data.
    int64_t RefreshHeader();
    void onDeclareWarClick_();
    void onCancelDeclareClick_();
    void onGiveUpClick_();
    void showDeclareWarList_();
    void onRewardRuleClick_();
    void onRecordClick_();
    void onDefendListClick_();
    /// The four marches: type 3 (attack) or 4 (garrison), to the set-up or the rally-time dialog.
    void March(int32_t marchType, bool rally);
    void OnAttackClick();
    void OnMassAttackClick();
    void OnGarrisonClick();
    void OnMassGarrisonClick();
    void OnShareClick() {}       ///< sharing the city is not offered: the button takes presses and does nothing
    void OnAttackFakeClick() {}  ///< the greyed attack shown while an attack is not open: it takes presses only
    void onClickClose_();
    /// Opens the screen `name` with this city as its context, behind the waiting screen.
    void OpenWithCity(const char* name);

    SystemCityInfo _info;
    bool _selfUnionIn = false;
    std::shared_ptr<SlgReqMarchData> _reqMarchData;

    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtEffectDesc;
    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::SceneObject> _btnRecord;
    eng::Ref<eng::SceneObject> _btnRule;
    eng::Ref<eng::SceneObject> _btnDefendList;
    eng::Ref<eng::SceneObject> _btnDeclareList;
    eng::Ref<eng::SceneObject> _btnDeclareWar;
    eng::Ref<eng::SceneObject> _btnCancelDeclare;
    eng::Ref<eng::SceneObject> _btnAttack;
    eng::Ref<eng::SceneObject> _btnMassAttack;
    eng::Ref<eng::SceneObject> _btnGarrison;
    eng::Ref<eng::SceneObject> _btnMassGarrison;
    eng::Ref<eng::SceneObject> _btnGiveUp;
    eng::Ref<eng::SceneObject> _btnAttackFake;
    eng::Ref<eng::SceneObject> _goMainNode;
};

}  // namespace wendle
