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
#include "heroes/ui/recruit/HeroLotDrawRows.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Carries the behaviour common to the featured-hero pages, with the subclasses supplying the
// activity type, the hero, the row ids and the page name through virtual methods. RefreshContent
// first settles which hero is featured, then reads the discount and the prices, since the rows
// depend on that hero. The four paid clicks meet in SendDraw, which checks the cost and sends the
// row's id, and the reply triggers RefreshContent again. With no open activity the hero id is 0,
// which turns the trial and merge clicks into no-ops.
constexpr int32_t kNeedWithoutCost = 100;  // fragments shown as needed when the hero has no composition cost
constexpr const char* kSkillAtlas = "Assets/ArtResources/Textures/Atlas/Skill/";
constexpr const char* kFragmentDialog = "UIHeroFragmentDetails2";
constexpr const char* kPicture = "imgHeroLimitPre";  ///< the hero's picture
constexpr const char* kRight = "goRight";            ///< the hero's column
constexpr const char* kThirtyBlock = "goThirty";     ///< the thirty-draw block

}  // namespace

// The widgets both featured pages share, each named once: the hero's picture, its name, description and skill, the
// price blocks, the thirty-draw block, the trial, the fragment progress with the merge button and the owned mark,
// and the pool information's button.
BindTable<UIHeroLotFeatured> UIHeroLotFeatured::SharedBindings() {
    using F = UIHeroLotFeatured;
    // The block names prefix the child paths, so "goRight" yields "goRight/txtHeroName"; the
    // layout hints use the same constants to keep both tables on the same nodes.
    const std::string right = kRight;
    const std::string thirty = kThirtyBlock;
    BindTable<F> t{
        Bind::Image(kPicture, &F::imgHeroLimitPre),
        Bind::Text(right + "/txtHeroName", &F::txtHeroName),
        Bind::Text(right + "/txtDesc", &F::txtDesc),
        Bind::Image(right + "/imgSkill", &F::imgSkill),
        Bind::Text(right + "/txtSkillName", &F::txtSkillName),
        Bind::Text(right + "/txtSkillDesc", &F::txtSkillDesc),
    };
    Append(t, hero_lot::PriceRows<F>(&F::_sale, &F::OnClickScale));
    Append(t, {
                  Bind::OnClick(thirty + "/btnThirty", &F::OnClickThirty),
                  Bind::Text(thirty + "/txtThirtyPrice", &F::txtThirtyPrice),
                  Bind::Text(thirty + "/txtThirtyConfine", &F::txtThirtyConfine),
                  Bind::OnClick("btnExperience", &F::OnClickExperience),
                  Bind::Image("imgProgress", &F::imgProgress),
                  Bind::Text("txtProgress", &F::txtProgress),
                  Bind::OnClick("btnMerge", &F::OnClickMerge),
                  Bind::Text("txtOwned", &F::txtOwned),
                  Bind::OnClick("btnInfo", &F::OnClickInfo),
              });
    return t;
}

// How the shared widgets are laid out: the hero's column, the three-draw block and the thirty-draw block around their
// rows.
LayoutHintTable UIHeroLotFeatured::SharedLayoutHints() {
    using K = eng::WidgetKind;
    // A HintFor entry refers to a widget that is already bound, while goRight and goThirty are
    // plain containers that no shared binding names. Their place in the list matters: the hero's
    // column follows the picture, and the thirty-draw block follows the last price row.
    LayoutHintTable t{HintFor(kPicture), eng::WidgetRow{kRight, K::Go, {}}};
    Append(t, hero_lot::PriceHints());
    Append(t, {HintFor(hero_lot::LastPriceRow()), eng::WidgetRow{kThirtyBlock, K::Go, {}}});
    return t;
}

std::string_view UIHeroLotFeatured::DailyFormat(EDraw draw) const {
    (void)draw;
    // The default gives all three draws the same format; a subclass overrides this to tell them
    // apart.
    return hero_lot::kDailyFormat;
}

void UIHeroLotFeatured::Awake() {
    UIAttach::Awake();
    // The owned mark starts hidden; it is handed to ShowFeaturedHero when the hero's content is
    // filled in.
    SetShown(txtOwned, false);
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
    // The hero must come first: the two steps after it ask RowId, whose answer depends on the hero
    // now featured.
    UpdateHeroContent();
    RefreshSingleScale();
    RefreshPrice();
}

