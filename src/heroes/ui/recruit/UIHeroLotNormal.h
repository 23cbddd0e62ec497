// The new standard pool's recruitment page: the free and sale draws, the single and five-draws paid with the draw
// item or with currency, today's count, the guarantee counter and the exchange reward for accumulated draws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class GameTimer;
class UILink;
class UIPropItem;
struct ItemIconData;
struct JCItemData;
struct JCShopData;
struct MsgRspShopPurchase_Data;
template <class Owner>
struct BoundWidget;

/// Attached by its class name ("UIHeroLotNormal") into the recruitment dialog's page container; kept and shown
/// again by the dialog. Every showing and every successful draw re-read the blocks, the prices and the counters.
class UIHeroLotNormal final : public UIAttach {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotNormal";  ///< layout
    static constexpr int32_t kAwardShopGroup = 201;                    ///< the store group of the exchange reward
    static constexpr int32_t kInfoFuncID = 3;                          ///< the pool information's function id

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void RefreshContent();   ///< `_RefreshContent`
    void RefreshFreeSale();  ///< `_RefreshFreeSale`: which of the free and sale blocks shows
    void RefreshFreeTime();  ///< `_RefreshFreeTime`: one tick of the free countdown
    void RefreshSingle();    ///< `_RefreshSingle`
    void RefreshFive();      ///< `_RefreshFive`
    void RefreshOther();     ///< `_RefreshOther`: today's count, the guarantee, the exchange reward
    void OnClickFree();      ///< `_OnClickFree`
    void OnClickSale();      ///< `_OnClickSale`
    void OnClickSingle();    ///< `_OnClickSingle`
    void OnClickFive();      ///< `_OnClickFive`
    void OnClickInfo();      ///< `_OnClickInfo`
    void OnClickAwdProp(const std::shared_ptr<ItemIconData>& data);  ///< `_OnClickAwdProp`
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] int32_t freeCD() const { return _freeCD; }
    [[nodiscard]] int32_t freeCountMax() const { return _freeCountMax; }
    [[nodiscard]] int32_t saleCountMax() const { return _saleCountMax; }
    [[nodiscard]] int64_t lastFreeTime() const { return _lastFreeTime; }
    [[nodiscard]] const std::shared_ptr<JCShopData>& awdShopData() const { return _awdShopData; }
    [[nodiscard]] bool FreeTimerRunning() const { return static_cast<bool>(_freeTimer); }

    // ---- bound widgets ----
    eng::SceneObject* goFree = nullptr;
    eng::Button* btnFree = nullptr;
    eng::Text* txtFreeConfine = nullptr;
    eng::Text* txtNextFree = nullptr;
    eng::Text* txtSinglePrice = nullptr;
    eng::Text* txtSingleConfine = nullptr;
    eng::Image* imgGemSingle = nullptr;
    eng::SceneObject* goSale = nullptr;
    eng::Text* txtSalePriceORI = nullptr;
    eng::Text* txtSalePrice = nullptr;
    eng::Text* txtSaleConfine = nullptr;
    eng::Text* txtNextSale = nullptr;
    eng::Text* txtFivePrice = nullptr;
    eng::Text* txtFiveConfine = nullptr;
    eng::Image* imgGemFive = nullptr;
    eng::Text* txtLotTimes = nullptr;
    eng::Text* txtRTMust = nullptr;
    eng::Slider* sliderAwd = nullptr;
    eng::Text* txtLotCnt = nullptr;
    UIPropItem* uiPropItem = nullptr;

protected:
    void Awake() override;
    /// Refreshes, then hears of purchases.
    void OnEnable() override;
    /// Stops hearing of purchases; the free countdown keeps running.
    void OnDisable() override;
    /// Stops the free countdown: no tick outlives the labels.
    void Dispose(bool disposing) override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotNormal>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The single or five-draw price: the draw item's amount when it is owned, else the currency row's price.
    void RefreshPrice(int32_t itemRow, int32_t currencyRow, eng::Text* price, eng::Image* gem);
    /// The single or five-draw click: the draw item first (not reported), then currency (reported), else the
    /// recommended purchase for the currency row's cost, whose success repeats `again`.
    void DrawWithItemOrCurrency(int32_t itemRow, int32_t currencyRow, void (UIHeroLotNormal::*again)());
    /// The recommended purchase for `cost`; an affordable answer runs `again` while the page lives.
    void ShowPayRec(const JCItemData& cost, void (UIHeroLotNormal::*again)());
    /// `_OnBuyAwdProp`: a purchase of the kept reward row shows its rewards and refreshes the counters.
    void OnBuyAwdProp(const std::shared_ptr<MsgRspShopPurchase_Data>& data, int32_t buyShopID);
    /// Sends draw `id` with a reply that reaches this page only while it lives; `report` tells the host.
    void Draw(int32_t id, bool report);
    /// The exchange reward's row, looked up once it exists.
    const JCShopData* AwardRow();
    void StopFreeTimer();

    int32_t _freeCD = 0;            ///< seconds of refill after the last free draw
    int32_t _freeCountMax = 0;      ///< free draws allowed
    int32_t _saleCountMax = 0;      ///< sale draws allowed
    int64_t _lastFreeTime = 0;      ///< the last free draw (Unix seconds)
    bool _awardRowMissing = false;  ///< the missing reward row has been logged
    std::shared_ptr<JCShopData> _awdShopData;
    eng::Ref<GameTimer> _freeTimer;
};

}  // namespace wendle
