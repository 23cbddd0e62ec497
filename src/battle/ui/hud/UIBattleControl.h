// The heads-up display over an ordinary battle: the deploy bar, the command buttons, the opponent or stage panel,
// the loot counters, the countdown and population counters and the info panels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/session/BattleMgr.h"
#include "config/legacy/WeaponEnums.gen.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/BattleEvents.gen.h"
#include "ui/common/GameObjectPool.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class BattleArmyCnt;
class BattleTopCenterUI;
class HeroCardData;
class PlayerInfo;
class UIBattleHeroInfo;
class UIBattleWeaponInfo;

/// Lays itself out by the battle mode and gives every command as a battle event or a battle manager request; it
/// follows the battle through the events it subscribes while shown.
class UIBattleControl : public SingleInstanceUI<UIBattleControl> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleControl";  ///< layout
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Battle2/";         ///< button icons
    static constexpr int32_t kReinforceId = 9999;              ///< the reinforcement entry
    static constexpr eng::Vector3 kShadowHome{-935, -487, 0};  ///< the plane shadow's world position at rest
    static constexpr eng::Vector3 kShadowEnd{946, 419, 0};     ///< where it flies when the fight starts
    static constexpr float kShadowSeconds = 5;                 ///< its flight

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnUIEnable() override;
    void OnUIDisable() override;
    void Dispose() override;

    // ---- button handlers ----
    void OnClickAllIn();
    void OnClickAuto();
    /// (sic)
    void OnCLickSearch();
    void OnStartBattleClick();

    /// Queues a hero placement on the hero info panel.
    void DisplayHeroInfo(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& evt,
                         std::vector<std::shared_ptr<HeroCardData>> cards);
    /// Queues the attacker's weapons of `kind` on the weapon info panel (none: nothing).
    void DisplayWeaponInfo(EWeaponEquipType kind);
    /// Builds the deploy bar from the session's entries (and the reinforcement entry).
    void InitControlItems();
    /// The entries ordered as the bar shows them: reinforcement, heroes, super weapons (by config id when two or
    /// more), land units, air units; an entry of any other kind is logged and dropped.
    [[nodiscard]] static std::vector<std::shared_ptr<UnitPlaceData>> SortUnitPlaceData(
        const std::vector<std::shared_ptr<UnitPlaceData>>* list);

    /// The cells the bar shows, in order.
    [[nodiscard]] std::vector<eng::SceneObject*> Cells() const;

protected:
    void Awake() override;

private:
    /// The HUD's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleControl>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The reset, when shown and when the battle enters `Observe`.
    void Reset();
    /// The mode layout (`_InitView`).
    void InitView();
    void InitViewPVP(EBattleGroupType mode);  ///< `_InitView_PVP`
    void InitViewPVE(EBattleGroupType mode);  ///< `_InitView_PVE`
    /// `_InitView_BattleGround`, `_InitView_Warfare` and `_InitView_friendlyPK`, which set the same widgets.
    void InitViewOpponent();
    void InitViewRevange();                        ///< `_InitView_Revange` (sic)
    void InitViewGroupBoss();                      ///< `_InitView_GroupBoss`
    void InitViewBandit(EBattleGroupType mode);    ///< `_InitView_Bandit`
    void InitViewXmas(EBattleGroupType mode);      ///< `_InitView_Xmas`
    void InitViewCampaign(EBattleGroupType mode);  ///< `_InitView_Campaign`
    void SetPanels(bool search, bool leftCenter, bool pvp, bool pve, std::optional<bool> res, bool bossDmg);
    void RefreshUnionMessage(const PlayerInfo& info);  ///< `_RefreshUnionMessage`
    void RefreshLoot(bool onLayout);
    void RefreshPopulation();
    void RefreshAllInIcon();
    void SetAutoIcon(bool on);
    void RefreshAutoToggle();
    void OnAutoToggle(bool value);
    void OnPlaceUnit(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e);
    void OnPhaseChange(BattlePhase phase);
    void ShowTopTips(const std::string& key);  ///< `_ShowTopTips`
    void OnRetreat();
    void OnClickSet();
    void FireOperation(CEvent::BattleEvt::CommonOperationEvent::eType type, bool boolValue = false,
                       int32_t intValue = 0);

    bool deployedInfantry_ = false;         // the weapon panel showed for infantry in this battle
    bool deployedTank_ = false;             // ... for tanks
    bool deployedAir_ = false;              // ... for aircraft
    bool _showUnControlAir = false;         ///< the uncontrolled-aircraft tip showed in this battle
    eng::Vector3 tipsHome_;                 // the top tip's home local position
    std::unique_ptr<GameObjectPool> pool_;  // the deploy cells
    eng::Ref<UIBattleHeroInfo> heroInfo_;
    eng::Ref<UIBattleWeaponInfo> weaponInfo_;
    eng::Ref<BattleTopCenterUI> topCenter_;
    eng::Ref<BattleArmyCnt> armyCnt_;
    eng::Ref<eng::SceneObject> buttonContent_;
    eng::Ref<eng::Toggle> toggleAuto_;
    eng::Ref<eng::InputField> input_;
    eng::Ref<eng::SceneObject> goUnitSetItem_;  // the deploy cell template
    eng::Ref<eng::Text> textTipsUp_;            // the top tip
    eng::Ref<eng::Text> texttips_;              // the deploy tip
    eng::Ref<eng::Text> textName_;
    eng::Ref<eng::Text> textLv_;
    eng::Ref<eng::Text> textSociatyName_;
    eng::Ref<eng::Text> textHonor_;
    eng::Ref<eng::Text> textPVEName_;
    eng::Ref<eng::Text> txtNextCost_;  // the next search's price
    eng::Ref<eng::Text> txtNumMetal_;
    eng::Ref<eng::Text> txtNumOil_;
    eng::Ref<eng::Text> txtNumU_;
    eng::Ref<eng::Text> txtDmgNumber_;
    eng::Ref<eng::Text> txtDmgTitle_;
    eng::Ref<eng::SceneObject> imgPlaneShadow_;
    eng::Ref<eng::Image> imgSociatyIcon_;
    eng::Ref<eng::Image> imgExpProgress_;
    eng::Ref<eng::Button> btnAuto_;
    eng::Ref<eng::Button> btnAll_;
    eng::Ref<eng::SceneObject> btnSearCh_;
    eng::Ref<eng::SceneObject> btnStartBattle_;
    eng::Ref<eng::SceneObject> goResInfo_;  // the loot panel
    eng::Ref<eng::SceneObject> goPVPInfo_;
    eng::Ref<eng::SceneObject> goPVEInfo_;
    eng::Ref<eng::SceneObject> goUnionBossDmg_;
    eng::Ref<eng::SceneObject> goLeftCenter_;
    eng::Ref<eng::SceneObject> goCollectSymbolTip_;
    eng::Ref<eng::SceneObject> goOld_;  // shown in the old battle form
    eng::Ref<eng::SceneObject> goNew_;  // shown in the new one
};

}  // namespace wendle
