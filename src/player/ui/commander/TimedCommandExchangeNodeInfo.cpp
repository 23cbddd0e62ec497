// The conversion panel: its parts, the left side (slots and ways), the card list, the target picker and the
// confirmation.
#include "player/ui/commander/TimedCommandExchangeNodeInfo.h"

#include <algorithm>
#include <any>

#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroMgr.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "player/ui/commander/TCChooseNodeInfo.h"
#include "player/ui/commander/TCHeroItemInfo.h"
#include "player/ui/commander/UITimeCommanderTipDialog.h"
#include "player/ui/commander/UITimedCommanderExchangItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    table.Register<TimedCommandExchangeNodeInfo>("TimedCommandExchangeNodeInfo");
}

// The lambda runs during static initialisation, so the panel's registration function is handed
// over without anyone calling it. The bool exists just to give that lambda a place to run, hence
// `maybe_unused`.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kRight = "goRightNode";
constexpr const char* kExchange = "btnExchange";   ///< under the right node
constexpr const char* kList = "ScrollViewItem";    ///< under the right node
constexpr const char* kListContent = "goContent";  ///< the list's column

/// The filter list's path in the panel.
std::string SortListPath() { return std::string(kRight) + "/sortNode/goSortList"; }

constexpr const char* kLeft = "goLeftNode";
// The order matters: index 0 is bound to `_heroItemA`, 1 to `_heroItemB` and 2 to `_heroItemC`.
// `Bindings` and `LayoutHints` both build their paths from this array, so a renamed slot stays in
// step in the two tables.
constexpr const char* kHeroItems[] = {"heroItemA", "heroItemB", "heroItemC"};  ///< the slots, under the left node
constexpr const char* kNodes = "chooseNodeRoot";                               ///< the ways' root, under it
constexpr const char* kChooseNodes[] = {"A_chooseNode", "B_chooseNode"};       ///< the two ways, under their root

/// The path of `name` under the left node.
std::string Left(const std::string& name) { return std::string(kLeft) + "/" + name; }

/// The path of the way `name` under its root.
std::string WayPath(const char* name) { return Left(kNodes) + "/" + name; }

/// The card cell template beside the list.
std::string CellPath() { return std::string(kRight) + "/CommanderBookItemCell"; }

// Opens dialog `type` with two positional arguments, the source card first and the second card
// after it. Each `std::any` holds exactly a `std::shared_ptr<HeroCardData>`, so a null card still
// takes its place as an `any` with a null pointer in it, and a reader has to cast to that same
// type. Without a current UI manager nothing opens.
void OpenWithCards(const eng::TypeInfo* type, const std::shared_ptr<HeroCardData>& a,
                   const std::shared_ptr<HeroCardData>& b) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        return;
    }
    auto ctx = std::make_shared<UIContex>();
    ctx->args = {std::any(a), std::any(b)};
    ui->OpenUI(type, std::move(ctx));
}

}  // namespace

