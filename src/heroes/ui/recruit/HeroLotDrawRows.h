// The widget rows the hero draw screens share: the free draw block and the single, discounted and three-draw blocks,
// written once for the standard page, the draw dialog and the featured pages.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/ui/recruit/HeroLotSaleBlock.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle::hero_lot {

inline constexpr const char* kFreeBlock = "goFree";      ///< the free draw block
inline constexpr const char* kThreeBlock = "goThree";    ///< the three-draw block
inline constexpr const char* kNextSale = "txtNextSale";  ///< the discount's countdown

/// The last of the price blocks' rows: the three draws' line for today.
inline std::string LastPriceRow() { return std::string(kThreeBlock) + "/txtThreeConfine"; }

/// A row filling `field` of the owner's discount block `sale`.
template <class Owner, class T>
BoundWidget<Owner> SaleRow(eng::WidgetRow row, HeroLotSaleBlock Owner::*sale, T* HeroLotSaleBlock::*field) {
    std::string name = bind_detail::LastName(row.name);
    return {std::move(row), [name = std::move(name), sale, field](Owner& owner, UILink& link) {
                if constexpr (std::is_same_v<T, eng::SceneObject>) {
                    (owner.*sale).*field = link.Get(name);
                } else {
                    (owner.*sale).*field = link.Get<T>(name);
                }
            }};
}

/// The free draw block's rows: its button (filling the page's `HeroLotFreeDraw::btnFree`, pressed to
/// `OnClickFree`), the free draws left (`txtFreeConfine`) and the refill countdown (`txtNextFree`).
template <class Owner>
std::vector<BoundWidget<Owner>> FreeRows() {
    const std::string free = kFreeBlock;
    return {
        Bind::Button<Owner, eng::Button*>(free + "/btnFree", &Owner::btnFree, &Owner::OnClickFree),
        Bind::Text<Owner, eng::Text*>(free + "/txtFreeConfine", &Owner::txtFreeConfine),
        Bind::Text<Owner, eng::Text*>(free + "/txtNextFree", &Owner::txtNextFree),
    };
}

/// The single, discounted and three-draw blocks' rows: each block's button (`OnClickSingle`, `onSale`,
/// `OnClickThree`), its price and today's line (`txtSinglePrice`, `txtSingleConfine`, `txtSalePriceORI`,
/// `txtSalePrice`, `txtThreePrice`, `txtThreeConfine`); the single and discounted blocks, the discount's allowance
/// line and its countdown fill the discount block `sale`.
template <class Owner>
std::vector<BoundWidget<Owner>> PriceRows(HeroLotSaleBlock Owner::*sale, Bind::Click<Owner> onSale) {
    using K = eng::WidgetKind;
    using S = HeroLotSaleBlock;
    const std::string single = "goSingle";
    const std::string discount = "goSale";
    const std::string three = kThreeBlock;
    return {
        SaleRow(eng::WidgetRow{single, K::Go, {}}, sale, &S::goSingle),
        Bind::OnClick(single + "/btnSingle", &Owner::OnClickSingle),
        Bind::Text(single + "/txtSinglePrice", &Owner::txtSinglePrice),
        Bind::Text(single + "/txtSingleConfine", &Owner::txtSingleConfine),
        SaleRow(eng::WidgetRow{discount, K::Go, {}}, sale, &S::goSale),
        Bind::OnClick(discount + "/btnSale", onSale),
        Bind::Text(discount + "/txtSalePriceORI", &Owner::txtSalePriceORI),
        Bind::Text(discount + "/txtSalePrice", &Owner::txtSalePrice),
        SaleRow(eng::WidgetRow{discount + "/txtSaleConfine", K::Txt, {}}, sale, &S::txtSaleConfine),
        SaleRow(eng::WidgetRow{kNextSale, K::Txt, {}}, sale, &S::txtNextSale),
        Bind::OnClick(three + "/btnThree", &Owner::OnClickThree),
        Bind::Text(three + "/txtThreePrice", &Owner::txtThreePrice),
        Bind::Text(LastPriceRow(), &Owner::txtThreeConfine),
    };
}

/// The standard draw's rows (the standard page's and the draw dialog's): the free block, the price blocks and the
/// pool information's button (`OnClickInfo`).
template <class Owner>
std::vector<BoundWidget<Owner>> DrawRows(HeroLotSaleBlock Owner::*sale, Bind::Click<Owner> onSale) {
    std::vector<BoundWidget<Owner>> rows = FreeRows<Owner>();
    Append(rows, PriceRows(sale, onSale));
    rows.push_back(Bind::OnClick("btnInfo", &Owner::OnClickInfo));
    return rows;
}

/// The layout hints of `PriceRows`: the three-draw block, which only the layout has, after the discount's countdown.
inline LayoutHintTable PriceHints() {
    return {HintFor(kNextSale), eng::WidgetRow{kThreeBlock, eng::WidgetKind::Go, {}}};
}

/// The layout hints of `DrawRows` standing after the host's bound row `before` ("" when they come first): the free
/// block, which only the layout has, then `PriceHints`.
inline LayoutHintTable DrawHints(const std::string& before) {
    LayoutHintTable hints;
    if (!before.empty()) {
        hints.push_back(HintFor(before));
    }
    hints.push_back(eng::WidgetRow{kFreeBlock, eng::WidgetKind::Go, {}});
    Append(hints, PriceHints());
    return hints;
}

}  // namespace wendle::hero_lot
