// The level break-through dialog.
#include "heroes/ui/breakthrough/UIHeroBreakDialog.h"

#include <any>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows what a hero gains and pays at the next break level and sends the request for it. The
// context's payload becomes openParam, from which ShowContent takes the current and next hero data
// and fills the whole dialog. A click runs its own checks on the same state before it asks HeroMgr
// for the break. The success event then replays the light and calls ShowContent again, so one open
// dialog can pass through several levels and every refresh has to undo what an earlier state left
// shown or hidden.
constexpr int32_t kBreakGroup = 1;
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kShort{1, 0, 0, 1};  ///< FF0000
constexpr const char* kAttrNames[6] = {"UIHeroUpAttrItem",  "UIHeroUpAttrItem1", "UIHeroUpAttrItem2",
                                       "UIHeroUpAttrItem3", "UIHeroUpAttrItem4", "UIHeroUpAttrItem5"};

std::string Grouped(int64_t v) { return text::Format("{0:N0}", v); }

// Both colours are set explicitly, so an amount that was red turns white again once a refresh
// finds enough.
void SetAmount(eng::Text* t, int64_t v, bool enough) {
    SetText(t, Grouped(v));
    if (t) {
        t->SetColor(enough ? kWhite : kShort);
    }
}

/// The fragment item of the hero's next break level.
JCItemData FragmentCost(const HeroData& hero) {
    JCItemData patch;
    patch.type = static_cast<int32_t>(EType::TYPE_ITEM);
    patch.id = hero.LocalCfg() ? hero.LocalCfg()->patch : 0;
    patch.number = hero.BreakCostNumberPatch();
    return patch;
}

}  // namespace

// The break-through's widgets, each named once: the portrait, this and the next level with the arrow, the two costs
// with the player's amounts, the cost tip, the button's label, the light, the break button, the three ways out (each
// destroys the dialog) and the six attribute rows.
const BindTable<UIHeroBreakDialog>& UIHeroBreakDialog::Bindings() {
    // The table is built on the first call and kept for the life of the program, so one set of
    // bindings serves each instance of the dialog. The entries therefore hold member pointers, not
    // widget addresses.
    static const BindTable<UIHeroBreakDialog> table = [] {
        using U = UIHeroBreakDialog;
        using K = eng::WidgetKind;
        // The children of the two cost groups are bound by path, for example "goRes1/imgRes1", so
        // renaming a group node in the layout means changing only its string here.
        const std::string res1 = "goRes1";
        const std::string res2 = "goRes2";
        // The mask has a click handler but no field: its null member pointer is cast to give the
        // binding a type, and nothing is stored for it.
        BindTable<U> t{
            Bind::Image("imgIcon", &U::imgIcon),
            Bind::Text("txtLevelCur", &U::txtLevelCur),
            Bind::Text("txtLevelNext", &U::txtLevelNext),
            Bind::Image("imgArrow", &U::imgArrow),
            Bind::Object(res1, &U::goRes1),
            Bind::Image(res1 + "/imgRes1", &U::imgRes1),
            Bind::Text(res1 + "/txtRes1", &U::txtRes1),
            Bind::Text(res1 + "/txtHasRes1", &U::txtHasRes1),
            Bind::Object(res2, &U::goRes2),
            Bind::Part(res2 + "/imgRes2", &U::imgRes2),
            Bind::Text(res2 + "/txtRes2", &U::txtRes2),
            Bind::Text(res2 + "/txtHasRes2", &U::txtHasRes2),
            Bind::Text("txtCostTip", &U::txtCostTip),
            Bind::Text("txtBreak", &U::txtBreak),
            Bind::Object("effectLight", &U::effectLight),
            Bind::OnClick("btnBreak", &U::OnClickBreak),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnReturn", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
        // The rows are added in the order of kAttrNames, and the index into attrItems follows it:
        // "UIHeroUpAttrItem" is 0 and "UIHeroUpAttrItem3" is 3. ShowAttributes relies on that
        // order to match a row to its kind.
        for (size_t i = 0; i < std::size(kAttrNames); ++i) {
            const std::string name = kAttrNames[i];
            // The lambda copies i and name because the static table outlives both loop variables.
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIHeroUpAttrItem"},
                           [i, name](U& u, UILink& link) { u.attrItems[i] = link.Get<UIHeroUpAttrItem>(name); });
        }
        return t;
    }();
    return table;
}

void UIHeroBreakDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroBreakDialog, CGameUI>(kResKey, true, Bindings());
}

