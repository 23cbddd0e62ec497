// The honor pool's recruitment page: the featured hero, the honor pools' prices and draws, the limited pool's draw,
// the counters, the fragment and preview clicks, and the award tiers of the honor quest.
#include "heroes/ui/recruit/UIHeroLotHonor.h"

#include <algorithm>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/text/AsciiText.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "heroes/ui/recruit/UIHeroLotHonorAwardItem.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Type = LotteryMgr::ELotteryType;

// Runs the honor pool's page, where a draw can be paid with the pool's own cost item or with
// currency. RefreshContent finds the featured hero, fixes the visible blocks, updates prices and
// counters, and fills the quest tiers; it runs on each enabling and is handed to the reply handler
// for after a draw. Price display and draw clicks use the same pool pairs and the same Owns test,
// so the icon shown matches the pool drawn from. Task updates refresh only the quest part, through
// a handler that lives from enabling to disabling.
constexpr const char* kSale = "goSale";           ///< the sale block
constexpr const char* kQuest = "goQuest";         ///< the quest block
constexpr const char* kLotTimes = "txtLotTimes";  ///< the draws made

// These paths are needed by both the binding table and the layout hints; building them in one
// place keeps the two tables on the same nodes.
std::string SaleButton() { return std::string(kSale) + "/btnSale"; }
std::string QuestSlider() { return std::string(kQuest) + "/sliderQuest"; }
std::string Awards() { return std::string(kQuest) + "/goAwards"; }

constexpr int32_t kOne = static_cast<int32_t>(Type::NewHonor_One);
constexpr int32_t kFive = static_cast<int32_t>(Type::NewHonor_Five);
constexpr int32_t kOneP = static_cast<int32_t>(Type::NewHonor_OneP);
constexpr int32_t kFiveP = static_cast<int32_t>(Type::NewHonor_FiveP);
constexpr int32_t kLimitSingle = static_cast<int32_t>(Type::LIMIT_SINGLE);
constexpr const char* kPage = "UIHeroLotHonor";
constexpr const char* kInfoDialog = "UIHeroLotInfo";
constexpr const char* kFragmentDialog = "UIHeroFragmentDetails2";
constexpr const char* kPreviewDialog = "UIHeroBookDetails";
constexpr const char* kAwardCell = "UIHeroLotHonorAwardItem";
// The two picture constants index the sprite list of the page's link component, so the order of
// that list in the layout must match them.
constexpr size_t kCurrencyPicture = 0;   // the link's icon of the paid pools
constexpr size_t kDrawItemPicture = 1;   // the link's icon of the pools' own cost item
constexpr float kDrawItemScale = 1.75f;  // the cost item's icon is drawn smaller than the currency's

// Only asks whether the bag covers the cost. The price display and the draw clicks share it, which
// keeps them in agreement on the pool.
bool Owns(const JCItemData& cost) { return BagMgr::Instance()->CheckResEnough(&cost); }

/// A tier's threshold; 0 for a group without a shown task or config row.
int32_t Threshold(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    // The config's progress is the goal of the task, whereas the task's own progress, read in
    // RefreshLotTimesAwards, is how far the player has come.
    return task && task->CfgData() ? task->CfgData()->progress : 0;
}

}  // namespace

