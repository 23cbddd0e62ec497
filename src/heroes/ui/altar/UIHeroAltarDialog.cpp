// The hero roster dialog: its lines in groups, counters, training dot, recycled lines, buttons and tutorial hooks.
#include "heroes/ui/altar/UIHeroAltarDialog.h"

#include <algorithm>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/ui/altar/UIHeroClassifyItem.h"
#include "heroes/ui/altar/UIHeroRowItems.h"
#include "heroes/ui/cells/HeroCellOpen.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// The card row, header and card templates.
constexpr const char* kTemplates[] = {"UIHeroRowItems", "UIHeroClassifyItem", "UIHeroBagItem2"};
constexpr const char* kDrill = "btnDrill";  ///< the drill button

using widget_show::SetShown;
using widget_show::SetText;

// `OpenByName` passes these strings to `OpenUI` as lookup keys, so each has to match the name its
// dialog is opened by elsewhere.
constexpr const char* kRecruitDialog = "UIHeroRecruitDialog";
constexpr const char* kExchangeDialog = "UIHeroExchangeDialog";
constexpr const char* kBookDialog = "UIHeroBook";
constexpr const char* kDrillDialog = "UIHeroDrillDialog";

void OpenByName(const char* name, bool needwait) { DialogsPort::Current()->OpenUI(name, nullptr, needwait); }

/// The level of the player's first building of `kind`; a missing building counts as level 1.
int32_t BuildingLevel(int32_t kind) {
    // Counting a missing building as level 1 means a requirement of level 1 is met without it,
    // while a requirement of level 2 is not.
    const auto building = BuildingMgr::Instance()->GetBuildingData(kind);
    return building ? building->Level() : 1;
}

// Null stands both for no guide manager and for an altar tutorial that is not running, so callers
// test one pointer and then compare the step.
GuideMgr* AltarGuide() {
    GuideMgr* guide = GuideMgr::Instance();
    return guide && guide->IsGuideHeroAltar() ? guide : nullptr;
}

void FireGuideNext(const void* sender) { CEventManager::FireEvent(EventSender(sender), CEvent::GuideTriggerNext{}); }

}  // namespace

// The roster's widgets, each named once: the lines' list, the three hidden line templates (a card row, a group
// header and a card), the bag's expansion, the counters, the title, the training button with its dot, and the
// buttons.
const BindTable<UIHeroAltarDialog>& UIHeroAltarDialog::Bindings() {
    using U = UIHeroAltarDialog;
    // The three templates are bound by their position in `kTemplates`, so reordering that array
    // without these rows would bind the wrong names to the fields.
    static const BindTable<U> table{
        Bind::Part("svfScrollView", &U::svfScrollView),
        Bind::Part(kTemplates[0], &U::_rowItem),
        Bind::Part(kTemplates[1], &U::_classifyItem),
        Bind::Part(kTemplates[2], &U::_heroItem),
        Bind::Button("btnExpand", &U::btnExpand, &U::OnClickExpand),
        Bind::Text("txtHeroNumber", &U::txtHeroNumber),
        Bind::Text("txtPointNumber", &U::txtPointNumber),
        Bind::Text("txtGXNumber", &U::txtGXNumber),
        Bind::Text("txtTitle", &U::txtTitle),
        Bind::Button(kDrill, &U::btnDrill, &U::OnClickDrill),
        Bind::Image("imgDrillDot", &U::imgDrillDot),
        Bind::OnClick("btnExchange", &U::OnClickExchange),
        Bind::OnClick("btnLottery", &U::OnClickLottery),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::OnClick("btnReturn", &U::OnClickReturn),
        Bind::OnClick("btnBook", &U::OnClickBook),
    };
    return table;
}

// How the widgets are laid out: the card row, header and card templates saved hidden, the drill button greyable.
const LayoutHintTable& UIHeroAltarDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        for (const char* name : kTemplates) {
            eng::WidgetRow row = HiddenHint(name);
            t.push_back(std::move(row));
        }
        // `btnDrill` is held as a `GrayGraphics`, so a synthesised button has to carry that part
        // for `InitBagData` to grey it.
        eng::WidgetRow drill = HintWithParts(kDrill, {"GrayGraphics"});
        t.push_back(std::move(drill));
        return t;
    }();
    return hints;
}

