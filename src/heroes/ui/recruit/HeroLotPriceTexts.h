// The price texts the hero draw pages with the single, discounted and three-draws show.
#pragma once

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// A base of such a page, its texts bound by its price rows (`hero_lot::PriceRows`).
struct HeroLotPriceTexts {
    eng::Text* txtSinglePrice = nullptr;    ///< the full-price single draw's price
    eng::Text* txtSingleConfine = nullptr;  ///< its daily line
    eng::Text* txtSalePriceORI = nullptr;   ///< the discounted block's full price
    eng::Text* txtSalePrice = nullptr;      ///< its discount price
    eng::Text* txtThreePrice = nullptr;     ///< the three-draw's price
    eng::Text* txtThreeConfine = nullptr;   ///< its daily line
};

}  // namespace wendle
