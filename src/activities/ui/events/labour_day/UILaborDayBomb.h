// The labour-day bomb lottery page: four draws from two pools, the bombs thrown across the map and the milestones.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "ui/shared/BombBurst.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class LotteryData;
class UISevenPointItem;
struct JCItemData;

/// Tab 4 of the labour-day dialog. It sets itself up on creation (the dialog passes it nothing): the four draws of
/// the lottery table and the bomb map's start and target points. Each successful draw throws one bomb per target
/// point of the drawn button's group unless bombs of an earlier draw are still visible.
class UILaborDayBomb : public EventPage {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnOneA;
    eng::Ref<eng::Text> _txtOneA;
    eng::Ref<eng::Button> _btnTenA;
    eng::Ref<eng::Text> _txtTenA;
    eng::Ref<eng::Button> _btnResA;
    eng::Ref<eng::Text> _txtResCountA;
    eng::Ref<eng::Button> _btnOneB;
    eng::Ref<eng::Text> _txtOneB;
    eng::Ref<eng::Button> _btnTenB;
    eng::Ref<eng::Text> _txtTenB;
    eng::Ref<eng::Button> _btnResB;
    eng::Ref<eng::Text> _txtResCountB;
    eng::Ref<eng::Image> _imgMap;  ///< parent of the bomb group and the four target groups
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Button> _btnRes;
    eng::Ref<eng::SceneObject> _goPoint;    ///< parent of the milestone items
    eng::Ref<UISevenPointItem> _pointItem;  ///< milestone template
    eng::Ref<eng::Image> _imgProgress;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::SceneObject> _scrollView;  ///< the milestone track's scroll view

    static constexpr int32_t kOneA = 1103;      ///< one draw, pool A
    static constexpr int32_t kTenA = 1104;      ///< ten draws, pool A
    static constexpr int32_t kOneB = 1105;      ///< one draw, pool B
    static constexpr int32_t kTenB = 1106;      ///< ten draws, pool B
    static constexpr int32_t kResItem = 32225;  ///< the third event item
    static constexpr int32_t kTasks = 20046;    ///< `EGroupIDType.LaborDayBomb`, the milestone tasks
    static constexpr float kTrackHeight = 992;  ///< the milestones stand evenly up this many units

    ~UILaborDayBomb() override;

    void InitConfig();
    /// Reads the bombs and the points of the map; false (logged) without the bomb group.
    bool InitArr();
    void InitUI();
    void InitTask();
    void UpdateUI();
    void UpdateRes();
    /// Destroys the milestone copies.
    void Clear();

    void OnClickOneA() { Draw(0); }
    void OnClickTenA() { Draw(1); }
    void OnClickOneB() { Draw(2); }
    void OnClickTenB() { Draw(3); }
    void OnClickResA();
    void OnClickResB();
    void OnClickRes();
    /// The shared draw step: the price check, then the request.
    void OnClickLottery(const std::shared_ptr<LotteryData>& config);
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void PlayAnimation();
    /// The tip of `item` at `button`: its name, a line break and its description.
    static void ShowPop(const eng::Button* button, const JCItemData& item);

    [[nodiscard]] int32_t EffectCount() const { return _burst.Count(); }
    [[nodiscard]] int32_t ClickingIndex() const { return _clickingIndex; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Bombs() const { return _bombArr; }
    [[nodiscard]] const std::vector<eng::Ref<UISevenPointItem>>& Points() const { return _pointList; }
    /// The milestone progress label (`_txtPoint`), null while the layout has none.
    [[nodiscard]] const eng::Text* PointText() const { return _txtPoint.get(); }

protected:
    void Awake() override;
    void OnShow() override;

private:
    void Draw(int32_t index);

    std::vector<eng::Vector3> _posArrA;
    std::vector<eng::Vector3> _posArrB;
    std::vector<eng::Vector3> _posArrC;
    std::vector<eng::Vector3> _posArrD;
    eng::Ref<eng::SceneObject> _goPosA;
    eng::Ref<eng::SceneObject> _goPosB;
    eng::Ref<eng::SceneObject> _goPosC;
    eng::Ref<eng::SceneObject> _goPosD;
    std::vector<eng::Vector3> _basePosArr;   ///< pool A's start points
    std::vector<eng::Vector3> _basePosArr2;  ///< pool B's start points
    eng::Ref<eng::SceneObject> _goBomb;
    std::vector<eng::Ref<eng::SceneObject>> _bombArr;
    BombBurst _burst;            ///< `_effectCount`: the bombs of the volley under way
    int32_t _clickingIndex = 0;  ///< the last draw button pressed
    std::shared_ptr<LotteryData> _configOneA;
    std::shared_ptr<LotteryData> _configTenA;
    std::shared_ptr<LotteryData> _configOneB;
    std::shared_ptr<LotteryData> _configTenB;
    std::vector<eng::Ref<UISevenPointItem>> _pointList;
    bool _shortLogged = false;                                    ///< the short bomb group was logged once
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the draw reply
};

}  // namespace wendle
