// The world-map hunting event dialog.
#include "worldmap/ui/hunting/UISlgHunting.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/ports/CommonStorePort.h"
#include "app/ports/RankMgrPort.h"
#include "config/ConfigHelper.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/CommonStoreRows.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/ui/hunting/UISlgHuntingItem.h"
#include "worldmap/ui/hunting/UISlgHuntingMonster.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs the hunting dialog from opening to the end of its activity. OnUIEnable subscribes to
// events, requests the monsters and the ranking, reads the configuration and works out the highest
// level on offer; after that, replies and a repeating timer drive the redraws. The level picked by
// slider or buttons lives in _touchNumber and goes out with a search request, which is sent only
// after the monster cap and the free count or item count have been checked. The monster list last
// received is kept because the cap check needs its size. Missing configuration elements pass
// through Element, so they turn into a default or a search that does nothing.
constexpr auto kRank = ERankType::RANK_TYPE_SLG_HUNTING;
constexpr const char* kCapKey = "slg_hunting_38";
constexpr const char* kShortKey = "error_tips_1037";
constexpr const char* kTabImage = "imgTab";           ///< a tab's picture, below its button
constexpr const char* kMonsterList = "svfMonster";    ///< the monsters' list
constexpr const char* kTabMain = "btnTabMain";        ///< the hunting tab's button
constexpr const char* kTabShop = "btnTabShop";        ///< the shop tab's button
constexpr const char* kQuest = "btnQuest";            ///< the quest button
constexpr const char* kStore = "UICommonStore";       ///< the shop tab's store page
constexpr const char* kTips = "txtTips";              ///< the tip above the monsters
constexpr const char* kMonster = "goHuntingMonster";  ///< the monster row template

/// The monsters' list's content, where its rows stand.
std::string MonsterContent() { return std::string(kMonsterList) + "/goContent"; }

// The cast gives null when the port holds nothing or another implementation, so callers have to
// test the result before using it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void SetColour(eng::Text* text, const eng::Color& colour) {
    if (text) {
        text->SetColor(colour);
    }
}

}  // namespace

// The dialog's widgets, each named once: the close button, the countdown, the rules button, the two tabs, the main
// tab's node with the level picker, the attempts, the item, the points, the free and the plus searches, the tip, the
// monsters' parent with their template, the ranking reward and quest buttons, the ranking list with its row template
// and its tip, and the shop tab's store page.
const BindTable<UISlgHunting>& UISlgHunting::Bindings() {
    // Built on the first call and shared by all later ones; the reference stays valid because the
    // table is a function-local static.
    static const BindTable<UISlgHunting> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgHunting;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::Button(kTabMain, &U::_btnTabMain, &U::ShowMainTab),
            Bind::Button(kTabShop, &U::_btnTabShop, &U::ShowShopTab),
            Bind::Object("goMainNode", &U::_goMainNode),
            Bind::Text("txtNumber", &U::_txtNumber),
            Bind::OnClick("btnSub", &U::OnClickSub),
            Bind::Widget(eng::WidgetRow{"sliderCount", K::Slider, {}}, &U::_sliderCount),
            Bind::OnClick("btnAdd", &U::OnClickAdd),
            Bind::Text("txtTodayCount", &U::_txtTodayCount),
            Bind::Part("goResItem", &U::_goResItem),
            Bind::Text("txtPoint", &U::_txtPoint),
            Bind::Button("btnHuntingFree", &U::_btnHuntingFree, &U::OnClickFree),
            Bind::Text("txtFree", &U::_txtFree),
            Bind::Object("goOnceText", &U::_goOnceText),
            Bind::Text("txtOnceNumber", &U::_txtOnceNumber),
            Bind::Image("imgFreeDot", &U::_imgFreeDot),
            Bind::OnClick("btnHuntingPlus", &U::OnClickPlus),
            Bind::Text("txtPlusNumber", &U::_txtPlusNumber),
            Bind::Image("imgPlusDot", &U::_imgPlusDot),
            Bind::Text(kTips, &U::_txtTips),
            Bind::Widget(eng::WidgetRow{MonsterContent(), K::Go, {}}, &U::_goContent),
            Bind::Widget(eng::WidgetRow{kMonster, K::Registered, "UISlgHuntingMonster"}, &U::_goHuntingMonster),
            Bind::OnClick("btnRankReward", &U::OnClickRankReward),
            Bind::Button(kQuest, &U::_btnQuest, &U::OnClickQuest),
            Bind::Part("svfScrollView", &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{"UISlgHuntingItem", K::Registered, "UISlgHuntingItem"}, &U::_rankItem),
            Bind::Text("txtRankTip", &U::_txtRankTip),
            // The shop tab is the event store page.
            Bind::Widget(eng::WidgetRow{kStore, K::Registered, "UICommonStore"}, &U::_store),
        };
    }();
    return table;
}

