// The draw page of an event dialog: a ring of prizes with a running halo, one and ten draws, and a milestone track.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "app/ports/CommonEventPagePorts.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class UICommonDrawItem;
class UISevenPointItem;
struct JCDropData;
struct JCLotteryData;

/// The host calls `SetConfig(lottery group, task list)`. A single draw runs the halo around the ring for at least
/// `_drawTime` and stops it on the prize before the reward pop-up; a ten draw shows its rewards at once.
class UICommonDraw : public EventPage, public CommonDrawPage {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnDrawOnce;
    eng::Ref<eng::Button> _btnDrawTen;
    eng::Ref<eng::Text> _txtOnceCost;
    eng::Ref<eng::Text> _txtOnceTen;
    eng::Ref<eng::Image> _imgItemOnce;
    eng::Ref<eng::Image> _imgItemTen;
    eng::Ref<eng::Text> _txtCount;           ///< draws made and guarantee steps
    eng::Ref<eng::SceneObject> _scrollView;  ///< the milestone track's scroll view
    eng::Ref<eng::SceneObject> _goLayout;    ///< the ring: one `UICommonDrawItem` per child
    eng::Ref<eng::SceneObject> _anim;        ///< the halo; only moved here
    eng::Ref<eng::Text> _txtItemCount;
    eng::Ref<eng::Image> _imgItem;
    eng::Ref<eng::SceneObject> _goPoint;    ///< parent of the milestone items
    eng::Ref<UISevenPointItem> _pointItem;  ///< milestone template
    eng::Ref<eng::Image> _imgProgress;
    eng::Ref<eng::Text> _txtPoint;

    static constexpr float kTrackHeight = 992;  ///< the milestones stand evenly up this many units

    ~UICommonDraw() override;

    /// Stores the lottery group and the milestone task list, then clears, builds the milestones and fills the page.
    void SetConfig(int32_t actType, int32_t taskGroup) override;
    /// Refreshes counts, prizes and milestones.
    void UpdateUI();
    /// A draw button: 1 or 10 draws.
    void OnClickDraw(int32_t count);
    /// The draw reply.
    void OnDrawReply(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] bool Drawing() const { return _drawing; }
    [[nodiscard]] int32_t HaloIndex() const { return _haloIndex; }
    [[nodiscard]] int32_t RewardIndex() const { return _rewardIndex; }
    [[nodiscard]] float SpeedTime() const { return _speedTime; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonDrawItem>>& Ring() const { return _imgArr; }
    [[nodiscard]] const std::vector<eng::Ref<UISevenPointItem>>& Points() const { return _pointList; }

protected:
    void Awake() override;
    void OnShow() override;
    void Update() override;

    /// Destroys the milestones.
    void Clear();
    /// Builds the milestones up the track, then sets the bar and the scroll.
    void InitTask();
    /// The cost texts and the owned count.
    void InitUI();

    // ---- what a fixed configuration of the page changes ----
    /// Fills `_imgArr` on creation: here one slot per child of `_goLayout`, in child order.
    virtual void BuildRing();
    /// The lottery row of `count` draws.
    [[nodiscard]] virtual const JCLotteryData* DrawRow(int32_t count) const;
    /// The height of milestone `i` of `n` up the track: here evenly up `kTrackHeight`.
    [[nodiscard]] virtual float MilestoneY(size_t i, size_t n) const;
    /// The owned count beside the draws (and the cost icons when `withIcons`), from `row`; null: left as it is.
    virtual void ShowOwned(const JCLotteryData* row, bool withIcons);
    /// Whether a missing milestone task list is logged.
    [[nodiscard]] virtual bool LogsMissingTasks() const { return true; }

    std::vector<eng::Ref<UICommonDrawItem>> _imgArr;  ///< the ring, in halo order

private:
    void StepHalo();
    void ShowRewards();

    float _speedMax = 0.75f;
    float _speedMin = 0.1f;
    float _speedTime = 0.75f;
    float _speedTiming = 0;
    int32_t _haloIndex = 0;
    int32_t _rewardIndex = -1;
    float _drawTime = 3.5f;
    float _drawTiming = 0;
    bool _drawing = false;
    int32_t _clickCount = 1;
    const JCDropData* _dropConfig = nullptr;
    std::vector<eng::Ref<UISevenPointItem>> _pointList;
    std::vector<JCItemData> _rewardCache;
    int32_t actType_ = 0;
    int32_t taskGroup_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the draw reply
};

}  // namespace wendle