// The panel's widgets, each named once. On the left: the title, the source, placeholder and target slots, the two
// ways under their root and the tip shown without a source. On the right: the exchange button with its label, the
// card list with the cell template kept beside it, and the filter button and list.
const BindTable<TimedCommandExchangeNodeInfo>& TimedCommandExchangeNodeInfo::Bindings() {
    // Built on the first call and kept from then on. It stores member pointers and not widgets, so
    // one table can serve any instance of the panel.
    static const BindTable<TimedCommandExchangeNodeInfo> table = [] {
        using K = eng::WidgetKind;
        using P = TimedCommandExchangeNodeInfo;
        const std::string right = std::string(kRight) + "/";
        const std::string exchange = right + kExchange;
        const std::string list = right + kList;
        const std::string sort = right + "sortNode/btnSort";
        return BindTable<P>{
            Bind::Text(Left("txtTitle"), &P::_txtTitle),
            Bind::Part(Left(kHeroItems[0]), &P::_heroItemA),
            Bind::Part(Left(kHeroItems[1]), &P::_heroItemB),
            Bind::Part(Left(kHeroItems[2]), &P::_heroItemC),
            Bind::Object(Left(kNodes), &P::_chooseNodeRoot),
            Bind::Part(WayPath(kChooseNodes[0]), &P::_chooseNodeA),
            Bind::Part(WayPath(kChooseNodes[1]), &P::_chooseNodeB),
            Bind::Text(Left("txtChooseTip"), &P::_txtChooseTip),
            Bind::Button(exchange, &P::_btnExchange, &P::OnClickExchange),
            Bind::Text(exchange + "/txtChoose", &P::_txtChoose),
            Bind::Widget(eng::WidgetRow{list, K::Svf, {}}, &P::_scrollRect),
            Bind::Object(list + "/" + kListContent, &P::_listContent),
            Bind::Part(CellPath(), &P::_commanderBookItemCell),
            Bind::Button(sort, &P::_btnSort, &P::OnClickSort),
            Bind::Text(sort + "/txtSort", &P::_txtSort),
            Bind::Object(SortListPath(), &P::_goSortList),
        };
    }();
    return table;
}

// How the panel is laid out: the slots' and the ways' own rows, the exchange button greyed as a whole, the list's
// column, the card cell's own rows and the sort list's own rows.
const LayoutHintTable& TimedCommandExchangeNodeInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string right = std::string(kRight) + "/";
        eng::WidgetRow exchange = HintFor(right + kExchange);
        exchange.parts = {"GrayGraphics"};
        eng::WidgetRow content = HintFor(right + kList + "/" + kListContent);
        content.parts = {"VerticalLayoutGroup"};
        LayoutHintTable t;
        for (const char* item : kHeroItems) {
            Append(t, PartHints(TCHeroItemInfo::Widgets(Left(item)), Left(item)));
        }
        for (const char* node : kChooseNodes) {
            Append(t, PartHints(TCChooseNodeInfo::Widgets(WayPath(node)), WayPath(node)));
        }
        Append(t, {std::move(exchange), std::move(content)});
        Append(t, PartHints(CommanderBookItemCell::Widgets(CellPath(), false), CellPath()));
        t.push_back(HintFor(SortListPath()));
        Append(t, CommanderSortList::Widgets(SortListPath()));
        return t;
    }();
    return hints;
}

// The order counts here: the sort list has to be found before the last line, because applying
// filter 0 marks an entry in it. That last call also fills the card list for the first time and
// leaves the filter list closed.
void TimedCommandExchangeNodeInfo::OnBound() {
    if (eng::Button* b = _btnExchange.get()) {
        _grayGraphics = b->GameObject().GetComponent<GrayGraphics>();
    }
    _sortList.Find(GameObject(), SortListPath(), [this](int32_t value) { OnClickSortByQuilty(value); });
    SetText(_txtTitle, Localization::GetText("herocard_switch_8"));
    SetText(_txtChooseTip, Localization::GetText("herocard_switch_9"));
    SetText(_txtChoose, Localization::GetText("herocard_switch_10"));
    OnClickSortByQuilty(0);
}

// Both handlers are registered under `this` as owner, which is what lets `OnDisable` remove them
// with one call. Resetting `_type` to 0 makes the next `SetInfo` that finds a source choose a way
// by itself again.
void TimedCommandExchangeNodeInfo::OnEnable() {
    BindOnce();
    CEventManager::RegEventHandler<CEvent::ChooseHeroCardEvent>(
        this,
        [this](const EventSender&, const CEvent::ChooseHeroCardEvent& e) { OnChooseHeroCardEvent(e.data, e.type); });
    CEventManager::RegEventHandler<CEvent::TargetConvertHeroCardDown>(
        this, [this](const EventSender&, const CEvent::TargetConvertHeroCardDown&) { OnTargetConvertHeroCardDown(); });
    _type = 0;
}

