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
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Type = LotteryMgr::ELotteryType;

constexpr int32_t kFree = static_cast<int32_t>(Type::FREE);
constexpr int32_t kSingle = static_cast<int32_t>(Type::SINGLE);
constexpr int32_t kThree = static_cast<int32_t>(Type::THREE);
constexpr const char* kPage = "UIHeroLotBase";

}  // namespace

// The page's widgets, each named once (in the draw rows it shares with the draw dialog): the free, single,
// discounted and three-draw blocks and the pool information's button.
const BindTable<UIHeroLotBase>& UIHeroLotBase::Bindings() {
    static const BindTable<UIHeroLotBase> table =
        hero_lot::DrawRows<UIHeroLotBase>(&UIHeroLotBase::_sale, &UIHeroLotBase::OnClickScale);
    return table;
}

void UIHeroLotBase::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroLotBase, UIAttach>(kResKey, true, Bindings());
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
    StopFreeTimer();
    _sale.StopTimer();
    UIAttach::Dispose(disposing);
}

void UIHeroLotBase::RefreshContent() {
    RefreshFree();
    RefreshSingleScale();
    RefreshPrice();
}

void UIHeroLotBase::RefreshFree() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    const JCLotteryData* row = lottery.GetConfigFromType(kFree);
    const std::shared_ptr<CJsonVar> used = lottery.GetFreeConfig(kFree);
    _freeCD = row ? row->LimitCD() : 0;
    _freeCountMax = row ? row->LimitCount() : 0;
    StopFreeTimer();
    if (used && used->value != 0) {
        _freeCount = _freeCountMax - used->value;
        _lastFreeTime = used->last_time;
        const int64_t remaining = _freeCD + _lastFreeTime - Utility::GetServerTime();
        if (remaining < 1) {
            SetShown(txtNextFree, false);
        } else {
            SetShown(txtNextFree, true);
            RefreshFreeTime();
            _freeTimer = GameTimer::StartTimer(0, 0.5f, false, true, "RefreshFreeTime",
                                               [this](GameTimer&) { RefreshFreeTime(); });
        }
    } else {
        _freeCount = _freeCountMax;
        SetShown(txtNextFree, false);
    }
    if (btnFree) {
        btnFree->SetInteractable(_freeCount != 0);
    }
    if (_freeCount == 0 && GuideMgr::Instance()->IsGuideHeroAltar()) {
        FireEvent(CEvent::GuideInterrupt{});
    }
    SetText(txtFreeConfine, Localization::GetText("free_lottery_tip", _freeCount));
}

void UIHeroLotBase::RefreshFreeTime() {
    const int64_t remaining = _freeCD + _lastFreeTime - Utility::GetServerTime();
    if (remaining < 1) {
        StopFreeTimer();
        RefreshFree();
        return;
    }
    SetText(txtNextFree, Utility::ToDHM(static_cast<int32_t>(remaining)));
}

void UIHeroLotBase::RefreshSingleScale() { _sale.Refresh(kSingle); }

void UIHeroLotBase::RefreshSingleTime() { _sale.Tick(); }

void UIHeroLotBase::RefreshPrice() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    if (const JCLotteryData* single = lottery.GetConfigFromType(kSingle)) {
        SetText(txtSalePriceORI, std::to_string(single->Price()));
        SetText(txtSalePrice, std::to_string(single->DiscountPrice()));
        SetText(txtSinglePrice, std::to_string(single->Price()));
    }
    if (const JCLotteryData* three = lottery.GetConfigFromType(kThree)) {
        SetText(txtThreePrice, std::to_string(three->Price()));
    }
    SetText(txtSingleConfine, hero_lot::DailyLine(kSingle));
    SetText(txtThreeConfine, hero_lot::DailyLine(kThree));
}

void UIHeroLotBase::OnClickFree() {
    GuideMgr* guide = GuideMgr::Instance();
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
    const JCItemData cost = hero_lot::DiscountCost(*row);
    if (!Global::EnoughCredit(&cost)) {
        return;
    }
    Draw(kSingle);
}

void UIHeroLotBase::OnClickThree() {
    const JCLotteryData* row = hero_lot::Row(kThree, kPage);
    if (!row || !HeroMgr::Instance()->CheckBagSize(3) || !Global::EnoughCredit(&row->cost)) {
        return;
    }
    Draw(kThree);
}

void UIHeroLotBase::OnClickInfo() { hero_lot::OpenRules("hero_draw_tips2"); }

void UIHeroLotBase::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    hero_lot::HandleDrawReply(
        msg, [this] { RefreshContent(); }, 0, this);
}

void UIHeroLotBase::StopFreeTimer() {
    if (GameTimer* t = _freeTimer.get()) {
        t->Stop();
    }
    _freeTimer = nullptr;
}

void UIHeroLotBase::Draw(int32_t id) {
    hero_lot::RequestDraw(id, [page = eng::Ref<UIHeroLotBase>(this)](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIHeroLotBase* p = page.get(); p && !p->disposed()) {
            p->OnLotteryCallback(msg);
        }
    });
}

}  // namespace wendle