void UIHeroAltarDialog::RegisterClass() {
    // The three cell classes used as templates are registered along with the dialog, so one call
    // covers the whole screen.
    UIHeroBagItem2::RegisterClass();
    UIHeroClassifyItem::RegisterClass();
    UIHeroRowItems::RegisterClass();
    RegisterBoundWithHints<UIHeroAltarDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroAltarDialog::Awake() {
    CGameUI::Awake();
    // The templates serve only as sources for copies and for measuring; left visible, they would
    // show as stray lines without data.
    SetShown(_rowItem.get(), false);
    SetShown(_classifyItem.get(), false);
    SetShown(_heroItem.get(), false);
    SetText(txtTitle, Localization::GetText("building44_name"));
    SetShown(txtTitle, true);
    if (svfScrollView) {
        svfScrollView->SetUpdateFunc([this](int32_t i, eng::RectTransform* item) { FillItem(i, item); });
        // Sizes are read from the templates because the list can ask about a line that has no
        // object yet. Headers and card rows may differ in height, so the kind is looked up per
        // index. An index outside the lines is measured as a card row, and a missing template
        // gives a zero size.
        svfScrollView->SetItemSizeFunc([this](int32_t i) {
            const HeroAltarRowData* line = LineAt(i);
            eng::Component* tmpl = line && line->RowType == EHeroAltarRowType::Classify
                                       ? static_cast<eng::Component*>(_classifyItem.get())
                                       : static_cast<eng::Component*>(_rowItem.get());
            eng::RectTransform* rt = widget_show::Rect(tmpl);
            return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
        });
        svfScrollView->SetItemGetAndRecycleFunc([this](int32_t i) { return GetItem(i); },
                                                [this](int32_t i, eng::RectTransform* item) { RecycleItem(i, item); });
    }
}

void UIHeroAltarDialog::OnUIEnable() {
    // Dropping earlier registrations first keeps a second show from leaving two purchase handlers,
    // which would rebuild the list twice for one purchase.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchase(); });
    if (GuideMgr* guide = AltarGuide(); guide && guide->GuideHeroAltarIndex() == kGuideShowStep) {
        FireGuideNext(this);
    }
    _heroMgr = HeroMgr::Instance();
    ShowContent();
}

void UIHeroAltarDialog::OnUIDisable() {
    RecycleAll();
    CEventManager::UnregEventHandler(this);
    // Hiding the roster at step 2 or 3 breaks the tutorial off; at step 4 it goes on without this
    // screen.
    if (GuideMgr* guide = AltarGuide(); guide && guide->GuideHeroAltarIndex() != kGuideKeepStep) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
    }
}

void UIHeroAltarDialog::ShowContent() {
    // The lines must exist before the list is updated: `InitScrollView` passes on their count, and
    // the list's callbacks then index `_rowDatas`.
    InitBagData();
    InitScrollView();
}

void UIHeroAltarDialog::InitScrollView() {
    if (svfScrollView) {
        svfScrollView->UpdateData(static_cast<int32_t>(_rowDatas.size()), true);
    }
}

