// What the fund dialog and page share: the fund's quests as rows, the price, the claimable payout and the buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"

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

/// The fund is bought once; then every completed quest pays out its last award. The fund manager holds the quests,
/// the shop row and the bought state; the screen only shows them and sends the requests.
class FundCore {
public:
    explicit FundCore(CEventOwner* owner);
    ~FundCore();
    FundCore(const FundCore&) = delete;
    FundCore& operator=(const FundCore&) = delete;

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

    // ---- widgets ----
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

private:
    CEventOwner* owner_;
    bool _isBought = false;
    std::shared_ptr<JCShopData> _shopInfo;
    std::vector<eng::Ref<UIFundMissionItem>> _listItem;
    std::vector<std::shared_ptr<TaskItemData>> _allMission;
    int32_t _curFundType = 0;
};

}  // namespace wendle