// The page's widgets, each named once: the hero's picture, the right block (name, description, fragment item,
// progress with its bar and light, owned mark), the single block with its price picture, the sale block (never
// shown here), the five-draw block with its price picture, the guarantee, today's count, the quest block (progress,
// bar and the tiers' parent with the hidden tier cell) and the three buttons.
const BindTable<UIHeroLotHonor>& UIHeroLotHonor::Bindings() {
    static const BindTable<UIHeroLotHonor> table = [] {
        using U = UIHeroLotHonor;
        using K = eng::WidgetKind;
        const std::string right = "goRight";
        const std::string single = "goSingle";
        const std::string sale = kSale;
        const std::string five = "goFive";
        const std::string quest = kQuest;
        const std::string awards = Awards();
        return BindTable<U>{
            Bind::Image("imgHeroLimitPre", &U::imgHeroLimitPre),
            Bind::Object(right, &U::goRight),
            Bind::Text(right + "/txtHeroName", &U::txtHeroName),
            Bind::Text(right + "/txtDesc", &U::txtDesc),
            Bind::Part(right + "/uiPropItem", &U::uiPropItem),
            Bind::Text(right + "/txtProgress", &U::txtProgress),
            Bind::Widget(eng::WidgetRow{right + "/sliderPatch", K::Slider, {}}, &U::sliderPatch),
            Bind::Widget(eng::WidgetRow{right + "/imgAni", K::Effect, {}}, &U::imgAni),
            Bind::Text(right + "/txtOwned", &U::txtOwned),
            Bind::Object(single, &U::goSingle),
            Bind::OnClick(single + "/btnSingle", &U::OnClickSingle),
            Bind::Text(single + "/txtSinglePrice", &U::txtSinglePrice),
            Bind::Text(single + "/txtSingleConfine", &U::txtSingleConfine),
            Bind::Image(single + "/imgGemSingle", &U::imgGemSingle),
            Bind::Object(sale, &U::goSale),
            Bind::OnClick(SaleButton(), &U::OnClickScale),
            Bind::Object(five, &U::goFive),
            Bind::OnClick(five + "/btnFive", &U::OnClickFive),
            Bind::Text(five + "/txtFivePrice", &U::txtFivePrice),
            Bind::Image(five + "/imgGemFive", &U::imgGemFive),
            Bind::Text("txtRTMust", &U::txtRTMust),
            Bind::Text(kLotTimes, &U::txtLotTimes),
            Bind::Text(quest + "/txtQuestProc", &U::txtQuestProc),
            Bind::Widget(eng::WidgetRow{QuestSlider(), K::Slider, {}}, &U::sliderQuest),
            Bind::Part(awards + "/" + kAwardCell, &U::awardTemplate),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::OnClick("btnExperience", &U::OnClickExperience),
            Bind::OnClick("btnPreview", &U::OnClickHeroPreview),
        };
    }();
    return table;
}

// How the widgets are laid out: the sale's prices, limit and next sale, which the page fills by name; the quest's node
// and its awards' row.
const LayoutHintTable& UIHeroLotHonor::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string sale = kSale;
        return LayoutHintTable{
            HintFor(SaleButton()),
            eng::WidgetRow{sale + "/txtSalePriceORI", K::Txt, {}},
            eng::WidgetRow{sale + "/txtSalePrice", K::Txt, {}},
            eng::WidgetRow{sale + "/txtSaleConfine", K::Txt, {}},
            eng::WidgetRow{sale + "/txtNextSale", K::Txt, {}},
            HintFor(kLotTimes),
            eng::WidgetRow{kQuest, K::Go, {}},
            HintFor(QuestSlider()),
            // The tier cells are cloned into one parent: its group stands them side by side.
            eng::WidgetRow{Awards(), K::Go, {}, {"HorizontalLayoutGroup"}},
        };
    }();
    return hints;
}

