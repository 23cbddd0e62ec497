// The honor pool's recruitment page: the featured hero and its fragments, the draws of the four honor pools and the
// limited pool, today's count, the guarantee and the award tiers of the honor quest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/TaskMgr.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class HeroData;
class UIHeroLotHonorAwardItem;
class UIPropItem;
struct JCItemData;
template <class Owner>
struct BoundWidget;

/// Attached by its class name ("UIHeroLotHonor") into the recruitment dialog's page container while the featured
/// activity is open. Every showing and every granted draw refresh the whole page; a quest update only the tiers.
class UIHeroLotHonor final : public UIAttach {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotHonor";  ///< layout
    static constexpr int32_t kHeroActivity = 4201;                    ///< the featured-hero activity
    static constexpr int32_t kQuestActivity = 4202;                   ///< the honor-quest activity
    static constexpr int32_t kInfoFuncID = 4;                         ///< the pool information's function id
    static constexpr int32_t kNeedWithoutCost = 100;  ///< fragments needed when the hero has no composition cost

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void RefreshContent();         ///< `_RefreshContent`
    void UpdateHeroContent();      ///< `_UpdateHeroContent`
    void RefreshSingleScale();     ///< `_RefreshSingleScale`: the sale group never shows here
    void RefreshPrice();           ///< `_RefreshPrice`: prices, fragments, today's count, guarantee
    void RefreshLotTimesAwards();  ///< `_RefreshLotTimesAwards`: the award tiers and their bar
    void OnTaskUpdate();           ///< `_OnTaskUpdate`
    void OnClickSingle();          ///< `_OnClickSingle`
    void OnClickFive();            ///< `_OnClickFive`
    void OnClickScale();           ///< `_OnClickScale`: the limited pool's single draw
    void OnClickInfo();            ///< `_OnClickInfo`
    void OnClickExperience();      ///< `_OnClickExperience`: the trial battle
    void OnClickHeroPreview();     ///< `_OnClickHeroPreview`
    void OnClickHeroPatch();       ///< `_OnClickHeroPatch`: the fragment
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] int32_t heroID() const { return _heroID; }
    [[nodiscard]] int32_t heroPitchID() const { return _heroPitchID; }
    [[nodiscard]] int32_t mergeNeedCnt() const { return _mergeNeedCnt; }
    [[nodiscard]] const std::optional<TaskGroupList>& taskGDs() const { return _taskGDs; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroLotHonorAwardItem>>& awdItems() const { return _awdItems; }
    [[nodiscard]] const std::shared_ptr<HeroData>& tmpHD() const { return _tmpHD; }

    // ---- bound widgets ----
    eng::Image* imgHeroLimitPre = nullptr;
    eng::SceneObject* goRight = nullptr;
    eng::Text* txtHeroName = nullptr;
    eng::Text* txtDesc = nullptr;
    UIPropItem* uiPropItem = nullptr;
    eng::SceneObject* goSingle = nullptr;
    eng::Text* txtSinglePrice = nullptr;
    eng::Text* txtSingleConfine = nullptr;
    eng::Image* imgGemSingle = nullptr;
    eng::SceneObject* goSale = nullptr;
    eng::SceneObject* goFive = nullptr;
    eng::Text* txtFivePrice = nullptr;
    eng::Image* imgGemFive = nullptr;
    eng::Text* txtProgress = nullptr;
    eng::SceneObject* txtOwned = nullptr;
    eng::Slider* sliderPatch = nullptr;
    eng::Text* txtRTMust = nullptr;
    eng::Text* txtLotTimes = nullptr;
    eng::Text* txtQuestProc = nullptr;
    eng::Slider* sliderQuest = nullptr;
    UIHeroLotHonorAwardItem* awardTemplate = nullptr;
    eng::SceneObject* imgAni = nullptr;

protected:
    void Awake() override;
    /// Refreshes, then hears of quest updates.
    void OnEnable() override;
    /// Stops hearing of quest updates.
    void OnDisable() override;
    void Dispose(bool disposing) override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotHonor>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The fragment figures of the featured hero: held against needed, and its bar.
    int32_t RefreshFragments();
    /// A single or five-draw price: the pool's own cost item when it can be paid, else the paid pool's price.
    void RefreshDrawPrice(int32_t itemPool, int32_t paidPool, eng::Text* price, eng::Image* gem);
    /// A single or five-draw click: the item pool first (not reported), then the paid pool (reported), else the
    /// recommended purchase for the paid pool's cost, whose success repeats `again`.
    void DrawWithItemOrCurrency(int32_t itemPool, int32_t paidPool, void (UIHeroLotHonor::*again)());
    /// Sends draw `id` with a reply that reaches this page only while it lives; `report` tells the host.
    void Draw(int32_t id, bool report);

    std::optional<JCActivityData> _limitConfig;  ///< `limitConfig`: the open featured-hero row
    std::optional<JCActivityData> _questActCfg;  ///< `questActCfg`: the open honor-quest row
    int32_t _heroID = 0;
    int32_t _heroPitchID = 0;
    int32_t _mergeNeedCnt = kNeedWithoutCost;
    std::optional<TaskGroupList> _taskGDs;  ///< fetched once, sorted by threshold
    std::vector<eng::Ref<UIHeroLotHonorAwardItem>> _awdItems;
    bool _cellsMade = false;
    std::shared_ptr<HeroData> _tmpHD;  ///< the preview's hero, not owned by the player
};

}  // namespace wendle
