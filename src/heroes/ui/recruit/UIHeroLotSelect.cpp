// The selected-hero recruitment page's hero, rows, formats, choice button, subscription and registration.
#include "heroes/ui/recruit/UIHeroLotSelect.h"

#include <vector>

#include "activities/LotteryMgr.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCActivity.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kChoiceDialog = "UIHeroChoiceDialog";
constexpr int32_t kRecruitChoice = 0;  // the choice dialog's mode: the heroes of the choice pool

/// The draw count of each draw.
constexpr int32_t DrawCount(UIHeroLotFeatured::EDraw draw) {
    switch (draw) {
        case UIHeroLotFeatured::kSingle:
            return 1;
        case UIHeroLotFeatured::kThree:
            return 3;
        case UIHeroLotFeatured::kThirty:
            return 30;
    }
    return 0;
}

}  // namespace

// The choice page's widgets, each named once: the featured pages' shared ones and the hero choice's button.
const BindTable<UIHeroLotSelect>& UIHeroLotSelect::Bindings() {
    static const BindTable<UIHeroLotSelect> table = [] {
        using U = UIHeroLotSelect;
        BindTable<U> t;
        for (BoundWidget<UIHeroLotFeatured>& row : SharedBindings()) {
            t.emplace_back(std::move(row));
        }
        t.push_back(Bind::Button("btnChoiceOpen", &U::btnChoiceOpen_, &U::OnClickChoiceOpen));
        return t;
    }();
    return table;
}

const LayoutHintTable& UIHeroLotSelect::LayoutHints() {
    static const LayoutHintTable hints = SharedLayoutHints();
    return hints;
}

void UIHeroLotSelect::RegisterClass() {
    RegisterBoundWithHints<UIHeroLotSelect, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

int32_t UIHeroLotSelect::RowId(EDraw draw) {
    const JCLotteryData* row = LotteryMgr::Instance()->GetChoiceConfigFromID(DrawCount(draw));
    return row ? row->id : 0;
}

int32_t UIHeroLotSelect::FeaturedHero(const JCActivityData& config) {
    (void)config;
    return LotteryMgr::Instance()->GetChoiceHeroID();
}

std::string_view UIHeroLotSelect::DailyFormat(EDraw draw) const {
    // The three-draw line keeps the blank its design gives it.
    return draw == kThree ? "{0}/ 999" : UIHeroLotFeatured::DailyFormat(draw);
}

void UIHeroLotSelect::Awake() {
    UIHeroLotFeatured::Awake();
    widget_show::SetShown(btnChoiceOpen_.get(), true);
}

void UIHeroLotSelect::OnEnable() {
    RegEventHandler<CEvent::UpdateHeroPreview>(
        [this](const EventSender&, const CEvent::UpdateHeroPreview&) { RefreshContent(); });
    UIHeroLotFeatured::OnEnable();
}

void UIHeroLotSelect::OnDisable() {
    CEventManager::UnregEventHandler(this);
    UIHeroLotFeatured::OnDisable();
}

void UIHeroLotSelect::OnClickChoiceOpen() {
    DialogContext ctx;
    ctx.customContex = kRecruitChoice;
    DialogsPort::Current()->OpenUI(kChoiceDialog, &ctx, true);
}

}  // namespace wendle