// How the widgets are laid out: each tab's picture and badge, the monsters one below the other in a list that clips
// and scrolls them, the two row templates (saved hidden), the quest's badge, and the store page as its other hosts lay
// it out.
const LayoutHintTable& UISlgHunting::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // The names are copied into std::string so that the child paths below can be joined with
        // +, which two plain character pointers do not allow.
        const std::string tabMain = kTabMain;
        const std::string tabShop = kTabShop;
        const std::string quest = kQuest;
        const std::string dot = "/RedDot";
        LayoutHintTable t{
            HintFor(tabMain),
            {tabMain + "/" + kTabImage, K::Img, {}},
            {tabMain + dot, K::Registered, "RedDotCom"},
            HintFor(tabShop),
            {tabShop + "/" + kTabImage, K::Img, {}},
            {tabShop + dot, K::Registered, "RedDotCom"},
            HintFor(kTips),
            {kMonsterList, K::Svf, {}},
            HintWithParts(MonsterContent(), {"VerticalLayoutGroup"}),
            HiddenHint(kMonster),
            HintFor(quest),
            {quest + dot, K::Registered, "RedDotCom"},
            HiddenHint("UISlgHuntingItem"),
        };
        Append(t, store_rows::CommonStorePageHints(kStore));
        return t;
    }();
    return hints;
}

void UISlgHunting::RegisterClass() {
    RegisterBoundWithHints<UISlgHunting, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgHunting::Awake() {
    CGameUI::Awake();
    // The list gets its row template here, before UpdateRank first hands it rows.
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(_rankItem.get());
    }
    // Only changes that notify reach this listener. The dialog moves the slider itself with
    // SetValueWithoutNotify, so its own updates do not come back as a new pick.
    if (_sliderCount) {
        _sliderCount->onValueChanged.AddListener(eng::Delegate<void(float)>([this](float v) { OnSliderChanged(v); }));
    }
}

void UISlgHunting::OnClickRankReward() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kRankDialog, nullptr, true);
    }
}

void UISlgHunting::OnClickQuest() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kQuestDialog, nullptr, true);
    }
}

void UISlgHunting::OnClickInfo() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogData(Localization::GetText("slg_hunting_14"), Localization::GetText("slg_hunting_15")))));
    }
}

// Looks the component up on each call and gives null when the node is absent or carries no store
// page.
CommonStorePage* UISlgHunting::Store() const {
    eng::SceneObject* node = _store.get();
    return node ? node->GetComponent<CommonStorePage>() : nullptr;
}

