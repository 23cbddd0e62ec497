// The recruitment pool information: a pool's heroes by quality, five to a row, then its items, eight to a row,
// each group under a coloured header, and the pool's rules text.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/catalogue/CatalogueRowPool.h"
#include "heroes/ui/catalogue/HeroLotRowData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
}

namespace wendle {

class ScrollViewEx;
class UIHeroLotHeroItem;
class UIHeroLotHeroRowItems;
class UIHeroLotInfoClassItem;
class UIHeroLotPropItem;
class UIHeroLotPropRowItems;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroLotInfo") with the pool in `UIContex.funcID`: 4 the honor pool, 3 the new
/// normal pool, anything else an empty list. Closing keeps it cached; each showing rebuilds the rows.
class UIHeroLotInfo final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotInfo";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its list's widgets with the dialog registry (once).
    static void RegisterClass();

    /// Builds the rows, then sets the list's row count at once.
    void ShowContent();
    /// The rows from the lottery manager's drop lists of the pool shown.
    void InitBagData();

    /// The pool shown, a `LotteryMgr::ELotteryClicking` value: 3 the new normal pool, 4 the honor pool.
    [[nodiscard]] int32_t LotType() const { return lotType_; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroLotRowData>>& RowDatas() const { return rowDatas_; }
    /// The idle row objects pooled for `type`.
    [[nodiscard]] size_t PoolSize(EHeroLotRowType type) const;

    // ---- bound widget ----
    ScrollViewEx* svfScrollView = nullptr;

protected:
    void Awake() override;

private:
    /// The pool information's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotInfo>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void FillItem(int32_t index, eng::RectTransform* item);
    [[nodiscard]] const HeroLotRowData* RowAt(int32_t index) const;
    [[nodiscard]] eng::Component* TemplateOf(int32_t kind) const;
    void OnClickClose();
    void OnClickReturn();
    void OnClickGL();  ///< `_OnClickGL`

    int32_t lotType_ = 3;                                    ///< `lotType`, the new normal pool when the dialog is made
    std::vector<std::shared_ptr<HeroLotRowData>> rowDatas_;  ///< `rowDatas`
    CatalogueRowPool listPool_;                              ///< `listPool`
    eng::Ref<UIHeroLotInfoClassItem> classifyItem_;          ///< `classifyItem`
    eng::Ref<UIHeroLotHeroRowItems> rowItem_;                ///< `rowItem`
    eng::Ref<UIHeroLotHeroItem> heroItem_;                   ///< `heroItem`
    eng::Ref<UIHeroLotPropRowItems> pRowItem_;               ///< `pRowItem`
    eng::Ref<UIHeroLotPropItem> propItem_;                   ///< `propItem`
};

}  // namespace wendle
