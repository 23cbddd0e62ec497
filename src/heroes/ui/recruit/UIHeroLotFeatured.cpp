// The featured-hero recruitment pages' shared work: the hero's content and fragment progress, the paid draws, the
// trial battle, the fragment dialog and the draw reply.
#include "heroes/ui/recruit/UIHeroLotFeatured.h"

#include <algorithm>
#include <any>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kHeroItemType = 8;       // the reward picture of a hero
constexpr int32_t kNeedWithoutCost = 100;  // fragments shown as needed when the hero has no composition cost
constexpr const char* kSkillAtlas = "Assets/ArtResources/Textures/Atlas/Skill/";
constexpr const char* kFragmentDialog = "UIHeroFragmentDetails2";

}  // namespace

std::vector<eng::WidgetRow> UIHeroLotFeatured::SharedWidgets() {
    using K = eng::WidgetKind;
    return {{"imgHeroLimitPre", K::Img, {}},
            {"goRight", K::Go, {}},
            {"goRight/txtHeroName", K::Txt, {}},
            {"goRight/txtDesc", K::Txt, {}},
            {"goRight/imgSkill", K::Img, {}},
            {"goRight/txtSkillName", K::Txt, {}},
            {"goRight/txtSkillDesc", K::Txt, {}},
            {"goSingle", K::Go, {}},
            {"goSingle/btnSingle", K::Btn, {}},
            {"goSingle/txtSinglePrice", K::Txt, {}},
            {"goSingle/txtSingleConfine", K::Txt, {}},
            {"goSale", K::Go, {}},
            {"goSale/btnSale", K::Btn, {}},
            {"goSale/txtSalePriceORI", K::Txt, {}},
            {"goSale/txtSalePrice", K::Txt, {}},
            {"goSale/txtSaleConfine", K::Txt, {}},
            {"txtNextSale", K::Txt, {}},
            {"goThree", K::Go, {}},
            {"goThree/btnThree", K::Btn, {}},
            {"goThree/txtThreePrice", K::Txt, {}},
            {"goThree/txtThreeConfine", K::Txt, {}},
            {"goThirty", K::Go, {}},
            {"goThirty/btnThirty", K::Btn, {}},
            {"goThirty/txtThirtyPrice", K::Txt, {}},
            {"goThirty/txtThirtyConfine", K::Txt, {}},
            {"btnExperience", K::Btn, {}},
            {"imgProgress", K::Img, {}},
            {"txtProgress", K::Txt, {}},
            {"btnMerge", K::Btn, {}},
            {"txtOwned", K::Txt, {}},
            {"btnInfo", K::Btn, {}}};
}

std::string_view UIHeroLotFeatured::DailyFormat(EDraw draw) const {
    (void)draw;
    return hero_lot::kDailyFormat;
}

void UIHeroLotFeatured::Awake() {
    UIAttach::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    imgHeroLimitPre = link->Get<eng::Image>("imgHeroLimitPre");
    txtHeroName = link->Get<eng::Text>("txtHeroName");
    txtDesc = link->Get<eng::Text>("txtDesc");
    imgSkill = link->Get<eng::Image>("imgSkill");
    txtSkillName = link->Get<eng::Text>("txtSkillName");
    txtSkillDesc = link->Get<eng::Text>("txtSkillDesc");
    txtSinglePrice = link->Get<eng::Text>("txtSinglePrice");
    txtSingleConfine = link->Get<eng::Text>("txtSingleConfine");
    txtSalePriceORI = link->Get<eng::Text>("txtSalePriceORI");
    txtSalePrice = link->Get<eng::Text>("txtSalePrice");
    txtThreePrice = link->Get<eng::Text>("txtThreePrice");
    txtThreeConfine = link->Get<eng::Text>("txtThreeConfine");
    txtThirtyPrice = link->Get<eng::Text>("txtThirtyPrice");
    txtThirtyConfine = link->Get<eng::Text>("txtThirtyConfine");
    imgProgress = link->Get<eng::Image>("imgProgress");
    txtProgress = link->Get<eng::Text>("txtProgress");
    txtOwned = link->Get("txtOwned");
    _sale.Bind(*link);
    SetShown(txtOwned, false);
    link->AddClickEvent("btnSingle", [this] { OnClickSingle(); });
    link->AddClickEvent("btnThree", [this] { OnClickThree(); });
    link->AddClickEvent("btnSale", [this] { OnClickScale(); });
    link->AddClickEvent("btnThirty", [this] { OnClickThirty(); });
    link->AddClickEvent("btnInfo", [this] { OnClickInfo(); });
    link->AddClickEvent("btnMerge", [this] { OnClickMerge(); });
    link->AddClickEvent("btnExperience", [this] { OnClickExperience(); });
    BindMore(*link);
}

void UIHeroLotFeatured::OnEnable() {
    UIAttach::OnEnable();
    RefreshContent();
}

void UIHeroLotFeatured::OnDisable() {
    UIAttach::OnDisable();
    _sale.StopTimer();
}

void UIHeroLotFeatured::Dispose(bool disposing) {
    _sale.StopTimer();
    UIAttach::Dispose(disposing);
}

void UIHeroLotFeatured::RefreshContent() {
    UpdateHeroContent();
    RefreshSingleScale();
    RefreshPrice();
}

