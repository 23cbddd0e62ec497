// The king-city pop-up on the world map: the city, its effects and holder, and the king battle's war actions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/CSTcpMsg.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

namespace CEvent {
struct GetSysCityDetailInfo;
}  // namespace CEvent

/// Opened by the map with a copy of the king city's `SystemCityInfo` as its context. It asks for the city's
/// details and its holder; the war buttons follow each details reply for this city.
class UISlgClickKingCity : public SingleInstanceUI<UISlgClickKingCity> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISlgClickKingCity";
    static constexpr int32_t kRuleTab = 2;         ///< the rewards open with their rules tab button shown
    static constexpr int32_t kKingTargetType = 6;  ///< the march target kind of the king city
    static constexpr int32_t kShieldState = 3;     ///< the city's state in which nobody may attack or garrison

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the details replies, takes the city from the context, asks afresh and pins the panel over the city.
    void OnUIEnable() override;
    /// Stops following the replies.
    void OnUIDisable() override;

    [[nodiscard]] const SystemCityInfo& Info() const { return info; }
    [[nodiscard]] bool SelfUnionIn() const { return selfUnionIn; }
    [[nodiscard]] bool UnionHad() const { return unionHad; }
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& ReqMarchData() const { return reqMarchData; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgClickKingCity>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void RefreshOwnerInfo();
    void OnGetSysCityDetailInfo(const CEvent::GetSysCityDetailInfo& e);
    void RefreshHeader();
    /// Shows the other buttons and sets the war buttons' showing and grey.
    void SetButtons(bool attack, bool garrison, bool grey);
    void RefreshUnionUI();
    void RefreshNoneUnionUI();
    void OnAttackClick(bool rally);
    void OnGarrisonClick(bool rally);
    void OnAttack() { OnAttackClick(false); }
    void OnMassAttack() { OnAttackClick(true); }
    void OnGarrison() { OnGarrisonClick(false); }
    void OnMassGarrison() { OnGarrisonClick(true); }
    void OnShareClick() {}     ///< sharing the city is not offered: the button takes presses and does nothing
    void OnRecordClick();      ///< the city's history
    void OnDefendListClick();  ///< the city's defenders
    void OnRuleClick();        ///< the king's city rewards on their rules tab
    /// A new march request of `marchType` to the city, opened in the set-up or the rally-time dialog.
    void March(int32_t marchType, bool rally);
    void OpenWithCity(const char* name);
    void OnClose();

    SystemCityInfo info;
    std::shared_ptr<SlgReqMarchData> reqMarchData;
    bool selfUnionIn = false;
    bool unionHad = false;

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
    eng::Ref<eng::SceneObject> _btnAttack;
    eng::Ref<eng::SceneObject> _btnMassAttack;
    eng::Ref<eng::SceneObject> _btnGarrison;
    eng::Ref<eng::SceneObject> _btnMassGarrison;
    eng::Ref<eng::SceneObject> _goMainNode;
};

}  // namespace wendle
