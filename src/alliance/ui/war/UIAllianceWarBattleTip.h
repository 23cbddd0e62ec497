// The pop-up of a fighter tapped on the alliance war's battle map: an own member is only named; a rival shows the
// viewer's attack quota and whether he can still be attacked, with attack and scouting.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceBattleEnemy;
struct CJsonAllianceBattleState;
struct CJsonPlayer;
template <class Owner>
struct BoundWidget;

/// Opened with the tapped fighter (`std::shared_ptr<CJsonAllianceBattleState>`) as the context's payload; without
/// one it changes nothing. It shows one fighter and does not follow later changes of the map.
class UIAllianceWarBattleTip : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarBattleTip";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    /// The line on the tapped rival: attackable (engaged, or quota left), beaten (3 stars) or out of quota.
    void SetTargetTip();
    /// Attacks the rival when the viewer is a fighter, else says he is none; then closes.
    void OnClickOk();
    /// Asks for the rival's war view; its record opens his base in the war's visit mode. Then closes.
    void OnClickScout();
    /// The scouted record: the hall shows that base.
    static void VisitPlayer(const std::shared_ptr<CJsonPlayer>& player);

    [[nodiscard]] bool IsSelf() const { return _isSelf; }
    [[nodiscard]] bool IsFull() const { return _isFull; }

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarBattleTip>>& Bindings();
    void OnClickClose();

    eng::Ref<eng::SceneObject> _btnOk;  ///< the attack, hidden over an own fighter and a rival out of reach
    eng::Ref<eng::Text> _txtTip1;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Text> _txtTip3;
    std::shared_ptr<CJsonAllianceBattleState> _member;
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonAllianceBattleEnemy>> _targetList;
    int32_t _mapTargetCount = 0;
    bool _isFull = false;
    bool _isSelf = false;
};

}  // namespace wendle
