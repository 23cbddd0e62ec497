// The ordinary rank-up dialog.
#include "heroes/ui/rankup/UIHeroRankUp.h"

#include <memory>
#include <string>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr eng::Color kEnough{1, 1, 1, 1};
constexpr eng::Color kShort{1, 0, 0, 1};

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

void UIHeroRankUp::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = SharedWidgets();
    for (eng::WidgetRow w : std::vector<eng::WidgetRow>{{"goCurStars", K::Go, {}},
                                                        {"goCurStars/goCurStar", K::Img, {}},
                                                        {"txtCoin", K::Txt, {}},
                                                        {"txtHasCoin", K::Txt, {}},
                                                        {"txtHonor", K::Txt, {}},
                                                        {"txtHasHonor", K::Txt, {}}}) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UIHeroRankUp, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroRankUp::Awake() {
    UIHeroRankUpBase::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _txtCostCoin = link->Get<eng::Text>("txtCoin");
        _txtHasCoin = link->Get<eng::Text>("txtHasCoin");
        _txtCostHonor = link->Get<eng::Text>("txtHonor");
        _txtHasHonor = link->Get<eng::Text>("txtHasHonor");
    }
}

void UIHeroRankUp::ShowContent() {
    if (!TakeHeroes()) {
        return;
    }
    ShowPicture();
    SetStars(_goCurStar.get(), _curStars, _curHeroData->Star());
    SetStars(_goNextStar.get(), _nextStars, _nextHeroData->Star());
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