void UIHeroAltarDialog::InitBagData() {
    // `ShowContent` and `InitBagData` are public, so they may run before `OnUIEnable` has set the
    // manager.
    if (!_heroMgr) {
        _heroMgr = HeroMgr::Instance();
    }
    _bagSize = _heroMgr->GetHeroBagSize();
    const HeroMgr::BagItems& list = _heroMgr->GetHeroAndMaterial(true, false);
    _bagMaxSize = _heroMgr->GetHeroBagMaxSize();
    HeroMgr::BagItems heroes;
    HeroMgr::BagItems pieces;
    HeroMgr::BagItems powers;
    for (const HeroMgr::BagItemPtr& entry : list) {
        if (!entry) {
            continue;
        }
        // An entry that is neither hero nor piece lands in the power group, so no entry is lost
        // from the list. With 7 heroes, 3 pieces and 1 other entry the lines are header, 5, 2,
        // header, 3, header, 1: seven lines in all.
        if (entry->IsHero()) {
            heroes.push_back(entry);
        } else if (entry->IsPiece()) {
            pieces.push_back(entry);
        } else {
            powers.push_back(entry);
        }
    }
    // Card rows are given shared pointers to these lines by `FillItem`. Emptying each line first
    // lets go of its bag entries even if a pointer to the line outlives the list.
    for (const auto& line : _rowDatas) {
        line->Clear();
    }
    _rowDatas.clear();
    const int32_t rankSlots = VipMgr::Instance()->GetJXHeroSolts();
    // The slots from `GetJXHeroSolts` are taken off before the comparison, so they do not use up
    // room for expansion. With a capacity of 110, 10 such slots and a limit of 105, 100 is below
    // 105 and the button stays, though 110 is not.
    SetShown(btnExpand, _bagSize - rankSlots < _bagMaxSize);
    // A header is added even when its group is empty, so an empty bag still gives three lines.
    const auto header = [this](EHeroAltarClassifyType type) {
        _rowDatas.push_back(std::make_shared<HeroAltarRowData>(EHeroAltarRowType::Classify, type));
    };
    header(EHeroAltarClassifyType::Hero);
    HeroAltarRowData::AppendRows(heroes, false, _rowDatas);
    header(EHeroAltarClassifyType::Piece);
    HeroAltarRowData::AppendRows(pieces, false, _rowDatas);
    header(EHeroAltarClassifyType::Power);
    HeroAltarRowData::AppendRows(powers, false, _rowDatas);
    SetHonor(list);
    // The left number counts the whole list, pieces and power entries included, not just the
    // heroes.
    SetText(txtHeroNumber, text::Format("{0}/{1}", static_cast<int64_t>(list.size()), _bagSize));
    SetText(txtGXNumber, text::Format("{0:N0}", BagMgr::Instance()->GetResNum(EType::TYPE_HERO_HONOR, 0)));
    const bool open = ActivityMgr::Instance()->IsActivityOpenLocal(kDrillActivity);
    // The button turns grey if either check fails. `OnClickDrill` repeats both checks and has a
    // separate answer for each failure.
    if (btnDrill) {
        btnDrill->SetGray(!(open && _heroMgr->CheckHeroTop()));
    }
    // While the training activity is closed the dot stays hidden and its rules are not evaluated.
    SetShown(imgDrillDot, open && CheckDrillDot());
}

void UIHeroAltarDialog::SetHonor(const HeroMgr::BagItems& list) {
    int64_t total = 0;
    for (const HeroMgr::BagItemPtr& entry : list) {
        // This reads the field `isHero`, whereas the grouping in `InitBagData` calls `IsHero()`,
        // so the total need not match the cards under the hero header.
        if (!entry || !entry->isHero) {
            continue;
        }
        if (const std::shared_ptr<HeroData> hero = entry->GetHeroData()) {
            total += hero->Score();
        }
    }
    SetText(txtPointNumber, text::Format("{0:N0}", total));
}

