// The returning player's pass page: level, score, the level rows of three tracks, the two track buys and claims.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CurPassInfoData;
class OperationYRPassDataItemInfo;
class ResItem;
class ScrollViewFiller;
class UILink;
template <class Owner>
struct BoundWidget;

/// Tab 4 of the returning-player dialog, over the pass of group 20405. The level rows belong to another screen
/// library: the list and the fixed top row drive them through `IScrollViewFillItem` on whatever component the layout
/// registered as "PassCommonInfoItem". Buttons with a grey effect do nothing while greyed.
class UIRTPass : public EventPage {
public:
    static constexpr int32_t TYPELEV1 = 1;       ///< the sell tier of the advanced track
    static constexpr int32_t TYPELEV2 = 2;       ///< the sell tier of the lavish track
    static constexpr int32_t GROUP = 20405;      ///< the pass group
    static constexpr float kMoveSeconds = 0.3F;  ///< the list's move to the shown level

    /// Takes the pass state again and redraws (`BasePassMgr._InitCfgByID(20405)` first).
    void SetInfo();
    /// The claim: claims every ready reward (nothing while greyed).
    void OnGetAward();
    /// The two buys: buy a track, through the recommended purchase when short of its price.
    void OnBuy1();
    void OnBuy2();
    /// The help button: the pass's help.
    void OnInfoBtnClick();
    /// The battle button: sends the dialog to the task tab.
    void OnClickBattle();

    [[nodiscard]] const std::vector<std::shared_ptr<const OperationYRPassDataItemInfo>>& Rows() const {
        return _operationYRPassDataItemInfos;
    }
    /// The list index the last view moved to.
    [[nodiscard]] int32_t MovedTo() const { return movedTo_; }
    /// The fill of the score bar for `a` of `b`: 0 for b = 0, else clamped to 0..1.
    [[nodiscard]] static float Fill(int64_t a, int64_t b);
    /// The page's root row at `page` and its widgets under it, for the host dialog's table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& page);

protected:
    /// Binds the page's widgets and clicks through the dialog's link, then sets up the list and the title.
    void Awake() override;
    void OnShow() override;

private:
    /// The page's widgets, their paths under the page, and what it binds to them.
    static const std::vector<BoundWidget<UIRTPass>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void UpdateView();
    void SetUICommonTopInfo();
    void SetUICommonDown();
    void Buy(int32_t lev, const eng::Ref<eng::Button>& button);
    [[nodiscard]] int32_t ClaimGroup() const;

    UILink* link_ = nullptr;
    eng::Ref<eng::Text> _txtTitle, _txtLV, _txtScore, _txtScore1, _txtTip;
    eng::Ref<eng::Image> _imgScore;
    eng::Ref<ScrollViewFiller> _goScrollview;
    eng::Ref<eng::SceneObject> _goPassCommonInfoItem, _goPassCommonInfoItemLast, _goSuo1, _goSuo2;
    eng::Ref<eng::Button> _btnBuy1, _btnBuy2, _btnGetAward;
    eng::Ref<ResItem> _goResItem1, _goResItem2;
    std::vector<std::shared_ptr<const OperationYRPassDataItemInfo>> _operationYRPassDataItemInfos;
    std::shared_ptr<CurPassInfoData> _curPassInfoData;
    int32_t curSkipLv = 0;  ///< the first level with a ready reward
    int32_t movedTo_ = 0;
};

}  // namespace wendle