// The registered lambdas capture `this`, so they must not outlive the time the panel is enabled.
void TimedCommandExchangeNodeInfo::OnDisable() { CEventManager::UnregEventHandler(this); }

// Builds a new list in the order the manager gives, dropping null entries. Quality 0 works as a
// wildcard: 0 keeps each card, while 2 keeps just those whose `Quality()` is 2.
std::vector<std::shared_ptr<HeroCardData>> TimedCommandExchangeNodeInfo::Convertible(int32_t quilty) {
    std::vector<std::shared_ptr<HeroCardData>> out;
    for (const auto& card : HeroMgr::Instance()->GetAllHeroCardsNoHero()) {
        if (card && (quilty == 0 || card->Quality() == quilty)) {
            out.push_back(card);
        }
    }
    return out;
}

bool TimedCommandExchangeNodeInfo::CheckCost(const JCItemData* itemData) {
    // No cost row means no such way for the card: never payable.
    return itemData && BagMgrPort::Current()->CheckResEnough(itemData);
}

// The source slot decides the branch. With a card, both ways get their cost and one may be chosen;
// without one, the ways and the second and third slots are hidden and the tip is shown. Either way
// the list is refilled and the exchange button rechecked, so callers change the source slot or
// `_type` first and then call this.
void TimedCommandExchangeNodeInfo::SetInfo() {
    BindOnce();
    TCHeroItemInfo* source = _heroItemA.get();
    const std::shared_ptr<HeroCardData> card = source ? source->heroCardData() : nullptr;
    if (card) {
        SetShown(_chooseNodeRoot.get(), true);
        SetShown(_chooseNodeA, true);
        SetShown(_chooseNodeB, true);
        SetShown(_txtChooseTip, false);
        bool payable[2] = {false, false};
        TCChooseNodeInfo* nodes[2] = {_chooseNodeA.get(), _chooseNodeB.get()};
        // Ways are numbered from 1 and the arrays from 0, so `type - 1` turns random (1) into
        // index 0, which is `_chooseNodeA`, and targeted (2) into index 1, which is
        // `_chooseNodeB`.
        for (int32_t type = TCChooseNodeInfo::kRandom; type <= TCChooseNodeInfo::kTargeted; ++type) {
            const std::shared_ptr<const JCItemData> cost = card->GetItemDataCostExchangeByType(type);
            payable[type - 1] = CheckCost(cost.get());
            if (TCChooseNodeInfo* node = nodes[type - 1]) {
                TCChooseNodeInfo::Action action;
                // A way that can't be paid gets an empty action, so the node is handed no route to
                // `OnClickChooseNodeCallBack`.
                if (payable[type - 1]) {
                    action = [this](int32_t t) { OnClickChooseNodeCallBack(t); };
                }
                // The cost pointer is null when the card has no such way, and a default row is
                // passed then because the node takes a row and not a pointer.
                node->SetInfo(cost ? *cost : JCItemData{}, type, std::move(action));
            }
        }
        // Chooses a way just while none is chosen, random before targeted. With `payable` at
        // {false, true} node 1 is clicked; with {false, false} `_type` stays 0 and the button ends
        // up grey. When the player swaps the source after choosing a way, `_type` is already 1 or
        // 2, so that way is kept and `CheckCanExchange` judges it by the new card's cost.
        if (_type == 0) {
            if (payable[0] && nodes[0]) {
                nodes[0]->OnClickChoose();
            } else if (payable[1] && nodes[1]) {
                nodes[1]->OnClickChoose();
            }
        }
    } else {
        if (source) {
            source->SetInfo(TCHeroItemInfo::kSource, nullptr, nullptr);
        }
        SetShown(_heroItemB, false);
        SetShown(_heroItemC, false);
        SetShown(_chooseNodeA, false);
        SetShown(_chooseNodeB, false);
        SetShown(_txtChooseTip, true);
    }
    // All convertible cards again, whatever the filter shows: its label and mark stay.
    _heroCardDatasList = Convertible(0);
    // Needed even when the cards are the same, since the picked mark on the cells depends on the
    // source slot.
    GreatScrollRectView();
    CheckCanExchange();
}

