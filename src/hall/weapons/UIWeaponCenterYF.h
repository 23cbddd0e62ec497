// The weapon center's draw page: the free, card and paid draws, the weapon score with its next
// exchange target, the owned weapons, and the award flight after a draw; with its list cell.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class LotteryData;
class ScrollViewFiller;
class UIFeeButton;
class UIWeaponItem;
class UIWeaponYFCardItem;
template <class Owner>
struct BoundWidget;
class WeaponData;
struct JCItemData;

/// One owned weapon of the draw page's list; a press shows its tip.
class UIWeaponYFItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<UIWeaponItem> weapon;  ///< the card

    void SetFillParam(const AnyRef& param, int32_t index) override;
    [[nodiscard]] const std::shared_ptr<WeaponData>& Data() const { return _data; }

private:
    void OnCardClick();

    std::shared_ptr<WeaponData> _data;  ///< the weapon shown
};

/// `ItemFlyInfo`: one card of the award flight.
struct ItemFlyInfo {
    eng::Ref<eng::SceneObject> Node;  ///< the moving card
    eng::Vector3 StartPos;            ///< where it starts
    eng::Vector3 CtrlPos;             ///< the curve's control point
    eng::Vector3 EndPos;              ///< where it lands
};

/// Tab 0 of the weapon center. Only one button group shows: the free draw, else the card
/// draws, else the paid draws. While an award flight runs every draw button is inert.
class UIWeaponCenterYF final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Weapon/UIWeaponCenterYF";  ///< layout
    static constexpr int32_t kMaxOwned = 300;                      ///< the storage limit
    static constexpr int32_t kFlyCards = 10;                       ///< cards flown at most
    static constexpr int32_t kFreeLottery = 101;                   ///< the free draw
    static constexpr int32_t kPaidLotteries[3] = {102, 103, 104};  ///< the paid draws by fee button
    static constexpr float kFlySeconds = 0.7f;                     ///< one card's flight
    static constexpr float kFlyInterval = 0.1f;                    ///< between two cards' starts
    static constexpr float kScoreSeconds = 0.7f;                   ///< the score count-up and the gain's rise

    [[nodiscard]] int32_t GetAttachIdx() override { return 0; }

    /// `CurWeaponScore`: the score shown.
    [[nodiscard]] int64_t CurWeaponScore() const { return _curWeaponScore; }
    /// Stores the score and writes it into the text and the slider.
    void SetCurWeaponScore(int64_t value);
    /// `_CheckWeaponCapacity`: true with room for more weapons; else false, after the tip when `bShowTips`.
    [[nodiscard]] bool CheckWeaponCapacity(bool bShowTips);

    /// Score, card cells, buttons and list, in this order.
    void Refresh();
    void RefreshScore();
    void RefreshCards();
    void RefreshButtons();
    void RefreshList();
    /// One step of the countdown to the next free draw.
    void FreeCountdownTick();

    /// The presses.
    void OnClickCard(UIWeaponYFCardItem* cell);
    void OnClickFree();
    void OnClickYF();
    void OnClickYFAll();
    void OnClickFee(int32_t which);
    void OnClickOutput();
    /// Starts the award flight of a draw's rewards (`_ShowAwards`).
    void ShowAwards(std::vector<JCItemData> rewards);

    [[nodiscard]] bool IsShowingAward() const { return _bShowingAward; }
    [[nodiscard]] const std::shared_ptr<LotteryData>& SelectLottery() const { return _selectLotteryData; }
    [[nodiscard]] const std::vector<eng::Ref<UIWeaponYFCardItem>>& CardItems() const { return _cardYSItems; }
    [[nodiscard]] const std::vector<eng::Ref<UIWeaponItem>>& FlyItems() const { return _flyItems; }
    [[nodiscard]] const std::vector<std::shared_ptr<WeaponData>>& OwnWeapons() const { return _ownWeapons; }

    // ---- the widgets, for the roads and tests that look at the page (null when the layout lacks one)
    [[nodiscard]] eng::Text* TxtCurScore() const { return _txtCurScore.get(); }
    [[nodiscard]] eng::Text* TxtNeedScore() const { return _txtNeedScore.get(); }
    [[nodiscard]] eng::Text* TxtFreeTips() const { return _txtFreeTips.get(); }
    [[nodiscard]] eng::Text* TxtAddScore() const { return _txtAddScore.get(); }
    [[nodiscard]] eng::Text* TxtOwnCnt() const { return _txtOwnCnt.get(); }
    /// Fee button `i` (0 to 2: one, ten and fifty draws).
    [[nodiscard]] UIFeeButton* FeeButton(size_t i) const { return i < 3 ? _feeButtons[i].get() : nullptr; }
    [[nodiscard]] eng::SceneObject* BtnYF() const { return _btnYF.get(); }
    [[nodiscard]] eng::SceneObject* BtnYFAll() const { return _btnYFAll.get(); }
    [[nodiscard]] eng::SceneObject* BtnFree() const { return _btnFree.get(); }
    [[nodiscard]] UIWeaponItem* ItemR1() const { return _itemR1.get(); }
    [[nodiscard]] eng::SceneObject* ImgAni() const { return _imgAni.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWeaponCenterYF>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Slider> _sliderScore;        ///< the score bar
    eng::Ref<eng::Text> _txtCurScore;          ///< the score
    eng::Ref<eng::Text> _txtNeedScore;         ///< the score the next card needs
    eng::Ref<eng::Text> _txtFreeTips;          ///< the free draw's countdown
    eng::Ref<eng::Text> _txtAddScore;          ///< the score gain, rising
    eng::Ref<eng::Text> _txtOwnCnt;            ///< the weapons owned
    eng::Ref<UIFeeButton> _feeButtons[3];      ///< the one, ten and fifty draws
    eng::Ref<eng::SceneObject> _btnYF;         ///< the card draw
    eng::Ref<eng::SceneObject> _btnYFAll;      ///< the card draw of every card
    eng::Ref<eng::SceneObject> _btnFree;       ///< the free draw
    eng::Ref<eng::SceneObject> _goScoreStart;  ///< where the gain starts
    eng::Ref<eng::SceneObject> _goScoreEnd;    ///< where the gain ends
    eng::Ref<eng::SceneObject> _goFlyStart;    ///< where the fly cards start
    eng::Ref<eng::SceneObject> _goFlyEnd;      ///< where they land
    eng::Ref<eng::SceneObject> _goFlyEndR12;   ///< where the R1 and R2 cards land
    eng::Ref<ScrollViewFiller> _svf;           ///< the weapon list
    eng::Ref<eng::SceneObject> _yfItem;        ///< the list's template
    eng::Ref<UIWeaponItem> _itemR1;            ///< the R1 fly card
    eng::Ref<UIWeaponItem> _itemR2;            ///< the R2 fly card
    eng::Ref<eng::SceneObject> _imgAni;        ///< the draw animation
    UIWeaponYFCardItem* firstCard_ = nullptr;  ///< the first card cell
    UIWeaponItem* firstFly_ = nullptr;         ///< the first fly card, which the others copy

    /// The draw reply of every button.
    void OnLotteryReply(const std::shared_ptr<CSTcpMsg>& msg);
    /// Sends a draw behind the screen lock.
    void ReqLockedLottery(int32_t id, int32_t times);
    /// The award flight.
    eng::Routine AwardRoutine(int64_t r1, int64_t r2, int64_t score, std::vector<JCItemData> won);
    void StopAward();
    void HideFlyCards();

    int64_t _curWeaponScore = 0;                                  ///< the score shown
    std::vector<std::shared_ptr<LotteryData>> _cardLotteryDatas;  ///< the card lotteries in id order
    bool cardsFetched_ = false;                                   ///< `_cardLotteryDatas` was fetched
    std::vector<eng::Ref<UIWeaponYFCardItem>> _cardYSItems;       ///< the card cells
    std::shared_ptr<LotteryData> _selectLotteryData;              ///< the selected card lottery
    std::shared_ptr<LotteryData> _lotteryFree;                    ///< lottery 101
    std::shared_ptr<LotteryData> _lotteryPaid[3];                 ///< `_lottery1`, `_lottery10`, `_lottery50`
    bool lotteriesFetched_ = false;                               ///< the four were fetched
    std::vector<std::shared_ptr<WeaponData>> _ownWeapons;         ///< the list's weapons
    bool ownListed_ = false;                                      ///< the list was filled once
    bool _bShowingAward = false;                                  ///< an award flight runs
    eng::RoutineHandle _awdCor;                                   ///< the running award flight
    std::vector<eng::Ref<UIWeaponItem>> _flyItems;                ///< the ten fly cards
};

}  // namespace wendle