void UISlgHunting::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handlers are registered before ReqMonsterList is called below, so a reply finds its
    // handler in place however soon it arrives.
    RegEventHandler<CEvent::SLGMonsterListSuccess>([this](const EventSender&, const CEvent::SLGMonsterListSuccess& e) {
        SlgEnemyInfoManager::CheckHuntingDot();
        UpdateMonster(e.units);
    });
    // Redraws the counters and the search buttons only; the monster cells wait for their own list
    // event.
    RegEventHandler<CEvent::SLGHuntingUpdateUI>([this](const EventSender&, const CEvent::SLGHuntingUpdateUI&) {
        SlgEnemyInfoManager::CheckHuntingDot();
        UpdateProp();
        UpdateButton();
    });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            SlgEnemyInfoManager::CheckHuntingDot();
        });
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) { UpdateRank(); });
    SlgEnemyInfoManager::Instance()->ReqMonsterList();

    // Cleared first, so that a configuration copied in an earlier showing does not survive when
    // the activity is no longer found.
    _config.reset();
    if (const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kActivity)) {
        _config = *config;
    }
    _normalConfig = ConfigHelper::CfgNormalData();
    _propConfig = PropMgr::Instance()->GetPropConfig(SlgEnemyInfoManager::kHuntingItem);
    const int32_t passed = SlgCityInfoManager::Instance()->GetSelfCityInfo().passedMonsterLevel;
    // The top level on offer is one above the last one beaten, capped by the highest that exists.
    // With 12 beaten and a maximum of 50 it is 13; with 50 beaten it stays 50. The sum is done in
    // 64 bits so that adding 1 cannot overflow.
    const int64_t next = static_cast<int64_t>(passed) + 1;
    _remainNumber = static_cast<int32_t>(std::min<int64_t>(SlgEnemyInfoManager::GetMonsterMaxLevel(), next));
    _touchNumber = _remainNumber;
    // Without the activity there is no end time to count down to, so the dialog closes before the
    // badges, the ranking request and the timer are set up.
    if (!_config) {
        Close();
        return;
    }
    // Cells left from an earlier showing stay in the pool but are hidden until the new monster
    // list arrives.
    for (const auto& cell : _monsterList) {
        if (cell) {
            SetShown(&cell->GameObject(), false);
        }
    }
    const std::pair<eng::SceneObject*, const char*> dots[] = {
        {_btnTabMain.get(), "tabMain"}, {_btnTabShop.get(), "tabShop"}, {_btnQuest.get(), "tabMain_quest"}};
    for (const auto& [button, key] : dots) {
        // A button or badge that is missing from the layout is skipped, and the other badges are
        // still set up.
        eng::SceneObject* dot = button ? button->FindChild("RedDot") : nullptr;
        if (auto* com = dot ? dot->GetComponent<RedDotCom>() : nullptr) {
            com->SetInfo(SlgEnemyInfoManager::kHuntingFunc, key);
        }
    }
    ShowMainTab();
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(kRank, nullptr, true);
    }
    // Cancelling first keeps a single repeat running if the dialog is enabled again; the zero
    // delay fills the countdown without waiting for a full interval.
    CancelInvoke(&UISlgHunting::OnTimer);
    InvokeRepeating(&UISlgHunting::OnTimer, 0, 1);
}

// The timer and the handlers call back into this object, so both are removed before the base class
// finishes disabling.
void UISlgHunting::OnUIDisable() {
    CancelInvoke(&UISlgHunting::OnTimer);
    CEventManager::UnregEventHandler(this);
    CGameUI::OnUIDisable();
}

// A null list and an index past the end are treated alike: both give no value, and the caller
// chooses between a default and doing nothing.
std::optional<int32_t> UISlgHunting::Element(const std::vector<int32_t>* list, size_t i, const char* what) {
    if (list && i < list->size()) {
        return (*list)[i];
    }
    // Required configuration; a short list would otherwise be read past its end.
    if (_reportedMissing.insert(std::string(what) + "[" + std::to_string(i) + "]").second) {
        eng::Logger::Write(eng::LogType::Error, "UISlgHunting: the configuration has no " + std::string(what) + "[" +
                                                    std::to_string(i) + "]");
    }
    return std::nullopt;
}

// Index 1 is the number of free searches; index 0 is the number shown on the button once those are
// used up.
std::optional<int32_t> UISlgHunting::FreeAt(size_t i) {
    return Element(_normalConfig ? &_normalConfig->slgHuntingFree : nullptr, i, "slgHuntingFree");
}

// Index 0 is the item cost of the single search and index 1 that of the plus search.
std::optional<int32_t> UISlgHunting::ArgAt(size_t i) {
    return Element(_propConfig ? &_propConfig->args : nullptr, i, "args of item 25207");
}