// The rules are tried one after another and the first that holds lights the dot; later ones are
// then not looked at.
bool UIHeroAltarDialog::CheckDrillDot() {
    HeroMgr& heroes = *HeroMgr::Instance();
    const auto normal = JCNormal::Instance();
    const int64_t cd = normal ? normal->normal.heroTrainingSeatCD : 0;
    const int64_t now = Utility::GetServerTime();
    for (const auto& [key, slot] : heroes.GetDrillHero()) {
        // The remaining cool-down is taken as a 32-bit number, as the server's counters are.
        const auto left = static_cast<int32_t>(slot->timestamp + cd - now);
        // First rule: an empty seat whose cool-down is over. With a timestamp of 1000 and a
        // cool-down of 600, at 1599 one unit is left and the seat does not count; at 1600 nothing
        // is left and it does.
        if (left < 1 && slot->hero_id == 0) {
            return true;
        }
    }
    std::vector<std::shared_ptr<const JCHeroTrainingSetData>> rows = heroes.GetTrainingSetData();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    for (const auto& row : rows) {
        // Second rule: the building is still below the level a seat asks for, but the player holds
        // enough of the item that unlocks it. `unlock1` holds the building kind and then the
        // level; the size checks come first because both lists are indexed.
        if (row->unlock1.size() >= 2 && !row->unlock2.empty() && BuildingLevel(row->unlock1[0]) < row->unlock1[1] &&
            PropMgr::Instance()->GetPropsCountById(row->unlock2[0].id) >= row->unlock2[0].number) {
            return true;
        }
    }
    // Third rule: the next training break can be paid for. Without a next break the rule is
    // skipped.
    if (const auto next = heroes.GetNextDrillBreakConfig();
        next && BagMgr::Instance()->CheckResEnough(&next->cost1, BagMgr::ShowPopAction{})) {
        return true;
    }
    // Fourth rule: the seat is not open yet, its building is high enough and the full `unlock2`
    // cost can be paid. It covers the levels the second rule leaves out: for a required level of
    // 10, a building at 8 belongs to the second rule and one at 10 to this one.
    for (const auto& row : rows) {
        if (!heroes.GetDrillFromSlot(row->ID) && row->unlock1.size() >= 2 &&
            BuildingLevel(row->unlock1[0]) >= row->unlock1[1] &&
            BagMgr::Instance()->CheckResEnough(&row->unlock2, BagMgr::ShowPopAction{})) {
            return true;
        }
    }
    return false;
}

void UIHeroAltarDialog::OnPurchase() {
    // The list is reset while `_rowDatas` still describes the lines on show. After a rebuild the
    // same indices could mean other lines.
    RecycleAll();
    ShowContent();
}

void UIHeroAltarDialog::RecycleAll() {
    if (svfScrollView) {
        svfScrollView->ResetScorll();
    }
}

const HeroAltarRowData* UIHeroAltarDialog::LineAt(int32_t index) const {
    // The pointer is borrowed from `_rowDatas` and ends with the next `InitBagData`, so callers
    // look the line up again instead of storing it.
    return index >= 0 && static_cast<size_t>(index) < _rowDatas.size() ? _rowDatas[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

size_t UIHeroAltarDialog::PoolSize(EHeroAltarRowType type) const {
    // A lookup with `find` leaves the map unchanged; a kind that was never pooled counts as zero.
    const auto it = _listPool.find(type);
    return it == _listPool.end() ? 0 : it->second.size();
}

eng::RectTransform* UIHeroAltarDialog::GetItem(int32_t index) {
    const HeroAltarRowData* line = LineAt(index);
    if (!line) {
        return nullptr;
    }
    std::vector<eng::Ref<eng::RectTransform>>& pool = _listPool[line->RowType];
    // A pooled reference may have lost its object. Such entries are dropped until a live one turns
    // up or the pool is empty, and then a new copy is made.
    while (!pool.empty()) {
        eng::RectTransform* item = pool.back().get();
        pool.pop_back();
        if (item) {
            item->GameObject().SetActive(true);
            // The kind is noted when the object is handed out, because `RecycleItem` cannot rely
            // on the index to tell it later.
            _liveKinds[item] = line->RowType;
            return item;
        }
    }
    eng::Component* tmpl = line->RowType == EHeroAltarRowType::Classify
                               ? static_cast<eng::Component*>(_classifyItem.get())
                               : static_cast<eng::Component*>(_rowItem.get());
    if (!tmpl || !svfScrollView || !svfScrollView->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), svfScrollView->content());
    if (!copy) {
        return nullptr;
    }
    copy->SetName("line" + std::to_string(linesMade_++));  // a name of its own, to be found by
    // The template was hidden in `Awake`, so its copy has to be switched on here.
    copy->SetActive(true);
    auto* rt = widget_show::Rect(copy);
    if (rt) {
        _liveKinds[rt] = line->RowType;
    }
    return rt;
}

void UIHeroAltarDialog::RecycleItem(int32_t index, eng::RectTransform* item) {
    if (!item) {
        return;
    }
    const auto live = _liveKinds.find(item);
    const HeroAltarRowData* line = LineAt(index);
    // The noted kind goes before the line now at the index. With 6 heroes, index 2 is a card row;
    // after one leaves, index 2 is the next group's header. Going by the index would put the card
    // row into the header pool, and `FillItem` would later find no header component on it.
    const EHeroAltarRowType type =
        live != _liveKinds.end() ? live->second : (line ? line->RowType : EHeroAltarRowType::Data);
    // The note is erased only after its kind was read, and `_liveKinds` keeps just the objects in
    // use.
    if (live != _liveKinds.end()) {
        _liveKinds.erase(live);
    }
    item->GameObject().SetActive(false);
    _listPool[type].emplace_back(item);
}

void UIHeroAltarDialog::FillItem(int32_t index, eng::RectTransform* item) {
    const HeroAltarRowData* line = LineAt(index);
    if (!line || !item) {
        return;
    }
    if (line->RowType == EHeroAltarRowType::Classify) {
        if (auto* header = item->GameObject().GetComponent<UIHeroClassifyItem>()) {
            header->SetShowData(line);
        }
    } else if (auto* row = item->GameObject().GetComponent<UIHeroRowItems>()) {
        // A card row takes the shared pointer, not the bare one, together with the card template,
        // since the row's own object holds no reference to this dialog's template.
        row->SetShowData(_rowDatas[static_cast<size_t>(index)], _heroItem.get());
    }
}

void UIHeroAltarDialog::OnClickExpand() {
    const int32_t cost = HeroMgr::Instance()->ExtandCost();
    // Too few credits lead to the payment prompt for the cost; otherwise the expansion still has
    // to be confirmed. `need` is a local, so its address is valid only until this handler returns.
    if (!BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, cost, 0)) {
        JCItemData need;
        need.type = static_cast<int32_t>(EType::TYPE_CREDIT);
        need.number = cost;
        Global::ShowPayRec(&need, false, nullptr);
        return;
    }
    HeroCellOpen::ConfirmExpansion();
}

