// The ordinary rank-up dialog.
#include "heroes/ui/rankup/UIHeroRankUp.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr eng::Color kEnough{1, 1, 1, 1};
constexpr eng::Color kShort{1, 0, 0, 1};
constexpr const char* kCurStars = "goCurStars";  ///< the current star's row

/// One cost's texts and whether the player holds it; a missing cost counts as nothing to pay.
bool ShowCost(const std::shared_ptr<JCItemData>& cost, eng::Text* amount, eng::Text* owned) {
    BagMgr& bag = *BagMgr::Instance();
    const bool enough = !cost || bag.CheckResEnough(cost.get());
    const int64_t number = cost ? cost->number : 0;
    const EType kind = cost ? cost->BigType() : EType::TYPE_R1;
    const int32_t id = cost ? cost->id : 0;
    widget_show::SetText(amount, text::Format("{0:N0}", number));
    widget_show::SetText(owned,
                         Localization::GetText("newvip_desc22", text::Format("{0:N0}", bag.GetResNum(kind, id))));
    if (amount) {
        amount->SetColor(enough ? kEnough : kShort);
    }
    return enough;
}

}  // namespace

// The raise's widgets, each named once: the shared ones, the current star's row with its template, and the coin and
// honour costs with the player's amounts.
const BindTable<UIHeroRankUp>& UIHeroRankUp::Bindings() {
    static const BindTable<UIHeroRankUp> table = [] {
        using U = UIHeroRankUp;
        BindTable<U> t;
        for (BoundWidget<UIHeroRankUpBase>& row : SharedBindings()) {
            t.emplace_back(std::move(row));
        }
        Append(t, {
                      Bind::Image(std::string(kCurStars) + "/goCurStar", &U::_goCurStar),
                      Bind::Text("txtCoin", &U::_txtCostCoin),
                      Bind::Text("txtHasCoin", &U::_txtHasCoin),
                      Bind::Text("txtHonor", &U::_txtCostHonor),
                      Bind::Text("txtHasHonor", &U::_txtHasHonor),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the shared ones', then the current star's row after them.
const LayoutHintTable& UIHeroRankUp::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out = SharedLayoutHints();
        out.push_back(eng::WidgetRow{kCurStars, eng::WidgetKind::Go, {}});
        return out;
    }();
    return hints;
}

void UIHeroRankUp::RegisterClass() {
    RegisterBoundWithHints<UIHeroRankUp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroRankUp::ShowContent() {
    if (!TakeHeroes()) {
        return;
    }
    ShowPicture();
    // A star past the highest a hero reaches comes from a bad record: a picture per unit would be unbounded.
    SetStars(_goCurStar.get(), _curStars, std::min(_curHeroData->Star(), _curHeroData->StarMaxBreak()));
    SetStars(_goNextStar.get(), _nextStars, std::min(_nextHeroData->Star(), _nextHeroData->StarMaxBreak()));
    ShowRows(text::Format("{0}/{1}", _curHeroData->Level(), _curHeroData->MaxLevel()),
             text::Format("{0}/{1}", _nextHeroData->Level(), _nextHeroData->MaxLevel()));
    const JCHeroStarCosts& star = _curHeroData->StarAttr();
    _isCoinEnough = ShowCost(star.CoinCost(), _txtCostCoin.get(), _txtHasCoin.get());
    _isHonorEnough = ShowCost(star.HonorCost(), _txtCostHonor.get(), _txtHasHonor.get());
}

void UIHeroRankUp::OnClickRankUp() {
    if (!_curHeroData) {
        return;
    }
    if (!_isHonorEnough) {
        UIPopupTips::Show(Localization::GetText("upgrade_star_err"), 2);
        return;
    }
    if (!_curHeroData->CheckLastStar()) {
        UIPopupTips::Show(Localization::GetText("hero_training_42"), 0);
        return;
    }
    if (_isCoinEnough) {
        SendMsg(true);
        return;
    }
    const std::shared_ptr<JCItemData> coin = _curHeroData->StarAttr().CoinCost();
    // The buy pop-up answers later, perhaps after this dialog is gone.
    BagMgr::Instance()->CheckResEnough(EType::TYPE_R1, coin ? coin->number : 0,
                                       [self = eng::Ref<UIHeroRankUp>(this)](bool confirm) {
                                           if (self) {
                                               self->SendMsg(confirm);
                                           }
                                       });
}

}  // namespace wendle