// Both pictures and both pages are switched together, so one tab looks selected and its page is
// the one shown.
void UISlgHunting::SetTabs(bool main) {
    const auto tab = [](eng::SceneObject* button, const char* sprite) {
        eng::SceneObject* img = button ? button->FindChild(kTabImage) : nullptr;
        ImageRefHelperExt::SetSpriteDynamic(img ? img->GetComponent<eng::Image>() : nullptr, sprite, kTabRoot, true);
    };
    tab(_btnTabMain.get(), main ? "ui_slg_xz_bg_01" : "ui_slg_xz_bg_02");
    tab(_btnTabShop.get(), main ? "ui_slg_xz_bg_02" : "ui_slg_xz_bg_01");
    SetShown(_goMainNode.get(), main);
    SetShown(_store.get(), !main);
}

void UISlgHunting::ShowMainTab() {
    SetTabs(true);
    UpdateMainTab();
}

// The store receives its two configurations each time the tab opens. Besides the tab button, a tap
// on the item widget leads here through the callback set in UpdateProp.
void UISlgHunting::ShowShopTab() {
    SetTabs(false);
    if (CommonStorePage* store = Store()) {
        ActivityMgr* acts = ActivityMgr::Instance();
        store->SetConfig(acts->GetConfigFromServerType(kFirstShop, kActivity),
                         acts->GetConfigFromServerType(kSecondShop, kActivity));
    }
}

void UISlgHunting::UpdateMainTab() {
    UpdateLevel();
    UpdateRank();
    UpdateProp();
    // The plus cost comes from configuration, so it is written here once per tab switch, while
    // UpdateButton recolours it as the item count changes. A missing cost leaves the text as it
    // was.
    if (const auto plus = ArgAt(1)) {
        SetText(_txtPlusNumber.get(), std::to_string(*plus));
    }
    UpdateButton();
}

// Places the slider at level ÷ top level, so level 3 of 12 rests at 0.25. The value is set without
// notifying, since OnSliderChanged truncates and a rounding error could otherwise lower the level
// just picked.
void UISlgHunting::UpdateLevel() {
    // With nothing to pick the slider rests at 0 rather than at 1 ÷ 0.
    const float step = _remainNumber > 0 ? 1.0F / static_cast<float>(_remainNumber) : 0.0F;
    if (_sliderCount) {
        _sliderCount->SetValueWithoutNotify(step * static_cast<float>(_touchNumber));
    }
    SetText(_txtNumber.get(), std::to_string(_touchNumber));
}

// Turns the slider position back into a level by dividing by the step and dropping the fraction:
// with 10 levels, 0.37 gives about 3.7 and so level 3.
void UISlgHunting::OnSliderChanged(float value) {
    if (_remainNumber <= 0) {
        return;
    }
    const float step = 1.0F / static_cast<float>(_remainNumber);
    const float picked = value / step;
    // The far end is compared as a float first, so a full slider yields exactly the top level and
    // a quotient slightly above it cannot exceed the range.
    _touchNumber = picked >= static_cast<float>(_remainNumber) ? _remainNumber : static_cast<int32_t>(picked);
    // Level 0 cannot be picked. With 10 levels, 0.05 truncates to 0, so the level becomes 1 and
    // the handle moves to 0.1, without notifying so that this method is not entered again.
    if (_touchNumber <= 0) {
        _touchNumber = 1;
        if (_sliderCount) {
            _sliderCount->SetValueWithoutNotify(step);
        }
    }
    SetText(_txtNumber.get(), std::to_string(_touchNumber));
}

void UISlgHunting::OnClickSub() {
    // Stepping down stops at level 1, the same floor the slider keeps.
    _touchNumber = std::max(_touchNumber - 1, 1);
    UpdateLevel();
}

void UISlgHunting::OnClickAdd() {
    // Stepping up stops at the top level worked out in OnUIEnable.
    _touchNumber = std::min(_touchNumber + 1, _remainNumber);
    UpdateLevel();
}

