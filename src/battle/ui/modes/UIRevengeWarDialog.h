// The revenge war screen: the current stage of the mode being played, the time left, the rankings of the three modes,
// the fight and the quick clear.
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
#include "ui/common/widgets/ServerListBound.h"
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

class CSTcpMsg;
class ScrollViewFiller;
class UICommonRewardIcon;
class UIRevengeWarItem;
struct CJsonPlayer;
struct CJsonPlayerBase;

/// The screen of `BattlePlayerMgr.RevengeType`; a text context is read as that mode. The tabs only choose which
/// mode's ranking is listed; the fight and the quick clear always play the mode being played.
class UIRevengeWarDialog final : public SingleInstanceUI<UIRevengeWarDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIRevengeWarDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// False when the mode has no activity row or no stage.
    bool InitConfig();
    void ShowContent(const std::shared_ptr<CJsonPlayer>& pInfo);
    void RefreshContent();  ///< `_RefreshContent`
    void InitUI();
    void InitReward();
    void InitUnit();
    void Clear();
    void OnClickBtnV();
    void OnClickBtnX();
    void OnClickBtnZ();
    void OnRankSuccess(int32_t rankType);  ///< `_OnRankSuccess`
    void OnRankFail(int32_t code);         ///< `_OnRankFail`
    void OnClickRevenge();
    void OnCLickQuickClean();  ///< `_OnCLickQuickClean` (sic)
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIRevengeWarItem> _warItem;  ///< the row template
    eng::Ref<eng::Button> _btnV;
    eng::Ref<eng::Button> _btnX;
    eng::Ref<eng::Button> _btnZ;
    eng::Text* _txtTip = nullptr;  ///< the unit groups allowed
    eng::Text* _txtLabel1 = nullptr;
    eng::Text* _txtTimer = nullptr;
    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtRevenge = nullptr;
    eng::Ref<eng::Image> _imgLoading;
    eng::Ref<eng::SceneObject> _goSortReward;
    eng::Ref<eng::SceneObject> _goUnitContent;
    eng::Ref<UICommonRewardIcon> _rewardIcon;
    eng::Ref<UICommonRewardIcon> _unitIcon;
    eng::Ref<eng::Button> _btnRevenge;
    eng::Ref<eng::Button> _btnQuickClean;

    [[nodiscard]] bool Requesting() const { return _requesting; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Rewards() const { return _rewardList; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Units() const { return _unitList; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& Listed() const { return *_itemList; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIRevengeWarDialog>>& Bindings();
    void RequestRank(int32_t rankType);
    void OnReqSign(bool requesting);
    void OnShow(int32_t rankType, eng::Button* selected);
    void OnRspSweepPve();  ///< `_OnRspSweepPve`
    eng::Routine OnTimer();
    [[nodiscard]] int64_t ActivityEnd() const;

    std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>> _itemList =
        std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();  ///< the ranking shown
    std::vector<eng::Ref<eng::Button>> _tabList;                            ///< the three difficulty tabs
    bool _requesting = false;
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardList;
    std::vector<eng::Ref<UICommonRewardIcon>> _unitList;
    ServerListBound unitKinds_{"UIRevengeWarDialog", "unit and hero kinds", ServerListBound::kScrolledRows};
    // Copies, not the tables' rows: the tables may be reloaded while the dialog shows.
    std::optional<PVEStageData> _pveConfig;
    std::optional<JCActivityData> _config;
    eng::RoutineHandle timer_;  ///< `OnTimer`
};

}  // namespace wendle