void UIHeroLotHonor::RegisterClass() {
    // The page's layout holds a tier cell as its template, so the cell's type is registered ahead
    // of the page.
    UIHeroLotHonorAwardItem::RegisterClass();
    RegisterBoundWithHints<UIHeroLotHonor, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroLotHonor::Awake() {
    UIAttach::Awake();
    SetShown(txtOwned, false);
}

void UIHeroLotHonor::OnEnable() {
    UIAttach::OnEnable();
    RefreshContent();
    // The handler is registered under this page as its key and captures a raw this, so it has to
    // be removed again before the page goes away.
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
}

void UIHeroLotHonor::OnDisable() {
    UIAttach::OnDisable();
    CEventManager::UnregEventHandler(this);
}

void UIHeroLotHonor::Dispose(bool disposing) {
    // Repeated from OnDisable so that disposal by itself also ends the subscription; a later task
    // update would otherwise call into a destroyed page.
    CEventManager::UnregEventHandler(this);
    UIAttach::Dispose(disposing);
}

void UIHeroLotHonor::RefreshContent() {
    // The hero comes first because RefreshPrice works with the hero id and the fragment id set
    // here.
    UpdateHeroContent();
    RefreshSingleScale();
    RefreshPrice();
    RefreshLotTimesAwards();
}

void UIHeroLotHonor::UpdateHeroContent() {
    // Cleared before the lookup, so a closed activity leaves hero id 0, which the trial and
    // preview clicks treat as no hero.
    _limitConfig.reset();
    _heroID = 0;
    if (const JCActivityData* row = hero_lot::OpenActivity(kHeroActivity)) {
        _limitConfig = *row;
        if (row->extraData) {
            // The activity row carries the hero id as text: "1024" becomes 1024, and text that is
            // not a number becomes 0, the same as having no hero.
            _heroID = ParseAsciiInt<int32_t>(row->extraData->heroId).value_or(0);
        }
    }
    const std::shared_ptr<JCHeroData> hero =
        hero_lot::ShowFeaturedHero(_heroID, {txtOwned, imgHeroLimitPre, txtHeroName, txtDesc, nullptr});
    if (!hero) {
        return;
    }
    // Set before the fragment lookup and RefreshFragments, which both use it.
    _heroPitchID = hero->patch;
    if (const std::shared_ptr<PropData> fragment = PropMgr::Instance()->GetOncePropData(_heroPitchID);
        fragment && uiPropItem) {
        uiPropItem->Show(fragment->GetItemData());
        // The item can outlive the page or be clicked late, so the callback holds a Ref and checks
        // it, along with the disposed flag, instead of capturing this.
        uiPropItem->SetCallback([page = eng::Ref<UIHeroLotHonor>(this)](const std::shared_ptr<ItemIconData>&) {
            if (UIHeroLotHonor* p = page.get(); p && !p->disposed()) {
                p->OnClickHeroPatch();
            }
        });
        // The number held already appears in the progress text, next to the number needed.
        uiPropItem->SetCountEnable(false);
    }
    RefreshFragments();
}

int32_t UIHeroLotHonor::RefreshFragments() {
    const std::shared_ptr<JCItemData> cost = StoreMgr::Instance()->GetHeroComposedCost(_heroID);
    // Kept in a member because the light in RefreshPrice and the click on the fragment compare
    // against it later. A missing cost or one below 1 falls back to kNeedWithoutCost.
    _mergeNeedCnt = cost && cost->number >= 1 ? static_cast<int32_t>(cost->number) : kNeedWithoutCost;
    const int32_t held = PropMgr::Instance()->GetPropsCountById(_heroPitchID);
    SetText(txtProgress, text::Format("{0}/{1}", held, _mergeNeedCnt));
    if (sliderPatch) {
        // With 45 of 60 fragments the bar stands at 0.75; with 90 of 60 it stops at 1 while the
        // text still reads 90/60.
        sliderPatch->SetValue(std::min(1.0f, static_cast<float>(held) / static_cast<float>(_mergeNeedCnt)));
    }
    // Returned so that RefreshPrice can decide on the light without counting the fragments again.
    return held;
}

void UIHeroLotHonor::RefreshSingleScale() {
    // Both blocks are set outright, whatever the layout's initial state, so the single draw is the
    // one offered on this page.
    SetShown(goSale, false);
    SetShown(goSingle, true);
}

void UIHeroLotHonor::RefreshDrawPrice(int32_t itemPool, int32_t paidPool, eng::Text* price, eng::Image* gem) {
    // The pool paid with its own item wins when the bag covers its cost; otherwise the paid pool
    // supplies the price and the currency icon stays selected.
    const JCLotteryData* byItem = hero_lot::Row(itemPool, kPage);
    size_t picture = kCurrencyPicture;
    float scale = 1.0f;
    if (byItem && Owns(byItem->cost)) {
        SetText(price, std::to_string(byItem->Price()));
        picture = kDrawItemPicture;
        scale = kDrawItemScale;
    } else if (const JCLotteryData* paid = hero_lot::Row(paidPool, kPage)) {
        SetText(price, std::to_string(paid->Price()));
    } else {
        // With neither pool usable, the old price and icon stay together instead of one changing
        // without the other.
        return;
    }
    const UILink* link = GameObject().GetComponent<UILink>();
    if (!gem || !link || link->sprites.size() <= 1) {
        return;  // the icon changes only with both icons in the list
    }
    // The index is 0 or 1, and the size check above guarantees that both exist.
    gem->SetSprite(link->sprites[picture]);
    // The scale is written for both pictures because one image switches between them: without the
    // reset to 1, a currency icon following the cost item would stay enlarged.
    gem->GameObject().transform().SetLocalScale({scale, scale, 1.0f});
}

void UIHeroLotHonor::RefreshPrice() {
    // The pairs are given as item pool, then paid pool, the same as in OnClickSingle and
    // OnClickFive; a change here has to be made there too, or the price shown will not be the one
    // charged.
    RefreshDrawPrice(kOneP, kOne, txtSinglePrice, imgGemSingle);
    RefreshDrawPrice(kFiveP, kFive, txtFivePrice, imgGemFive);
    if (_heroID > 0 && HeroMgr::Instance()->GetHeroConfig(_heroID)) {
        const int32_t held = RefreshFragments();
        // The light is on once the fragments suffice, for instance at 60 of 60. RefreshFragments
        // has just updated the needed count, so both sides of the comparison are current.
        SetShown(imgAni, held >= _mergeNeedCnt);
    }
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // Counts heroes drawn, not clicks, across all four pools: two paid singles, one item single
    // and one five-draw give 2 + 1 + 5 * 1 = 8.
    const int32_t today = lottery.GetTodayCountFromType(kOne) + lottery.GetTodayCountFromType(kOneP) +
                          5 * (lottery.GetTodayCountFromType(kFive) + lottery.GetTodayCountFromType(kFiveP));
    SetText(txtLotTimes, Localization::GetText("new_lottery_20", today));
    if (const JCLotteryData* one = hero_lot::Row(kOne, kPage)) {
        int32_t left = one->guaranteeSteps;
        if (const std::shared_ptr<CJsonVar> drawn = lottery.GetDrawVar(one->group)) {
            // The counter belongs to the row's group. With 50 guarantee steps and a counter of 12
            // the text says 38; a counter past 50 gives 0, never a negative number, and without a
            // counter the full 50 remain.
            left = std::max(0, left - drawn->value);
        }
        SetText(txtRTMust,
                Localization::GetText("new_lottery_10", left) + " " + Localization::GetText("new_lottery_11"));
    }
}

void UIHeroLotHonor::RefreshLotTimesAwards() {
    // Read anew each time, so a quest that has closed in the meantime stops the update below.
    _questActCfg.reset();
    ActivityMgr& activities = *ActivityMgr::Instance();
    if (const JCActivityData* row = activities.GetConfigFromType(kQuestActivity);
        row && activities.IsActivityOpen(row->id)) {
        _questActCfg = *row;
    }
    if (!_questActCfg) {
        return;
    }
    // The groups are copied and sorted once, then reused, which keeps the bar's tiers in the order
    // in which the cells were made. A null list leaves the member empty, so the next refresh tries
    // again.
    if (!_taskGDs) {
        const TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(_questActCfg->ActivityType());
        if (!groups) {
            return;
        }
        _taskGDs = *groups;
        // Equal thresholds keep the order the groups were built in.
        std::stable_sort(_taskGDs->begin(), _taskGDs->end(),
                         [](const TaskGroupPtr& a, const TaskGroupPtr& b) { return Threshold(a) < Threshold(b); });
    }
    const TaskGroupList& groups = *_taskGDs;
    if (groups.empty()) {
        return;
    }
    // After the sort the last group has the highest threshold; its task's progress is used as the
    // player's count for the whole bar.
    const TaskItemPtr last = groups.back() ? groups.back()->CurShowTask() : nullptr;
    const int32_t current = last ? last->progress : 0;
    SetText(txtQuestProc, std::to_string(current));
    if (!_cellsMade) {
        // From here on, refreshes only update the state of existing cells; without this flag each
        // task update would clone another row of them.
        _cellsMade = true;
        _awdItems.clear();
        if (awardTemplate) {
            eng::SceneObject& tmpl = awardTemplate->GameObject();
            // The template itself stays hidden; each clone is switched on separately once its cell
            // component has been found.
            tmpl.SetActive(false);
            for (size_t i = 0; i < groups.size(); ++i) {
                eng::SceneObject* copy = eng::Instantiate(tmpl, tmpl.transform().parent());
                auto* cell = copy ? copy->GetComponent<UIHeroLotHonorAwardItem>() : nullptr;
                if (!cell) {
                    // A clone without the cell component is left out, so the cell list can be
                    // shorter than the group list and one must not be indexed with the other's
                    // position.
                    continue;
                }
                copy->SetActive(true);
                cell->SetShowData(groups[i]);
                _awdItems.emplace_back(cell);
            }
        }
    } else {
        for (const eng::Ref<UIHeroLotHonorAwardItem>& cell : _awdItems) {
            if (UIHeroLotHonorAwardItem* c = cell.get()) {
                c->RefreshState();
            }
        }
    }
    // Each tier takes an equal share of the bar, however far apart the thresholds lie. With
    // thresholds 10, 30, 60 and 100 and a count of 45, the step is 0.25: two tiers passed give
    // 0.5, and (45 - 30) / (60 - 30) of the third adds 0.125, so the bar stands at 0.625.
    const float step = 1.0f / static_cast<float>(groups.size());
    float value = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        const int32_t threshold = Threshold(groups[i]);
        if (threshold <= current) {
            value += step;
            continue;
        }
        if (i == 0) {
            // The first tier has no earlier threshold to measure from, so its share comes from the
            // task's own CurProgress.
            const TaskItemPtr task = groups[0] ? groups[0]->CurShowTask() : nullptr;
            value += task ? step * task->CurProgress() : 0.0f;
        } else {
            const int32_t previous = Threshold(groups[i - 1]);
            if (threshold - previous >= 1) {
                // The tier before was passed, so previous <= current < threshold: the divisor is
                // positive and the tier adds less than a full step.
                value += step * static_cast<float>(current - previous) / static_cast<float>(threshold - previous);
            }
        }
        // The thresholds ascend, so the tiers after the first unreached one are unreached as well
        // and add nothing.
        break;
    }
    if (sliderQuest) {
        sliderQuest->SetValue(value);
    }
}