void UISlgHunting::UpdateProp() {
    if (UIResItem* res = _goResItem.get()) {
        res->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), SlgEnemyInfoManager::kHuntingItem, false);
        res->SetCallback([this] { ShowShopTab(); });
    }
    // The outer list is tested for being empty before its first entry is taken; a null pointer
    // then makes Element report the gap, and the limit is shown as 0.
    const std::vector<int32_t>* drop =
        _normalConfig && !_normalConfig->slgHuntingDrop.empty() ? &_normalConfig->slgHuntingDrop[0] : nullptr;
    const int32_t limit = Element(drop, 1, "slgHuntingDrop[0]").value_or(0);
    SetText(_txtTodayCount.get(),
            Localization::GetText("slg_hunting_04", SlgEnemyInfoManager::GetHuntingTodayProp(), limit));
    // Points read as 0 while no rank manager is available.
    const RankMgr* ranks = Ranks();
    SetText(_txtPoint.get(), std::to_string(ranks ? ranks->GetOwnPoint(static_cast<int32_t>(kRank)) : 0));
}

void UISlgHunting::UpdateButton() {
    const int64_t owned = PropMgr::Instance()->GetPropsCountById(SlgEnemyInfoManager::kHuntingItem);
    // A missing limit counts as 0, which leaves no free search to offer and shows the paid state.
    const int32_t limit = FreeAt(1).value_or(0);
    const int32_t used = SlgEnemyInfoManager::GetHuntingFreeCount();
    const bool free = used < limit;
    // The text shows what is left, not what is used: a limit of 3 with 1 used reads (2/3). The
    // subtraction is done in 64 bits so that it cannot overflow.
    SetText(_txtFree.get(), Localization::GetText("slg_hunting_08") +
                                text::Format("({0}/{1})", static_cast<int64_t>(limit) - used, limit));
    SetShown(_txtFree.get(), free);
    eng::Image* sprite = _btnHuntingFree ? _btnHuntingFree->GetComponent<eng::Image>() : nullptr;
    ImageRefHelperExt::SetSpriteDynamic(sprite, free ? "btn_02" : "btn_01", kButtonRoot);
    SetShown(_goOnceText.get(), !free);
    if (!free) {
        SetText(_txtOnceNumber.get(), std::to_string(FreeAt(0).value_or(0)));
    }
    const auto once = ArgAt(0);
    const auto plus = ArgAt(1);
    // An unknown cost counts as not affordable, so its number turns to the short colour and it
    // lights no dot. Owning exactly the cost is enough.
    const bool onceOk = once && owned >= *once;
    const bool plusOk = plus && owned >= *plus;
    SetColour(_txtPlusNumber.get(), plusOk ? eng::Color::White() : kShortColor);
    SetColour(_txtOnceNumber.get(), onceOk ? eng::Color::White() : kShortColor);
    // The single search shows its dot for either reason, a free search left or enough items to pay
    // for one; the plus search has no free variant.
    SetShown(_imgFreeDot.get(), free || onceOk);
    SetShown(_imgPlusDot.get(), plusOk);
}

bool UISlgHunting::AtMonsterCap() {
    // Before a list has been received there is nothing to count, so the search is let through.
    if (!_dataUnits) {
        return false;
    }
    const auto cap = Element(_normalConfig ? &_normalConfig->slgHuntingAtt : nullptr, 1, "slgHuntingAtt");
    if (!cap) {
        return true;  // no cap known: the search does nothing
    }
    // The cap itself already blocks: with a cap of 5, four monsters let the search go on and five
    // show the tip.
    if (static_cast<int64_t>(_dataUnits->size()) >= *cap) {
        UIPopupTips::ShowLocalized(kCapKey);
        return true;
    }
    return false;
}

void UISlgHunting::OnClickFree() {
    if (AtMonsterCap()) {
        return;
    }
    // With the limit unknown it cannot be told whether the search would be free, so nothing is
    // sent.
    const auto limit = FreeAt(1);
    if (!limit) {
        return;
    }
    // Once the free searches are used up, the same button becomes the paid single search and goes
    // through the item check in PaidSearch.
    if (SlgEnemyInfoManager::GetHuntingFreeCount() >= *limit) {
        PaidSearch(ArgAt(0));
        return;
    }
    // The leading true marks the request as free, while PaidSearch sends false. The item argument
    // is sent along in both cases, but here the owned count is not checked.
    if (const auto number = ArgAt(0)) {
        SlgEnemyInfoManager::Instance()->ReqSeekMonster(true, _touchNumber, *number);
    }
}

void UISlgHunting::OnClickPlus() {
    if (AtMonsterCap()) {
        return;
    }
    PaidSearch(ArgAt(1));
}

