// The second end screen of the hero arena: both sides' heroes, the arena rank with the places gained, every reward.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonBattleResult;
class GameObjectPool;

/// An end screen of the hero arena that no flow opens; it expects the battle result (`CJsonBattleResult`) as the
/// payload of its context, as `UIHeroArenaResult` does. Its cells are recycled into its two pools on each showing.
class UIHeroBattleEnd : public SingleInstanceUI<UIHeroBattleEnd> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIHeroBattleEnd";  ///< layout
    static constexpr const char* kTitleFolder = "Assets/ArtResources/Textures/Atlas/Battle2/";       ///< title sprites
    static constexpr const char* kRankIcon = "ccbpng_jingjichang_paiming";  ///< the rank cell's icon
    static constexpr const char* kArrowIcon = "ccbpng_jingji_jiantou";      ///< the places-gained cell's icon

    UIHeroBattleEnd();
    ~UIHeroBattleEnd() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    using CGameUI::Dispose;

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override {}
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroBattleEnd>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void CreateHeroItem(bool isWin);  ///< `_CreateHeroItem`
    void OnClickExit();               ///< `_OnClickExit`

    eng::Ref<eng::Image> _imgWacthleft;  ///< (sic)
    eng::Ref<eng::Image> _imgWatchright;
    eng::Ref<eng::Image> _imgTitle;
    eng::Ref<eng::SceneObject> _goSelfCostSoildersScroll;  ///< (sic)
    eng::Ref<eng::SceneObject> _goEnemyCostSoilderScroll;  ///< (sic)
    eng::Ref<eng::SceneObject> _goResItem;
    eng::Ref<eng::SceneObject> _goUnitSetItem;
    eng::Ref<eng::Button> _btnExi;  ///< (sic)
    eng::Ref<eng::SceneObject> _unActiveTrans;
    eng::Ref<eng::SceneObject> _goResRect;
    std::shared_ptr<CJsonBattleResult> result;    ///< the result on show
    std::unique_ptr<GameObjectPool> _pool;        ///< `_pool`, hero cells
    std::unique_ptr<GameObjectPool> _pool_award;  ///< `_pool_award`, award cells
};

}  // namespace wendle