void UIHeroLotHonor::OnTaskUpdate() { RefreshLotTimesAwards(); }

void UIHeroLotHonor::OnClickSingle() { DrawWithItemOrCurrency(kOneP, kOne, &UIHeroLotHonor::OnClickSingle); }

void UIHeroLotHonor::OnClickFive() { DrawWithItemOrCurrency(kFiveP, kFive, &UIHeroLotHonor::OnClickFive); }

void UIHeroLotHonor::DrawWithItemOrCurrency(int32_t itemPool, int32_t paidPool, void (UIHeroLotHonor::*again)()) {
    // The cost item is spent first, the currency only when the item does not suffice, and the
    // purchase prompt comes last. The item draw passes false for the report flag, the currency
    // draw true.
    if (const JCLotteryData* byItem = hero_lot::Row(itemPool, kPage); byItem && Owns(byItem->cost)) {
        Draw(itemPool, false);
        return;
    }
    const JCLotteryData* paid = hero_lot::Row(paidPool, kPage);
    if (!paid) {
        return;
    }
    if (Owns(paid->cost)) {
        Draw(paidPool, true);
        return;
    }
    // The prompt gets the click handler as its continuation, so the choice between item and
    // currency is made afresh when it runs. The Ref and the disposed check cover a page closed
    // while the prompt is open.
    Global::ShowPayRec(&paid->cost, false, [page = eng::Ref<UIHeroLotHonor>(this), again] {
        if (UIHeroLotHonor* p = page.get(); p && !p->disposed()) {
            (p->*again)();
        }
    });
}

