// What the fund dialog and page share: the fund's quests as rows, the price, the claimable payout and the buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
class Text;
class Transform;
}  // namespace eng

namespace wendle {

class CEventOwner;
class GrayGraphics;
class ResItem;
class TaskItemData;
class UIFundMissionItem;
class UILink;
struct JCShopData;
template <class Owner>
struct BoundWidget;

/// The fund is bought once; then every completed quest pays out its last award. The fund manager holds the quests,
/// the shop row and the bought state; the screen only shows them and sends the requests.
class FundCore {
public:
    explicit FundCore(CEventOwner* owner);
    ~FundCore();
    FundCore(const FundCore&) = delete;
    FundCore& operator=(const FundCore&) = delete;

    /// The widgets the core binds, for the host's table (the dialog and the page have the same), the quest row
    /// template among them.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();

    /// Fills the widgets and wires the clicks from the core's table, over the host's link; hides the row template
    /// and the claim-all until the fund is bought.
    void Bind(UILink* link);
    /// Subscribes, clears the fund's badge and fills the screen for fund type `type`.
    void OnShow(int32_t type);
    void OnHide();

    void InitFundMission();
    void InitMissionView();
    void SetCurMissionInfo();
    void SetName();
    [[nodiscard]] int64_t UnGetRewardNum() const;
    void SetBought();
    void OnClickBuy();
    void OnClickGetAll();

    /// The confirmation both buy flows open: its first button buys fund type `type`.
    static void ConfirmBuy(const JCShopData& shop, int32_t type);

    [[nodiscard]] const std::vector<eng::Ref<UIFundMissionItem>>& Rows() const { return _listItem; }
    [[nodiscard]] bool IsBought() const { return _isBought; }

    [[nodiscard]] eng::Text* TxtRewardName() const { return _txtRewardName.get(); }
    [[nodiscard]] eng::Text* TxtResNum() const { return _txtResNum.get(); }
    [[nodiscard]] eng::SceneObject* GoBuyInfo() const { return _goBuyInfo.get(); }
    [[nodiscard]] eng::SceneObject* GoBuyTip() const { return _goBuyTip.get(); }
    /// The claim-all button's object and its grey-out.
    [[nodiscard]] eng::SceneObject* BtnGetAll() const { return _btnGetAll.get(); }
    [[nodiscard]] GrayGraphics* GrayAllGet() const { return _grayAllGet.get(); }

private:
    /// The widgets, each named once, and what the core binds to them.
    static const std::vector<BoundWidget<FundCore>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Text> _txtRewardName;
    eng::Ref<eng::Text> _txtResNum;
    eng::Ref<eng::Text> _txtGetInfo;
    eng::Ref<eng::SceneObject> _goBuyInfo;
    eng::Ref<eng::SceneObject> _goBuyTip;
    eng::Ref<eng::SceneObject> _goMissionTemplate;
    eng::Ref<eng::SceneObject> _missionContent;
    eng::Ref<ResItem> _comCost;
    eng::Ref<GrayGraphics> _grayAllGet;
    eng::Ref<eng::SceneObject> _btnGetAll;
    CEventOwner* owner_;
    bool _isBought = false;
    std::shared_ptr<JCShopData> _shopInfo;
    std::vector<eng::Ref<UIFundMissionItem>> _listItem;
    std::vector<std::shared_ptr<TaskItemData>> _allMission;
    int32_t _curFundType = 0;
};

}  // namespace wendle