void UIHeroBreakDialog::Awake() {
    CGameUI::Awake();
    SetShown(effectLight.get(), true);
}

// Old handlers are removed before the new one is added, so enabling twice without a disable
// between does not make one success refresh the dialog twice.
void UIHeroBreakDialog::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroBreakSuccess>(
        [this](const EventSender&, const CEvent::HeroBreakSuccess&) { OnHeroBreakSuccess(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing. The entry held before then stays in use.
        if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
            openParam = *entry;
        }
        ShowContent();
    }
}

void UIHeroBreakDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The refresh comes from this event and not from the click, so the dialog keeps its old values
// until the break has succeeded.
void UIHeroBreakDialog::OnHeroBreakSuccess() {
    UIPopupTips::ShowLocalized("hero_training_38");
    effect_replay::Replay(effectLight.get());
    ShowContent();
}

// curHeroData must be set, as it is dereferenced unchecked; ShowContent returns before calling
// this when there is no hero. Without next data, even withNext = true gives rows with the current
// value only.
void UIHeroBreakDialog::ShowAttributes(bool withNext) {
    HeroData& cur = *curHeroData;
    HeroData* next = nextHeroData.get();
    const EHeroAttrType types[5] = {EHeroAttrType::DPS, EHeroAttrType::Damage, EHeroAttrType::HP,
                                    EHeroAttrType::AttackRange, EHeroAttrType::Speed};
    // The order here, in nextInts and in types must stay the same, since one index reads all
    // three. Index 2, for example, is HP with Health().
    const int32_t curInts[4] = {cur.Dps(), cur.Damage(), cur.Health(), cur.AttackRank()};
    for (size_t i = 0; i < 5; ++i) {
        UIHeroUpAttrItem* row = attrItems[i].get();
        if (!row) {
            continue;
        }
        // Speed is handled apart from the int arrays so that Spend() goes straight to SetShowData
        // and its own type picks the overload.
        if (i == 4) {
            if (withNext && next) {
                row->SetShowData(types[i], cur.Spend(), next->Spend());
            } else {
                row->SetShowData(types[i], cur.Spend());
            }
            continue;
        }
        if (withNext && next) {
            const int32_t nextInts[4] = {next->Dps(), next->Damage(), next->Health(), next->AttackRank()};
            row->SetShowData(types[i], curInts[i], nextInts[i]);
        } else {
            row->SetShowData(types[i], curInts[i]);
        }
    }
}

