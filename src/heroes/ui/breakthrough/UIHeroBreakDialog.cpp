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
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kBreakGroup = 1;
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kShort{1, 0, 0, 1};  ///< FF0000
constexpr const char* kAttrNames[6] = {"UIHeroUpAttrItem",  "UIHeroUpAttrItem1", "UIHeroUpAttrItem2",
                                       "UIHeroUpAttrItem3", "UIHeroUpAttrItem4", "UIHeroUpAttrItem5"};

std::string Grouped(int64_t v) { return text::Format("{0:N0}", v); }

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

void UIHeroBreakDialog::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = {
        {"imgIcon", K::Img, {}},        {"txtLevelCur", K::Txt, {}},
        {"txtLevelNext", K::Txt, {}},   {"imgArrow", K::Img, {}},
        {"goRes1", K::Go, {}},          {"goRes1/imgRes1", K::Img, {}},
        {"goRes1/txtRes1", K::Txt, {}}, {"goRes1/txtHasRes1", K::Txt, {}},
        {"goRes2", K::Go, {}},          {"goRes2/imgRes2", K::Registered, "UIPropItem"},
        {"goRes2/txtRes2", K::Txt, {}}, {"goRes2/txtHasRes2", K::Txt, {}},
        {"txtCostTip", K::Txt, {}},     {"txtBreak", K::Txt, {}},
        {"effectLight", K::Effect, {}}, {"btnBreak", K::Btn, {}},
        {"btnClose", K::Btn, {}},       {"btnReturn", K::Btn, {}},
        {"imgMask", K::Btn, {}},
    };
    for (const char* name : kAttrNames) {
        widgets.push_back({name, K::Registered, "UIHeroUpAttrItem"});
    }
    DialogRegistry::Register<UIHeroBreakDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroBreakDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    imgIcon = link->Get<eng::Image>("imgIcon");
    txtLevelCur = link->Get<eng::Text>("txtLevelCur");
    txtLevelNext = link->Get<eng::Text>("txtLevelNext");
    imgArrow = link->Get("imgArrow");
    for (size_t i = 0; i < attrItems.size(); ++i) {
        attrItems[i] = link->Get<UIHeroUpAttrItem>(kAttrNames[i]);
    }
    goRes1 = link->Get("goRes1");
    imgRes1 = link->Get<eng::Image>("imgRes1");
    txtRes1 = link->Get<eng::Text>("txtRes1");
    txtHasRes1 = link->Get<eng::Text>("txtHasRes1");
    goRes2 = link->Get("goRes2");
    imgRes2 = link->Get<UIPropItem>("imgRes2");
    txtRes2 = link->Get<eng::Text>("txtRes2");
    txtHasRes2 = link->Get<eng::Text>("txtHasRes2");
    txtCostTip = link->Get<eng::Text>("txtCostTip");
    txtBreak = link->Get<eng::Text>("txtBreak");
    effectLight = link->Get("effectLight");
    SetShown(effectLight.get(), true);
    link->AddClickEvent("btnBreak", [this] { OnClickBreak(); });
    for (const char* close : {"btnClose", "btnReturn", "imgMask"}) {
        link->AddClickEvent(close, [this] { Dispose(); });
    }
}

void UIHeroBreakDialog::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroBreakSuccess>(
        [this](const EventSender&, const CEvent::HeroBreakSuccess&) { OnHeroBreakSuccess(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
            openParam = *entry;
        }
        ShowContent();
    }
}

void UIHeroBreakDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroBreakDialog::OnHeroBreakSuccess() {
    UIPopupTips::ShowLocalized("hero_training_38");
    effect_replay::Replay(effectLight.get());
    ShowContent();
}

void UIHeroBreakDialog::ShowAttributes(bool withNext) {
    HeroData& cur = *curHeroData;
    HeroData* next = nextHeroData.get();
    const EHeroAttrType types[5] = {EHeroAttrType::DPS, EHeroAttrType::Damage, EHeroAttrType::HP,
                                    EHeroAttrType::AttackRange, EHeroAttrType::Speed};
    const int32_t curInts[4] = {cur.Dps(), cur.Damage(), cur.Health(), cur.AttackRank()};
    for (size_t i = 0; i < 5; ++i) {
        UIHeroUpAttrItem* row = attrItems[i].get();
        if (!row) {
            continue;
        }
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

void UIHeroBreakDialog::ShowContent() {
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
    ShowAttributes(true);

    const bool lastOfAll = hero.IsMaxStarBreak() && hero.IsMaxLevel();
    if (hero.IsCanUpRank() || lastOfAll) {
        SetShown(goRes1.get(), false);
        SetShown(goRes2.get(), false);
        SetShown(txtCostTip.get(), true);
        SetText(txtLevelNext.get(), {});
        SetShown(imgArrow.get(), false);
        ShowAttributes(false);
        SetText(txtBreak.get(), Localization::GetText("hero_breaklevel_06"));
        SetText(txtCostTip.get(), Localization::GetText(lastOfAll ? "hero_breaklevel_05" : "hero_breaklevel_04"));
        return;
    }
    SetShown(txtCostTip.get(), false);
    SetShown(imgArrow.get(), true);
    const auto row = heroes.GetBreakConfigFromLevel(hero.Level() + 1, kBreakGroup);
    if (!row) {
        DebugLogger::LogError("breakConfig is null!!");
        SetShown(goRes1.get(), false);
        SetShown(goRes2.get(), false);
        return;
    }
    BagMgr& bag = *BagMgr::Instance();
    if (!row->cost1.empty()) {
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
    if (patch.number > 0) {
        SetShown(goRes2.get(), true);
        SetAmount(txtRes2.get(), patch.number, bag.CheckResEnough(&patch));
        SetText(txtHasRes2.get(),
                Localization::GetText("newvip_desc22", Grouped(bag.GetResNum(patch.BigType(), patch.id))));
        if (imgRes2) {
            JCItemData item = patch;
            item.quality = hero.Quality();
            imgRes2->Show(item);
            imgRes2->SetDescEnable(true);
        }
    } else {
        SetShown(goRes2.get(), false);
    }
}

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
    if (!bag.CheckResEnough(&row->cost1, BagMgr::ShowPopAction()) || !bag.CheckResEnough(&patch)) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    HeroMgr::Instance()->ReqHeroBreak(hero.ID());
}

}  // namespace wendle