// Toggles on the list's own active flag. Picking a filter closes the list again through
// `OnClickSortByQuilty`.
void TimedCommandExchangeNodeInfo::OnClickSort() {
    if (eng::SceneObject* list = _goSortList.get()) {
        list->SetActive(!list->ActiveSelf());
    }
}

// Replaces the listed cards and updates the mark, the label and the stored filter together, so
// they agree after each pick. The source slot isn't touched, which is why the exchange button
// needs no recheck here.
void TimedCommandExchangeNodeInfo::OnClickSortByQuilty(int32_t quilty) {
    _sortList.Mark(quilty);
    _heroCardDatasList = Convertible(quilty);
    sortQuiltyType = quilty;
    SetText(_txtSort, CommanderSortList::Label(quilty));
    SetShown(_goSortList.get(), false);
    GreatScrollRectView();
}

// The picked card is recognised by `ID()` and not by pointer, so the mark doesn't depend on the
// slot and the list sharing one object. The predicate holds `picked` by reference and is therefore
// valid only until this method returns.
void TimedCommandExchangeNodeInfo::GreatScrollRectView() {
    const TCHeroItemInfo* source = _heroItemA.get();
    const std::shared_ptr<HeroCardData> picked = source ? source->heroCardData() : nullptr;
    CommanderBookItemCell::FillList(
        _commanderBookItemCellList, _heroCardDatasList, _commanderBookItemCell.get(), _listContent.get(),
        CommanderBookItemCell::kSourceList,
        [&picked](const std::shared_ptr<HeroCardData>& card) { return picked && card && picked->ID() == card->ID(); });
}

// One event serves two lists, and `type` tells them apart. A card from the picker fills the target
// slot; a card from the panel's own list fills the source slot and then needs a full `SetInfo`,
// because the costs of both ways depend on the source. The closing check covers the picker case,
// where a new target can make the targeted way ready to send.
void TimedCommandExchangeNodeInfo::OnChooseHeroCardEvent(const std::shared_ptr<HeroCardData>& card, int32_t type) {
    TCHeroItemInfo* source = _heroItemA.get();
    if (!source) {
        return;
    }
    if (type == CommanderBookItemCell::kPickerList) {
        if (TCHeroItemInfo* target = _heroItemC.get()) {
            target->SetInfo(TCHeroItemInfo::kTarget, card,
                            [this](const std::shared_ptr<HeroCardData>& d) { OpenChooseUI(d); });
        }
    } else if (type == CommanderBookItemCell::kSourceList) {
        source->SetInfo(TCHeroItemInfo::kSource, card, nullptr);
        SetInfo();
    }
    CheckCanExchange();
}

// Hides both result slots first, then shows the one that belongs to the chosen way. `_type` has to
// be set before `CheckCanExchange`, which reads it.
void TimedCommandExchangeNodeInfo::OnClickChooseNodeCallBack(int32_t type) {
    SetShown(_heroItemB, false);
    SetShown(_heroItemC, false);
    _type = type;
    CheckCanExchange();
    if (type == TCChooseNodeInfo::kTargeted) {
        if (TCChooseNodeInfo* a = _chooseNodeA.get()) {
            a->SetGray();
        }
        SetShown(_heroItemC, true);
        if (TCHeroItemInfo* target = _heroItemC.get()) {
            // The slot is set again with the card it already holds, so a target picked earlier
            // survives a change of way: going from targeted to random and back hides the third
            // slot and shows it again without emptying it.
            target->SetInfo(TCHeroItemInfo::kTarget, target->heroCardData(),
                            [this](const std::shared_ptr<HeroCardData>& d) { OpenChooseUI(d); });
        }
    } else if (type == TCChooseNodeInfo::kRandom) {
        if (TCChooseNodeInfo* b = _chooseNodeB.get()) {
            b->SetGray();
        }
        SetShown(_heroItemB, true);
        if (TCHeroItemInfo* placeholder = _heroItemB.get()) {
            placeholder->SetInfo(TCHeroItemInfo::kPlaceholder, nullptr, nullptr);
        }
    }
}

