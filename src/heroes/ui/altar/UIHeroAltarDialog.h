// The hero altar's screen: the whole hero bag in one list under three group headers, with the bag counter, the
// total hero power, the hero-honor balance, the expansion button and the entries to recruitment, exchange, the
// hero book and training.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/altar/HeroAltarRowData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroMgr;
class ScrollViewEx;
class UIHeroBagItem2;
class UIHeroClassifyItem;
class UIHeroRowItems;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroAltarDialog") without a context. Closing keeps it cached; it rebuilds its
/// list each time it is shown and after every shop purchase.
class UIHeroAltarDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroAltarDialog";  ///< layout
    static constexpr int32_t kDrillActivity = 3365;                   ///< the training feature's activity
    static constexpr int32_t kGuideShowStep = 2;                      ///< the altar tutorial's step on show
    static constexpr int32_t kGuideLotteryStep = 3;                   ///< its step on the recruitment button
    static constexpr int32_t kGuideKeepStep = 4;                      ///< the step a hide does not break off
    static constexpr int32_t kStyleIdle = 1004;                       ///< `EMessageTipsStyle.IDLE`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its list's cells with the dialog registry (once).
    static void RegisterClass();

    /// Builds the lines and counters, then sets the list's line count at once.
    void ShowContent();
    /// The lines and all counters.
    void InitBagData();
    /// The total power of the heroes among `list` (material heroes included).
    void SetHonor(const HeroMgr::BagItems& list);
    /// The training red dot's four rules, in order.
    [[nodiscard]] bool CheckDrillDot();

    [[nodiscard]] const std::vector<std::shared_ptr<HeroAltarRowData>>& RowDatas() const { return _rowDatas; }
    [[nodiscard]] int32_t BagSize() const { return _bagSize; }
    [[nodiscard]] int32_t BagMaxSize() const { return _bagMaxSize; }
    /// The idle line objects pooled for `type`.
    [[nodiscard]] size_t PoolSize(EHeroAltarRowType type) const;

    // ---- bound widgets ----
    eng::SceneObject* btnExpand = nullptr;
    eng::Text* txtHeroNumber = nullptr;
    ScrollViewEx* svfScrollView = nullptr;
    eng::Text* txtPointNumber = nullptr;
    eng::Text* txtGXNumber = nullptr;
    eng::Text* txtTitle = nullptr;
    GrayGraphics* btnDrill = nullptr;
    eng::SceneObject* imgDrillDot = nullptr;

protected:
    void Awake() override;

private:
    /// The roster's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroAltarDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void InitScrollView();
    void OnPurchase();
    void RecycleAll();
    void FillItem(int32_t index, eng::RectTransform* item);
    [[nodiscard]] eng::RectTransform* GetItem(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* item);
    [[nodiscard]] const HeroAltarRowData* LineAt(int32_t index) const;

    void OnClickExchange();
    void OnClickLottery();
    void OnClickClose();
    void OnClickReturn();
    void OnClickExpand();  ///< `_OnClickExpand`
    void OnClickBook();    ///< `_OnClickBook`
    void OnClickDrill();   ///< `_OnClickDrill`

    HeroMgr* _heroMgr = nullptr;                               ///< taken each time the dialog is shown
    int32_t _bagSize = 0;                                      ///< the bag's capacity
    int32_t _bagMaxSize = 0;                                   ///< the capacity's limit
    std::vector<std::shared_ptr<HeroAltarRowData>> _rowDatas;  ///< the lines
    std::map<EHeroAltarRowType, std::vector<eng::Ref<eng::RectTransform>>> _listPool;  ///< idle line objects
    eng::Ref<UIHeroClassifyItem> _classifyItem;                                        ///< the header template
    eng::Ref<UIHeroRowItems> _rowItem;                                                 ///< the card-row template
    eng::Ref<UIHeroBagItem2> _heroItem;                                                ///< the card template
    /// The line object given to each index and its kind, so a recycle finds its pool.
    std::map<const eng::RectTransform*, EHeroAltarRowType> _liveKinds;
    int32_t linesMade_ = 0;  ///< line objects copied so far
};

}  // namespace wendle
