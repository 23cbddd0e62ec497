// The standard recruitment page: the free draw and its refill, the single, discounted and three-draws, the daily
// lines, the altar tutorial's hooks and the draw reply.
#include "heroes/ui/recruit/UIHeroLotBase.h"

#include <string>

#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/recruit/HeroLotDrawRows.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetText;
using Type = LotteryMgr::ELotteryType;

// Runs the standard recruitment page, leaving widget tables, price texts and reply handling to the
// hero_lot helpers. Each enabling calls RefreshContent, which reads the free draw, the discount
// and the prices again. A click checks the lottery row, the bag space and, for a paid draw, the
// credit before Draw sends the row's id; OnLotteryCallback takes the reply and hands
// RefreshContent on as the refresh to run. The free countdown and the one in _sale are both
// stopped on disabling and on disposal.
constexpr int32_t kFree = static_cast<int32_t>(Type::FREE);
constexpr int32_t kSingle = static_cast<int32_t>(Type::SINGLE);
constexpr int32_t kThree = static_cast<int32_t>(Type::THREE);
constexpr const char* kPage = "UIHeroLotBase";

}  // namespace

// The page's widgets, each named once (in the draw rows it shares with the draw dialog): the free, single,
// discounted and three-draw blocks and the pool information's button.
const BindTable<UIHeroLotBase>& UIHeroLotBase::Bindings() {
    // Built on the first call and then shared by all instances, which works because the rows are
    // given member pointers, not the widgets of one page.
    static const BindTable<UIHeroLotBase> table =
        hero_lot::DrawRows<UIHeroLotBase>(&UIHeroLotBase::_sale, &UIHeroLotBase::OnClickScale);
    return table;
}

// How the widgets are laid out: the free and three-draw blocks around their rows.
const LayoutHintTable& UIHeroLotBase::LayoutHints() {
    static const LayoutHintTable hints = hero_lot::DrawHints("");
    return hints;
}

void UIHeroLotBase::RegisterClass() {
    RegisterBoundWithHints<UIHeroLotBase, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroLotBase::OnEnable() {
    UIAttach::OnEnable();
    RefreshContent();
}

void UIHeroLotBase::OnDisable() {
    UIAttach::OnDisable();
    StopFreeTimer();
    _sale.StopTimer();
}

void UIHeroLotBase::Dispose(bool disposing) {
    // Both countdowns stop before the base class tears the page down, so that a tick does not work
    // on a half-disposed page.
    StopFreeTimer();
    _sale.StopTimer();
    UIAttach::Dispose(disposing);
}

void UIHeroLotBase::RefreshContent() {
    RefreshFree();
    RefreshSingleScale();
    RefreshPrice();
}

void UIHeroLotBase::OnNoFreeLeft() {
    // Without this test, running out of free draws would send a tutorial interrupt to players who
    // are not in the altar tutorial.
    if (GuideMgr::Instance()->IsGuideHeroAltar()) {
        FireEvent(CEvent::GuideInterrupt{});
    }
}

void UIHeroLotBase::RefreshSingleScale() { _sale.Refresh(kSingle); }

void UIHeroLotBase::RefreshSingleTime() { _sale.Tick(); }

void UIHeroLotBase::RefreshPrice() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // The four texts are matched by position: original price, sale price, single price, three-draw
    // price.
    hero_lot::ShowPrices(lottery.GetConfigFromType(kSingle), lottery.GetConfigFromType(kThree),
                         {txtSalePriceORI, txtSalePrice, txtSinglePrice, txtThreePrice});
    SetText(txtSingleConfine, hero_lot::DailyLine(kSingle));
    SetText(txtThreeConfine, hero_lot::DailyLine(kThree));
}

void UIHeroLotBase::OnClickFree() {
    GuideMgr* guide = GuideMgr::Instance();
    // The tutorial moves on with the click itself, ahead of the checks below, so its step does not
    // depend on a draw being sent.
    if (guide->IsGuideHeroAltar() && guide->GuideHeroAltarIndex() == kGuideFreeStep) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
    if (!hero_lot::Row(kFree, kPage) || !HeroMgr::Instance()->CheckBagSize(1)) {
        return;
    }
    Draw(kFree);
}

void UIHeroLotBase::OnClickSingle() {
    const JCLotteryData* row = hero_lot::Row(kSingle, kPage);
    // The row is tested first because its cost is read in the last condition.
    if (!row || !HeroMgr::Instance()->CheckBagSize(1) || !Global::EnoughCredit(&row->cost)) {
        return;
    }
    Draw(kSingle);
}

void UIHeroLotBase::OnClickScale() {
    const JCLotteryData* row = hero_lot::Row(kSingle, kPage);
    if (!row || !HeroMgr::Instance()->CheckBagSize(1)) {
        return;
    }
    // Only the cost checked differs from the plain single draw: the id sent below is the same
    // kSingle.
    const JCItemData cost = hero_lot::DiscountCost(*row);
    if (!Global::EnoughCredit(&cost)) {
        return;
    }
    Draw(kSingle);
}

void UIHeroLotBase::OnClickThree() {
    const JCLotteryData* row = hero_lot::Row(kThree, kPage);
    // Three draws ask for room for three heroes.
    if (!row || !HeroMgr::Instance()->CheckBagSize(3) || !Global::EnoughCredit(&row->cost)) {
        return;
    }
    Draw(kThree);
}

void UIHeroLotBase::OnClickInfo() { hero_lot::OpenRules("hero_draw_tips2"); }

void UIHeroLotBase::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // The 0 stands where the featured pages pass their hero's fragment item id.
    hero_lot::HandleDrawReply(
        msg, [this] { RefreshContent(); }, 0, this);
}

void UIHeroLotBase::Draw(int32_t id) { hero_lot::DrawFor(this, id, true); }

}  // namespace wendle
