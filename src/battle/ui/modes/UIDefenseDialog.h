// The PvE defence screen: the current level out of all levels, the time left, the level's rewards and units, the
// ranking by levels cleared, the fight and the quick clear.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
class UICommonRewardIcon;
class UIRevengeWarItem;
struct CJsonPlayerBase;

/// The defence twin of the revenge war screen, for the ladder 20005; its ranking rows are the revenge war's.
class UIDefenseDialog final : public SingleInstanceUI<UIDefenseDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIDefenseDialog";  ///< layout
    static constexpr int32_t kDefense =
        20005;                                ///< `EActivityType.Defense`, `EBattleGroupType.BattleGroupPolishDefense`
    static constexpr int32_t kRankType = 10;  ///< `ERankType.RANK_TYPE_BATTLE_GUARD`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitConfig();
    void InitUI();
    void InitReward();
    void InitUnit();
    void RefreshContent();  ///< `_RefreshContent`
    void Clear();
    void OnRankSuccess(int32_t rankType);  ///< `_OnRankSuccess`
    void OnClickRevenge();
    void OnCLickQuickClean();  ///< `_OnCLickQuickClean` (sic)
    void OnClickHelp();
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIRevengeWarItem> _warItem;  ///< the row template
    eng::Text* _txtLabel1 = nullptr;
    eng::Text* _txtTimer = nullptr;
    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtRevenge = nullptr;
    eng::Ref<eng::Button> _btnRevenge;
    eng::Ref<eng::Button> _btnQuickClean;
    eng::Ref<eng::SceneObject> _goSortReward;
    eng::Ref<eng::SceneObject> _goUnitContent;
    eng::Ref<UICommonRewardIcon> _rewardIcon;
    eng::Ref<UICommonRewardIcon> _unitIcon;

    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Rewards() const { return _rewardList; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Units() const { return _unitList; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& Listed() const { return *_itemList; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIDefenseDialog>>& Bindings();
    void OnRspSweepPve();  ///< `_OnRspSweepPve`
    eng::Routine OnTimer();
    [[nodiscard]] int64_t ActivityEnd() const;

    std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>> _itemList =
        std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();  ///< the ranking shown
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardList;
    std::vector<eng::Ref<UICommonRewardIcon>> _unitList;
    // Copies, not the tables' rows: the tables may be reloaded while the dialog shows.
    std::optional<JCPVEDefenseData> _pveConfig;
    std::optional<JCActivityData> _config;
    eng::RoutineHandle timer_;  ///< `OnTimer`
};

}  // namespace wendle