// Safe to repeat: it reads the hero data anew through openParam each time.
void UIHeroBreakDialog::ShowContent() {
    // Without an entry or its hero the method leaves the widgets as they are, and the null
    // curHeroData also makes OnClickBreak do nothing.
    curHeroData = openParam ? openParam->GetHeroData() : nullptr;
    if (!curHeroData) {
        return;
    }
    HeroData& hero = *curHeroData;
    nextHeroData = hero.GetNextBreakHeroData();
    if (imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), hero.Icon(), hero.BigIconPath());
        imgIcon->SetNativeSize();
    }
    HeroMgr& heroes = *HeroMgr::Instance();
    // The plain level is the fallback and the break name replaces it when a config row exists. A
    // level 12 hero without a row shows "Lv.12".
    SetText(txtLevelCur.get(), text::Format("Lv.{0}", hero.Level()));
    if (const auto row = heroes.GetBreakConfigFromLevel(hero.Level(), kBreakGroup)) {
        SetText(txtLevelCur.get(), row->BreakName());
    }
    if (nextHeroData) {
        if (const auto row = heroes.GetBreakConfigFromLevel(nextHeroData->Level(), kBreakGroup)) {
            SetText(txtLevelNext.get(), row->BreakName());
        }
    }
    SetText(txtBreak.get(), Localization::GetText("hero_training_37"));
    // This first pass assumes that a next level exists; the branch below fills the rows again
    // without one where that is not so.
    ShowAttributes(true);

    // Both limits are needed for the very end. A hero at one of them alone is not finished and
    // goes by IsCanUpRank or the ordinary costs.
    const bool lastOfAll = hero.IsMaxStarBreak() && hero.IsMaxLevel();
    // Two states share a view without costs, arrow or next values: a hero due for the rank-up and
    // one with nothing left. Only the tip text tells them apart.
    if (hero.IsCanUpRank() || lastOfAll) {
        SetShown(goRes1.get(), false);
        SetShown(goRes2.get(), false);
        SetShown(txtCostTip.get(), true);
        // The next level's name may have been written above, so it is cleared here after that
        // step.
        SetText(txtLevelNext.get(), {});
        SetShown(imgArrow.get(), false);
        // Must follow the first ShowAttributes call, since the later call decides what the rows
        // show.
        ShowAttributes(false);
        SetText(txtBreak.get(), Localization::GetText("hero_breaklevel_06"));
        SetText(txtCostTip.get(), Localization::GetText(lastOfAll ? "hero_breaklevel_05" : "hero_breaklevel_04"));
        return;
    }
    // An earlier refresh may have gone through the branch above, so the tip and the arrow are set
    // back here.
    SetShown(txtCostTip.get(), false);
    SetShown(imgArrow.get(), true);
    // Costs are read from the row of the level to be reached: a level 20 hero reads level 21.
    // OnClickBreak looks up the same row.
    const auto row = heroes.GetBreakConfigFromLevel(hero.Level() + 1, kBreakGroup);
    if (!row) {
        DebugLogger::LogError("breakConfig is null!!");
        // With no row there is no cost to show, and hiding both groups keeps the amounts of the
        // previous level from staying on screen.
        SetShown(goRes1.get(), false);
        SetShown(goRes2.get(), false);
        return;
    }
    BagMgr& bag = *BagMgr::Instance();
    if (!row->cost1.empty()) {
        // The group has room for one item, so the first entry of cost1 is shown. The click checks
        // the whole list.
        const JCItemData& cost = row->cost1.front();
        SetAmount(txtRes1.get(), cost.number, bag.CheckResEnough(&cost));
        SetText(txtHasRes1.get(),
                Localization::GetText("newvip_desc22", Grouped(bag.GetResNum(cost.BigType(), cost.id))));
        if (imgRes1) {
            ImageRefHelperExt::SetSpriteFromReward(imgRes1.get(), cost, false, 1);
        }
        SetShown(goRes1.get(), true);
    } else {
        SetShown(goRes1.get(), false);  // a row without items has nothing to show in the item group
    }
    const JCItemData patch = FragmentCost(hero);
    // A level with no fragment cost hides the second group and leaves the first as it is.
    if (patch.number > 0) {
        SetShown(goRes2.get(), true);
        SetAmount(txtRes2.get(), patch.number, bag.CheckResEnough(&patch));
        SetText(txtHasRes2.get(),
                Localization::GetText("newvip_desc22", Grouped(bag.GetResNum(patch.BigType(), patch.id))));
        if (imgRes2) {
            // The quality goes on a copy meant for the icon, so the cost used for the amounts
            // stays as FragmentCost made it.
            JCItemData item = patch;
            item.quality = hero.Quality();
            imgRes2->Show(item);
            imgRes2->SetDescEnable(true);
        }
    } else {
        SetShown(goRes2.get(), false);
    }
}

// The end of all levels is tested first, then the rank-up, then the costs. This matches the order
// of precedence in ShowContent, so the click does what the button's label says.
void UIHeroBreakDialog::OnClickBreak() {
    if (!curHeroData) {
        return;
    }
    HeroData& hero = *curHeroData;
    if (hero.IsMaxStarBreak() && hero.IsMaxLevel()) {
        UIPopupTips::ShowLocalized("hero_breaklevel_05");
        return;
    }
    if (hero.IsCanUpRank()) {
        // The local pointer keeps the entry alive and at hand whatever Close() does to this
        // dialog's members.
        const std::shared_ptr<UIHeroBagItemData> entry = openParam;
        Close();
        DialogContext ctx;
        ctx.customContex = entry;
        DialogsPort::Current()->OpenUI(kRankUpBreak, &ctx, true);
        return;
    }
    const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(hero.Level() + 1, kBreakGroup);
    if (!row) {
        DebugLogger::LogError("breakConfig is null!!");
        return;
    }
    BagMgr& bag = *BagMgr::Instance();
    const JCItemData patch = FragmentCost(hero);
    // The fragments are checked only when the item list passes, as || stops at the first failure.
    // The item check also gets the ShowPopAction callback, and either shortage ends in the same
    // tip.
    if (!bag.CheckResEnough(&row->cost1, BagMgr::ShowPopAction()) || !bag.CheckResEnough(&patch)) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    // This only sends the request. No cost is deducted and no level is changed here;
    // OnHeroBreakSuccess brings the new state.
    HeroMgr::Instance()->ReqHeroBreak(hero.ID());
}

}  // namespace wendle