// Shared by both paid buttons. An unknown cost sends nothing, and too few items only show a tip.
// The item count is not changed here; the counters are redrawn when SLGHuntingUpdateUI arrives.
void UISlgHunting::PaidSearch(std::optional<int32_t> cost) {
    if (!cost) {
        return;
    }
    if (PropMgr::Instance()->GetPropsCountById(SlgEnemyInfoManager::kHuntingItem) < *cost) {
        UIPopupTips::ShowLocalized(kShortKey);
        return;
    }
    SlgEnemyInfoManager::Instance()->ReqSeekMonster(false, _touchNumber, *cost);
}

void UISlgHunting::UpdateMonster(const std::shared_ptr<const std::vector<std::shared_ptr<ZoneUnitData>>>& units) {
    // Kept for AtMonsterCap, which counts the list on the next search. A null list is stored too
    // and switches that check off.
    _dataUnits = units;
    if (!units) {
        for (const auto& cell : _monsterList) {
            if (cell) {
                SetShown(&cell->GameObject(), false);
            }
        }
        SetShown(_txtTips.get(), true);
        return;
    }
    SetShown(_txtTips.get(), units->empty());
    // Walks the longer of the two lists. Two monsters with five cells fill two and hide three;
    // five monsters with two cells fill those and clone three more.
    const size_t count = std::max(units->size(), _monsterList.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= units->size()) {
            if (_monsterList[i]) {
                SetShown(&_monsterList[i]->GameObject(), false);
            }
            continue;
        }
        // Indexes rise by one and each pass either appends a cell or returns, so here i equals the
        // pool's size and the access to _monsterList[i] below stays in range.
        if (i >= _monsterList.size()) {
            eng::SceneObject* tmpl = _goHuntingMonster.get();
            eng::SceneObject* parent = _goContent.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            // Without a template, a parent or the cell component no further cell can be made, so
            // the rest of the list is given up.
            auto* cell = copy ? copy->GetComponent<UISlgHuntingMonster>() : nullptr;
            if (!cell) {
                return;
            }
            // Set once when the cell is made; reused cells keep it, and it lets a cell close this
            // dialog.
            cell->SetCallback([this] { Close(); });
            _monsterList.emplace_back(cell);
        }
        UISlgHuntingMonster* cell = _monsterList[i].get();
        // The pool holds references, so an entry is tested again before use.
        if (cell) {
            SetShown(&cell->GameObject(), true);
            cell->SetConfig((*units)[i]);
        }
    }
}

void UISlgHunting::OnTimer() {
    // The cells are ticked first, so their timers advance even when there is no activity
    // configuration.
    for (const auto& cell : _monsterList) {
        if (cell) {
            cell->UpdateTimer();
        }
    }
    if (!_config) {
        return;
    }
    // The end in 64 bits: minutes and server seconds from the server, however large.
    const int64_t end = static_cast<int64_t>(_config->durationTime) * 60 + _config->startTime;
    // Worked out afresh from server time on each tick, so a late tick adds no drift. With a start
    // of 1000 and a duration of 2 minutes the end is 1120: at 1119 one second is still shown, at
    // 1120 the dialog closes.
    const int64_t remaining = end - Utility::GetServerTime();
    if (remaining < 1) {
        CancelInvoke(&UISlgHunting::OnTimer);
        Close();
        return;
    }
    // The remaining time is capped at the int32 maximum before the cast, so a very distant end
    // cannot wrap into a negative number.
    SetText(_txtTimer.get(),
            Localization::GetText("remain_time") + Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(
                                                       remaining, std::numeric_limits<int32_t>::max()))));
}

void UISlgHunting::UpdateRank() {
    RankMgr* ranks = Ranks();
    RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(kRank) : nullptr;
    // The dialog keeps its own copy of the list, so the rows on show do not depend on the
    // manager's list staying in place. No manager or no data gives an empty list, which clears the
    // rows and shows the tip.
    _rankRows = list ? *list : RankMgr::PlayerList{};
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(_rankRows));
        svf->RefreshItems(true);
    }
    SetShown(_txtRankTip.get(), _rankRows.empty());
}

}  // namespace wendle