void UIHeroLotFeatured::UpdateHeroContent() {
    _activityConfig.reset();
    _heroID = 0;
    ActivityMgr& activities = *ActivityMgr::Instance();
    if (const JCActivityData* row = activities.GetConfigFromType(ActivityType());
        row && activities.IsActivityOpen(row->id)) {
        _activityConfig = *row;
        _heroID = FeaturedHero(*_activityConfig);
    }
    HeroMgr& heroes = *HeroMgr::Instance();
    SetShown(txtOwned, heroes.GetHeroCount(_heroID) >= 1);
    const std::shared_ptr<JCHeroData> hero = heroes.GetHeroConfig(_heroID);
    if (!hero || _heroID < 1) {
        return;
    }
    const std::string id = std::to_string(_heroID);
    ImageRefHelperExt::SetSpriteDynamic(imgHeroLimitPre, Util::GetPaintNameFromType(kHeroItemType, _heroID),
                                        Util::GetPathRootFromType(kHeroItemType, _heroID), false, 1);
    SetText(txtHeroName, Localization::GetText("gacha_text_16") + Localization::GetText("unit" + id + "_name"));
    SetText(txtDesc, Localization::GetText("hero" + id + "_des"));
    const std::string skill = std::to_string(hero->skill);
    ImageRefHelperExt::SetSpriteDynamic(imgSkill, skill, kSkillAtlas);
    SetText(txtSkillName,
            Localization::GetText("skillname_" + skill) + "(" + Localization::GetText("fully_trained_tip") + ")");
    const JCSkillData* top = heroes.GetSkillData(hero->skill, heroes.GetMaxSkillLevel(hero->skill));
    SetText(txtSkillDesc, top ? top->des() : std::string());
    _heroPitchID = hero->patch;
    RefreshProgress();
}

void UIHeroLotFeatured::RefreshProgress() {
    const int32_t owned = PropMgr::Instance()->GetPropsCountById(_heroPitchID);
    const std::shared_ptr<JCItemData> cost = StoreMgr::Instance()->GetHeroComposedCost(_heroID);
    const int64_t need = cost && cost->number >= 1 ? cost->number : kNeedWithoutCost;
    SetText(txtProgress, text::Format("{0}/{1}", owned, need));
    if (imgProgress) {
        imgProgress->SetFillAmount(std::min(1.0f, static_cast<float>(owned) / static_cast<float>(need)));
    }
}

void UIHeroLotFeatured::RefreshSingleScale() { _sale.Refresh(RowId(kSingle)); }

void UIHeroLotFeatured::RefreshPrice() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    const int32_t single = RowId(kSingle);
    const int32_t three = RowId(kThree);
    const int32_t thirty = RowId(kThirty);
    if (const JCLotteryData* row = lottery.GetConfigFromType(single)) {
        SetText(txtSalePriceORI, std::to_string(row->Price()));
        SetText(txtSalePrice, std::to_string(row->DiscountPrice()));
        SetText(txtSinglePrice, std::to_string(row->Price()));
    }
    if (const JCLotteryData* row = lottery.GetConfigFromType(three)) {
        SetText(txtThreePrice, std::to_string(row->Price()));
    }
    if (const JCLotteryData* row = lottery.GetConfigFromType(thirty)) {
        SetText(txtThirtyPrice, std::to_string(row->Price()));
    }
    SetText(txtSingleConfine, hero_lot::DailyLine(single, DailyFormat(kSingle)));
    SetText(txtThreeConfine, hero_lot::DailyLine(three, DailyFormat(kThree)));
    SetText(txtThirtyConfine, hero_lot::DailyLine(thirty, DailyFormat(kThirty)));
    if (_heroID >= 1 && HeroMgr::Instance()->GetHeroConfig(_heroID)) {
        RefreshProgress();
    }
}

void UIHeroLotFeatured::OnClickSingle() { SendDraw(RowId(kSingle), false); }

void UIHeroLotFeatured::OnClickScale() { SendDraw(RowId(kSingle), true); }

void UIHeroLotFeatured::OnClickThree() { SendDraw(RowId(kThree), false); }

void UIHeroLotFeatured::OnClickThirty() { SendDraw(RowId(kThirty), false); }

void UIHeroLotFeatured::OnClickInfo() { hero_lot::OpenRules("gacha_text_15"); }

void UIHeroLotFeatured::OnClickMerge() {
    const std::shared_ptr<JCHeroData> hero = HeroMgr::Instance()->GetHeroConfig(_heroID);
    if (!hero || _heroID < 1) {
        return;
    }
    DialogContext ctx;
    ctx.customContex = PropMgr::Instance()->GetPropDataWithDefault(hero->patch);
    DialogsPort::Current()->OpenUI(kFragmentDialog, &ctx, true);
}

void UIHeroLotFeatured::OnClickExperience() {
    if (_heroID > 0) {
        BattleMgr::Instance()->ReqEnterBattle(_heroID, EBattleGroupType::BattleHeroExperience, false, "", 0, 0);
    }
}

void UIHeroLotFeatured::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    hero_lot::HandleDrawReply(
        msg, [this] { RefreshContent(); }, _heroPitchID, this);
}

void UIHeroLotFeatured::SendDraw(int32_t id, bool discounted) {
    const JCLotteryData* row = hero_lot::Row(id, PageName());
    if (!row) {
        return;
    }
    const JCItemData cost = discounted ? hero_lot::DiscountCost(*row) : row->cost;
    if (!Global::EnoughCredit(&cost)) {
        return;
    }
    hero_lot::RequestDraw(id, [page = eng::Ref<UIHeroLotFeatured>(this)](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIHeroLotFeatured* p = page.get(); p && !p->disposed()) {
            p->OnLotteryCallback(msg);
        }
    });
}

}  // namespace wendle
