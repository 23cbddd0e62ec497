// The result screen of a base-defence battle: the outcome with its stars, the destruction, the rewards and the
// attacker's losses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/session/BattleMgr.h"
#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonBattleResult;
class GameObjectPool;

/// The result screen the battle end opens after a PvE defence of the own base; the payload of its context is the
/// battle result (`CJsonBattleResult`). It is kept once made: each showing recycles its cells into its pools and
/// refills them.
class UIDefenseEnd : public SingleInstanceUI<UIDefenseEnd> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIDefenseEnd";  ///< layout
    static constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";     ///< honour, score
    static constexpr const char* kCommonIcons = "Assets/ArtResources/Textures/Icons/Common/";     ///< hero experience

    UIDefenseEnd();
    ~UIDefenseEnd() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    using CGameUI::Dispose;

    /// Fills the screen from `result` (sic).
    void InitWiew(const CJsonBattleResult& result);
    /// The home buttons: the clouds, then the battle is left.
    void OnClickBackHome();

    /// The stars in their lighting order (`_goStars`).
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _goStars; }

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override {}
    void OnDestroy() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIDefenseEnd>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// `_InitCostSoilderView` (sic): the loss cells of one list under `patentTrans` (sic).
    void InitCostSoilderView(const std::vector<int64_t>& instanceIds, BattleMgr::ItemType type, bool isAttacker,
                             eng::SceneObject* patentTrans);
    void InitRewards(const CJsonBattleResult& result, bool won);

    eng::Ref<eng::SceneObject> _btnGoHomeDefault;
    eng::Ref<eng::SceneObject> _goresItem;
    eng::Ref<eng::SceneObject> _goSoildertem;  ///< (sic)
    eng::Ref<eng::SceneObject> _goStarsBG1;
    eng::Ref<eng::SceneObject> _goStarsBG2;
    eng::Ref<eng::SceneObject> _goStar1;
    eng::Ref<eng::SceneObject> _goStar2;
    eng::Ref<eng::SceneObject> _goStar3;
    eng::Ref<eng::SceneObject> _goEnemyCostSoilderScroll;  ///< (sic)
    eng::Ref<eng::SceneObject> _goResGroup;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtBreakPer;
    eng::Ref<eng::SceneObject> _btnGoHome;
    std::vector<eng::Ref<eng::SceneObject>> _goStars;                 ///< `_goStars`
    std::unique_ptr<GameObjectPool> pool_unitCost;                    ///< `pool_unitCost`, the loss cells
    std::unique_ptr<GameObjectPool> pool_Res;                         ///< `pool_Res`, the reward cells
    std::unique_ptr<eng::OrderedMap<int32_t, int32_t>> tempDeadDict;  ///< `tempDeadDict`, in first-added order
};

}  // namespace wendle