void UIHeroAltarDialog::OnClickLottery() {
    // The clicking type is set before the dialog opens, so it is already in place when the
    // recruitment screen starts up.
    LotteryMgr::Instance()->SetClickingType(LotteryMgr::ELotteryClicking::NORMAL);
    OpenByName(kRecruitDialog, false);
    if (GuideMgr* guide = AltarGuide(); guide && guide->GuideHeroAltarIndex() == kGuideLotteryStep) {
        FireGuideNext(this);
    }
}

void UIHeroAltarDialog::OnClickExchange() { OpenByName(kExchangeDialog, false); }

void UIHeroAltarDialog::OnClickBook() { OpenByName(kBookDialog, true); }

void UIHeroAltarDialog::OnClickDrill() {
    if (ActivityMgr::Instance()->IsActivityOpenLocal(kDrillActivity)) {
        // With the activity open, the remaining obstacle is the hero check, which is answered with
        // a tip.
        if (HeroMgr::Instance()->CheckHeroTop()) {
            OpenByName(kDrillDialog, true);
        } else {
            DialogsPort::Current()->ShowTips(Localization::GetText("hero_training_43"));
        }
        return;
    }
    const JCActivityDataLoc* row = ActivityMgr::Instance()->GetLocalData(kDrillActivity);
    // The notice reads the building kind from argument 1 and the number shown after its name from
    // argument 2, hence at least three arguments. A shorter row, or a building the player lacks,
    // ends the click without a message.
    if (!row || row->conditionArgs.size() < 3) {
        return;
    }
    const auto building = BuildingMgr::Instance()->GetBuildingData(row->conditionArgs[1]);
    if (!building) {
        return;
    }
    DialogsPort::Current()->ShowMessage(
        Localization::GetText("function_notice_1", building->Name(), row->conditionArgs[2]), kStyleIdle);
}

void UIHeroAltarDialog::OnClickClose() { Close(); }

void UIHeroAltarDialog::OnClickReturn() { Back(); }

}  // namespace wendle