void UIHeroLotHonor::OnClickScale() {
    // The limited pool's single row, not an honor pool, supplies both the discounted cost checked
    // here and the id sent.
    const JCLotteryData* row = hero_lot::Row(kLimitSingle, kPage);
    if (!row) {
        return;
    }
    const JCItemData cost = hero_lot::DiscountCost(*row);
    if (Global::EnoughCredit(&cost)) {
        Draw(kLimitSingle, true);
    }
}

void UIHeroLotHonor::OnClickInfo() {
    DialogContext ctx;
    // The dialog learns which rules to show from the function id; no custom payload is set.
    ctx.funcID = kInfoFuncID;
    DialogsPort::Current()->OpenUI(kInfoDialog, &ctx, false);
}

void UIHeroLotHonor::OnClickExperience() {
    if (_heroID > 0) {
        BattleMgr::Instance()->ReqEnterBattle(_heroID, EBattleGroupType::BattleHeroExperience, false, "", 0, 0);
    }
}

void UIHeroLotHonor::OnClickHeroPreview() {
    if (_heroID < 1) {
        return;
    }
    // The hero data is kept between clicks and fetched again only when it is missing, has no
    // config or belongs to a hero other than the one now featured.
    if (!_tmpHD || !_tmpHD->LocalCfg() || _tmpHD->LocalCfg()->id != _heroID) {
        _tmpHD = HeroMgr::Instance()->GetOnceHeroData(_heroID);
    }
    DialogContext ctx;
    ctx.customContex = _tmpHD;
    DialogsPort::Current()->OpenUI(kPreviewDialog, &ctx, true);
}