// The picker can't work without a source, so a message is shown instead when the slot is empty.
// `data` is the card now in the target slot and may be null when none has been picked.
void TimedCommandExchangeNodeInfo::OpenChooseUI(const std::shared_ptr<HeroCardData>& data) {
    const TCHeroItemInfo* source = _heroItemA.get();
    const std::shared_ptr<HeroCardData> card = source ? source->heroCardData() : nullptr;
    if (!card) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("herocard_switch_8"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    OpenWithCards(DialogRegistry::Of<UITimedCommanderExchangItem>(), card, data);
}

// The answer is kept nowhere but in the button's grey state, which `IsExchangeGray` reads back on
// a click. It therefore has to run after each change of source, target or way. With no source or
// with `_type` 0 the button turns grey; random needs a payable cost, and targeted needs a payable
// cost and a target. For example, `_type` 2 with enough items but an empty third slot gives `can`
// false.
void TimedCommandExchangeNodeInfo::CheckCanExchange() {
    const TCHeroItemInfo* source = _heroItemA.get();
    const std::shared_ptr<HeroCardData> card = source ? source->heroCardData() : nullptr;
    bool can = false;
    if (card && _type == TCChooseNodeInfo::kRandom) {
        // The raw pointer comes from a temporary `shared_ptr`, which lives until the end of this
        // full expression and so covers the whole `CheckCost` call.
        can = CheckCost(card->GetItemDataCostExchangeByType(TCChooseNodeInfo::kRandom).get());
    } else if (card && _type == TCChooseNodeInfo::kTargeted) {
        const TCHeroItemInfo* target = _heroItemC.get();
        can = CheckCost(card->GetItemDataCostExchangeByType(TCChooseNodeInfo::kTargeted).get()) && target &&
              target->heroCardData();
    }
    if (GrayGraphics* gray = _grayGraphics.get()) {
        gray->SetGray(!can);
    }
}

// A button without a `GrayGraphics` counts as not grey.
bool TimedCommandExchangeNodeInfo::IsExchangeGray() const {
    const GrayGraphics* gray = _grayGraphics.get();
    return gray && gray->IsGray();
}

void TimedCommandExchangeNodeInfo::OnClickExchange() {
    if (IsExchangeGray()) {
        return;
    }
    const TCHeroItemInfo* source = _heroItemA.get();
    const std::shared_ptr<HeroCardData> card = source ? source->heroCardData() : nullptr;
    if (!card) {
        return;
    }
    const TCHeroItemInfo* target = _heroItemC.get();
    // The condition groups as (`_type` is targeted and `target` exists), then the choice. The
    // check on `_type` matters because the hidden third slot can still hold a card from an earlier
    // targeted choice; for a random conversion the dialog must get null instead of that card.
    const std::shared_ptr<HeroCardData> chosen =
        _type == TCChooseNodeInfo::kTargeted && target ? target->heroCardData() : nullptr;
    OpenWithCards(DialogRegistry::Of<UITimeCommanderTipDialog>(), card, chosen);
}

// Returns the panel to its start after a conversion. The source is cleared before `SetInfo`, which
// reads that slot to pick its branch, and `_type` goes back to 0 so that the next source chooses a
// way by itself. The same call reads the cards from the manager again.
void TimedCommandExchangeNodeInfo::OnTargetConvertHeroCardDown() {
    if (TCHeroItemInfo* source = _heroItemA.get()) {
        source->Clear();
    }
    _type = 0;
    SetInfo();
}

}  // namespace wendle
