// The hero-arena season pass.
#include "player/ui/pass/UIHeroBattlePass.h"

#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroBattleMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Shows the pass of the running hero-arena season by tying the shared pass dialog to whichever
// pass group the season data names. Enabling the dialog stores that group in `GROUP`, and
// `SetInfo` hands it to `LoadGroup`, both then and on each `UpdateUIPass` event. `GROUP` therefore
// has to be set before the base's enable step runs. A claim asked for by a level row arrives as an
// event and goes to the base's claim method. The base keeps a reference to `kHost`, so this data
// must outlive every dialog built on it.
const PassDialogBase::Host UIHeroBattlePass::kHost{kResKey,
                                                   "goPassCommonInfoItem",
                                                   "goPassCommonInfoItemLast",
                                                   "PassCommonInfoItem",
                                                   {{"txtTitle", "newheroarea_tips8"},
                                                    {"txtBattle", "oldbie_pass_2"},
                                                    {"txtDeslv", "forge_pass_desc1"},
                                                    {"txtFree", "str_buy_free"},
                                                    {"txtAdvanced", "upgrade_star"},
                                                    {"txtLavish", "sspvp_desc_5"},
                                                    {"txtBuy1", "sspvp_desc_6"},
                                                    {"txtBuy2", "sspvp_desc_7"},
                                                    {"txtGetAward", "great_value_gift_8"}},
                                                   "sspvp_desc_8",
                                                   "forge_pass_desc5",
                                                   "btnTip",
                                                   "pve_info",
                                                   "newheroarea_tips10",
                                                   BuyLook::GreyMask,
                                                   false,
                                                   false};

// The dialog's widgets beyond every pass dialog's: the level rows and the two tracks' masks.
const BindTable<UIHeroBattlePass>& UIHeroBattlePass::Bindings() {
    // Built on the first call and kept for the rest of the run, so callers can hold the returned
    // reference. Building it inside the function also means `kHost` is not read before that first
    // call.
    static const BindTable<UIHeroBattlePass> table = [] {
        using K = eng::WidgetKind;
        // These four rows name no member of their own. `PassBindings` compares each name with the
        // host data and replaces a match with a binding to the base's member, so a name changed
        // here must still match there.
        return PassBindings(kHost, BindTable<UIHeroBattlePass>{
                                       CommonRowHead(kHost.rowTemplate),
                                       CommonRowHead(kHost.lastRow),
                                       eng::WidgetRow{"goMask1", K::Go, {}},
                                       eng::WidgetRow{"goMask2", K::Go, {}},
                                   });
    }();
    return table;
}

// How the widgets are laid out: the level rows' own widgets (the template saved hidden) and the points line after the
// masks.
const LayoutHintTable& UIHeroBattlePass::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t = CommonRowHints(kHost.rowTemplate, true);
        Append(t, CommonRowHints(kHost.lastRow, false));
        Append(t, {HintFor("goMask2"), {"txtScoreDes", eng::WidgetKind::Txt, {}}});
        return PassHints(std::move(t));
    }();
    return hints;
}

void UIHeroBattlePass::RegisterClass() {
    RegisterBoundWithHints<UIHeroBattlePass, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroBattlePass::OnUIEnable() {
    const JCAreaSeasonData* season = HeroBattleMgr::Instance()->GetJCAreaSeasonData(false);
    if (!season) {
        // Between seasons there is no pass to show: the dialog shows an empty model.
        eng::Logger::Write(eng::LogType::Warning, "UIHeroBattlePass: no current hero-arena season");
    }
    // Read once per showing: a season that changes while the dialog is open is picked up only at
    // the next enable. It precedes the base call so that a `SetInfo` run from there on does not
    // load the group of an earlier showing.
    GROUP = season ? season->battlePassId : 0;
    PassDialogBase::OnUIEnable();
}

void UIHeroBattlePass::Subscribe() {
    RegEventHandler<CEvent::UpdateUIPass>([this](const EventSender&, const CEvent::UpdateUIPass&) {
        // The dot refresh goes out with each pass update received, ahead of this dialog's own
        // redraw.
        FireEvent(CEvent::RefreshReturningDot());
        SetInfo();
    });
    RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            // The row supplies just the two levels; the pass's number in claims comes from the
            // base, through `PassType`.
            OnClickGetPassAward(e.passLevevl, e.rewardLevel);
        });
}

// Uses the stored `GROUP` and does not look up the season again, so repeated updates redraw the
// same pass.
void UIHeroBattlePass::SetInfo() { LoadGroup(GROUP); }

void UIHeroBattlePass::SetScoreLines() {
    const JCAreaSeasonData* season = HeroBattleMgr::Instance()->GetJCAreaSeasonData(false);
    // Between seasons there are no points to quote, so the line keeps the text it already has.
    if (!season) {
        return;
    }
    // Guards against a short `addPassPoint`: a missing entry counts as 0. With a list of just
    // {30}, the text receives 30 and 0.
    const auto point = [season](size_t i) { return i < season->addPassPoint.size() ? season->addPassPoint[i] : 0; };
    widget_show::SetText(_txtScore1.get(), Localization::GetText("newheroarea_tips9", point(0), point(1)));
}

}  // namespace wendle
