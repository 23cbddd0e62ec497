// The widget rows the hero packs store's dialog and its activity page share: the pack cards' parent (each card a
// row of its own), the hero's portrait and name, the choice, task and bundle buttons (the last two grey while
// inert), the countdown and the two prices with their currency icons.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHeroPacksStoreItem.h"

namespace wendle::hero_packs {

/// Appends the store's rows to the table of `U`, a screen with the store's members and handlers (it befriends
/// this function).
template <class U>
void AppendStoreRows(BindTable<U>& rows) {
    using K = eng::WidgetKind;
    const std::string layout = "goLayout";
    rows.push_back(Bind::Object(layout, &U::_goLayout));
    rows.push_back(Bind::Image("imgHeroPreview", &U::_imgHeroPreview));
    rows.push_back(Bind::Text("txtHeroName", &U::_txtHeroName));
    rows.push_back(Bind::OnClick("btnChange", &U::OnClickChange));
    rows.push_back(
        Bind::Widget(eng::WidgetRow{"btnTask", K::Btn, {}, {"GrayGraphics"}}, &U::_btnTask, &U::OnClickTask));
    rows.push_back(Bind::Text("txtTimer", &U::_txtTimer));
    rows.push_back(
        Bind::Widget(eng::WidgetRow{"btnSale", K::Btn, {}, {"GrayGraphics"}}, &U::_btnSale, &U::OnClickSale));
    rows.push_back(Bind::Text("txtSalePrice", &U::_txtSalePrice));
    rows.push_back(Bind::Image("imgSaleIcon", &U::_imgSaleIcon));
    rows.push_back(Bind::Text("txtOriPrice", &U::_txtOriPrice));
    rows.push_back(Bind::Image("imgOriIcon", &U::_imgOriIcon));
    for (int card = 0; card < 3; ++card) {
        for (eng::WidgetRow& row : UIHeroPacksStoreItem::Widgets(layout + "/pack" + std::to_string(card))) {
            rows.emplace_back(std::move(row));
        }
    }
}

}  // namespace wendle::hero_packs