void UIHeroLotFeatured::UpdateHeroContent() {
    // Both are cleared before the lookup, so an activity that has closed leaves no config and hero
    // id 0 instead of the previous hero.
    _activityConfig.reset();
    _heroID = 0;
    if (const JCActivityData* row = hero_lot::OpenActivity(ActivityType())) {
        // The row is copied into the page, and FeaturedHero reads that copy.
        _activityConfig = *row;
        _heroID = FeaturedHero(*_activityConfig);
    }
    const std::shared_ptr<JCHeroData> hero =
        hero_lot::ShowFeaturedHero(_heroID, {txtOwned, imgHeroLimitPre, txtHeroName, txtDesc, "gacha_text_16"});
    // Everything below reads the hero's config, so there is nothing more to fill without it.
    if (!hero) {
        return;
    }
    const std::string skill = std::to_string(hero->skill);
    ImageRefHelperExt::SetSpriteDynamic(imgSkill, skill, kSkillAtlas);
    // The skill id completes the key, so skill 1203 reads "skillname_1203"; the bracketed addition
    // tells the player that the description below is the one for the highest level.
    SetText(txtSkillName,
            Localization::GetText("skillname_" + skill) + "(" + Localization::GetText("fully_trained_tip") + ")");
    HeroMgr& heroes = *HeroMgr::Instance();
    const JCSkillData* top = heroes.GetSkillData(hero->skill, heroes.GetMaxSkillLevel(hero->skill));
    // A skill without a row for its highest level empties the text, so the description of the hero
    // shown before does not remain.
    SetText(txtSkillDesc, top ? top->des() : std::string());
    // Has to be set before RefreshProgress, which counts the fragments held by this id.
    _heroPitchID = hero->patch;
    RefreshProgress();
}

void UIHeroLotFeatured::RefreshProgress() {
    const int32_t owned = PropMgr::Instance()->GetPropsCountById(_heroPitchID);
    const std::shared_ptr<JCItemData> cost = StoreMgr::Instance()->GetHeroComposedCost(_heroID);
    // A missing cost or one below 1 falls back to 100, so the need is at least 1 and the division
    // below never has a zero divisor.
    const int64_t need = cost && cost->number >= 1 ? cost->number : kNeedWithoutCost;
    SetText(txtProgress, text::Format("{0}/{1}", owned, need));
    if (imgProgress) {
        // With 30 of 50 fragments the text reads 30/50 and the bar fills to 0.6; with 80 of 50 the
        // text reads 80/50 while the bar stops at 1.
        imgProgress->SetFillAmount(std::min(1.0f, static_cast<float>(owned) / static_cast<float>(need)));
    }
}

void UIHeroLotFeatured::RefreshSingleScale() { _sale.Refresh(RowId(kSingle)); }

void UIHeroLotFeatured::RefreshPrice() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // Each id is asked for once and used for both the price and the daily line, so the two
    // describe the same row.
    const int32_t single = RowId(kSingle);
    const int32_t three = RowId(kThree);
    const int32_t thirty = RowId(kThirty);
    // A missing row leaves its price texts as they are. The single row feeds three of them: at a
    // price of 300 discounted to 150, the original and single prices read 300 and the sale price
    // 150.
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
    // RefreshPrice can also be called on its own, so it brings the fragment figures up to date
    // itself; within RefreshContent this repeats what UpdateHeroContent has just shown. Hero id 0
    // or an id without a config skips it.
    if (_heroID >= 1 && HeroMgr::Instance()->GetHeroConfig(_heroID)) {
        RefreshProgress();
    }
}

void UIHeroLotFeatured::OnClickSingle() { SendDraw(RowId(kSingle), false); }

// Uses the row of the plain single draw; the flag changes only which cost is checked.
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
    // The dialog receives the fragment's item data as its payload, looked up through the hero's
    // config.
    ctx.customContex = PropMgr::Instance()->GetPropDataWithDefault(hero->patch);
    DialogsPort::Current()->OpenUI(kFragmentDialog, &ctx, true);
}

void UIHeroLotFeatured::OnClickExperience() {
    // The id is 0 while no activity features a hero, and no battle is requested then.
    if (_heroID > 0) {
        BattleMgr::Instance()->ReqEnterBattle(_heroID, EBattleGroupType::BattleHeroExperience, false, "", 0, 0);
    }
}

void UIHeroLotFeatured::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // The fragment id is read when the reply arrives, before the refresh passed along with it can
    // move the page to another hero.
    hero_lot::HandleDrawReply(
        msg, [this] { RefreshContent(); }, _heroPitchID, this);
}

void UIHeroLotFeatured::SendDraw(int32_t id, bool discounted) {
    const JCLotteryData* row = hero_lot::Row(id, PageName());
    if (!row) {
        return;
    }
    // A copy, because the discounted cost is a computed value and not a field of the row. The
    // discount matters only to this check: the request below carries the row's id and no word of
    // the price.
    const JCItemData cost = discounted ? hero_lot::DiscountCost(*row) : row->cost;
    if (!Global::EnoughCredit(&cost)) {
        return;
    }
    hero_lot::DrawFor(this, id, true);
}

}  // namespace wendle