void UIHeroLotHonor::OnClickHeroPatch() {
    if (_heroPitchID < 1) {
        return;
    }
    // The count held is read at the click, while the needed number is the one left by the last
    // RefreshFragments. Too few fragments show the item's description; enough of them lead to the
    // fragment dialog below.
    if (PropMgr::Instance()->GetPropsCountById(_heroPitchID) < _mergeNeedCnt) {
        if (uiPropItem) {
            uiPropItem->ShowDesc();
        }
        return;
    }
    const std::shared_ptr<JCHeroData> hero = HeroMgr::Instance()->GetHeroConfig(_heroID);
    if (!hero || _heroID < 1) {
        return;
    }
    DialogContext ctx;
    ctx.customContex = PropMgr::Instance()->GetPropDataWithDefault(hero->patch);
    DialogsPort::Current()->OpenUI(kFragmentDialog, &ctx, true);
}

void UIHeroLotHonor::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // Passes the featured hero's fragment id along with a full refresh, since a draw can change
    // prices, counters, fragments and quest progress alike.
    hero_lot::HandleDrawReply(
        msg, [this] { RefreshContent(); }, _heroPitchID, this);
}

void UIHeroLotHonor::Draw(int32_t id, bool report) { hero_lot::DrawFor(this, id, report); }

}  // namespace wendle
