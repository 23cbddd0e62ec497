// The dismantling panel: its parts, the quality filter, the unit picks, select all, the preview and the request.
#include "player/ui/commander/TimedCommandBreakNodeInfo.h"

#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/messages/HeroMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/LockedSend.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "player/ui/commander/CommanderSortList.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Lets the player pick cards to dismantle, previews the yield and sends the picks as one request.
// Applying a filter is the common reset: it reloads the cards, empties the selection and redraws
// preview and cells, and both a new showing and a reply go through it. Picks arrive as events from
// the cells and edit a map by card id, from which the list is rebuilt; the preview, the button
// states and the request read that list. An edit of the map therefore has to be followed by
// RebuildList before anything else is refreshed.
void RegisterFields(eng::UiTypeTable& table) { table.Register<TimedCommandBreakNodeInfo>("TimedCommandBreakNodeInfo"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kAwardIcon = "PropItem";  // below each preview cell
constexpr const char* kAwardName = "itemName";
constexpr const char* kSortList = "goSortList";
constexpr const char* kAwards = "goAwardContent";                 ///< the award preview's row
constexpr const char* kAwardCellName = "goAwardCell";             ///< its hidden cell
constexpr const char* kList = "ScrollViewItem";                   ///< the commander list
constexpr const char* kListContent = "ScrollViewItem/goContent";  ///< its column
constexpr const char* kCell = "goCommanderBookItemCell";          ///< the card cell template
constexpr const char* kSort = "btnSort";
constexpr const char* kSelect = "btnSelect";
constexpr const char* kDismantle = "btnBraek";  ///< (sic)

void Message(const std::string& text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::IDLE));
}

// Gives null when either the child or the component is missing, so callers test the result or pass
// it to SetText.
template <class C>
C* Part(const eng::SceneObject& root, const std::string& path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<C>() : nullptr;
}

/// The award preview's hidden cell, in its row.
std::string AwardCell() { return std::string(kAwards) + "/" + kAwardCellName; }

}  // namespace

// The panel's widgets, each named once: the preview's title, the panel's title, the empty mark, the description, the
// preview's cells (a hidden template copied beside itself), the card list with the cell template kept beside it, the
// filter button and list, select all and dismantle with their labels.
const BindTable<TimedCommandBreakNodeInfo>& TimedCommandBreakNodeInfo::Bindings() {
    // Built on the first call and shared by all instances; it holds member pointers and no object,
    // so one table serves each panel.
    static const BindTable<TimedCommandBreakNodeInfo> table = [] {
        using K = eng::WidgetKind;
        using P = TimedCommandBreakNodeInfo;
        BindTable<P> t{
            Bind::Text("txtyuLan", &P::_txtyuLan),
            Bind::Text("txtTitle", &P::_txtTitle),
            Bind::Image("imgNull", &P::_imgNull),
            Bind::Text("txtDes", &P::_txtDes),
            Bind::Object(kAwards, &P::_goAwardContent),
            Bind::Object(AwardCell(), &P::_goAwardCell),
            Bind::Widget(eng::WidgetRow{kList, K::Svf, {}}, &P::scrollViewItem_),
            Bind::Object(kListContent, &P::_listContent),
            Bind::Part(kCell, &P::_goCommanderBookItemCell),
            Bind::Button(kSort, &P::_btnSort, &P::OnClickSort),
            Bind::Text(std::string(kSort) + "/txtSort", &P::_txtSort),
            Bind::Object(kSortList, &P::_goSortList),
            Bind::Button(kSelect, &P::_btnSelect, &P::OnClickSelectAll),
            Bind::Text(std::string(kSelect) + "/txtSelect", &P::_txtSelect),
            Bind::Button(kDismantle, &P::_btnBraek, &P::OnClickBreak),
            Bind::Text(std::string(kDismantle) + "/txtBreak", &P::_txtBreak),
        };
        return t;
    }();
    return table;
}

// How the panel is laid out: the award preview's row with its hidden cell, the list's column, the card cell's own
// rows, the sort list's own rows and the dismantle button greyed as a whole.
const LayoutHintTable& TimedCommandBreakNodeInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string awardCell = AwardCell();
        eng::WidgetRow awards = HintFor(kAwards);
        awards.parts = {"HorizontalLayoutGroup"};
        eng::WidgetRow cellRow = HintFor(awardCell);
        // The template starts hidden because only its copies are meant to be seen; LoadYuLan shows
        // each copy itself.
        cellRow.inactive = true;
        eng::WidgetRow content = HintFor(kListContent);
        content.parts = {"VerticalLayoutGroup"};
        eng::WidgetRow dismantle = HintFor(kDismantle);
        // OnBound looks for this GrayGraphics on the dismantle button's own object, so the two
        // have to stay on the same widget.
        dismantle.parts = {"GrayGraphics"};
        LayoutHintTable t{
            std::move(awards),
            std::move(cellRow),
            eng::WidgetRow{awardCell + "/" + kAwardIcon, K::Registered, "UIPropItem"},
            eng::WidgetRow{awardCell + "/" + kAwardName, K::Txt, {}},
            std::move(content),
        };
        Append(t, PartHints(CommanderBookItemCell::Widgets(kCell, false), kCell));
        t.push_back(HintFor(kSortList));
        Append(t, CommanderSortList::Widgets(kSortList));
        t.push_back(std::move(dismantle));
        return t;
    }();
    return hints;
}

void TimedCommandBreakNodeInfo::OnBound() {
    if (eng::Button* b = _btnBraek.get()) {
        _grayGraphicsBreak = b->GameObject().GetComponent<GrayGraphics>();
    }
    // The callback holds a bare this, which works because the sort list is a member and its
    // buttons lie below this panel.
    _sortList.Find(GameObject(), kSortList, [this](int32_t value) { OnClickSortByQuilty(value); });
    SetText(_txtyuLan, Localization::GetText("herocard_switch_7"));
    SetText(_txtTitle, Localization::GetText("hero_equip_text_13"));
    const std::string des5 = Localization::GetText("herocard_switch_5");
    const std::string des6 = Localization::GetText("herocard_switch_6");
    SetText(_txtDes, des5 + "," + des6);
    SetText(_txtBreak, Localization::GetText("btn_scrap_vehicles"));
}

void TimedCommandBreakNodeInfo::OnEnable() {
    // Binding has to come first: Intialize applies a filter at once, and that writes to the bound
    // texts, cells and buttons.
    BindOnce();
    // Registered under this as the key, which OnDisable uses to unregister, so a hidden panel gets
    // no card events.
    CEventManager::RegEventHandler<CEvent::ChooseHeroCardEvent>(
        this, [this](const EventSender&, const CEvent::ChooseHeroCardEvent& e) {
            OnChooseHeroCardEvent(e.data, e.type, e.addOrRemoveType);
        });
    Intialize();
}

void TimedCommandBreakNodeInfo::OnDisable() {
    CEventManager::UnregEventHandler(this);
    ClearSelection();
}

// Callbacks still waiting hold a weak reference to this flag. They do nothing once it reads false
// or has expired, so a late reply or a late dialog answer does not touch a destroyed panel.
void TimedCommandBreakNodeInfo::OnDestroy() { *alive_ = false; }

void TimedCommandBreakNodeInfo::Intialize() {
    ClearSelection();
    OnClickSortByQuilty(1);
}

void TimedCommandBreakNodeInfo::ClearSelection() {
    _msgReqDataDic.clear();
    _msgReqDataList.clear();
}

// Copies the pointers and not the entries, so a count changed through the map shows in the list as
// well. The map iterates by ascending id: picks of cards 30, 10 and 20 come out as 10, 20, 30.
void TimedCommandBreakNodeInfo::RebuildList() {
    _msgReqDataList.clear();
    for (const auto& [id, entry] : _msgReqDataDic) {
        _msgReqDataList.push_back(entry);
    }
}

void TimedCommandBreakNodeInfo::SetInfo(int32_t isInti) {
    (void)isInti;
    // Both callers empty the selection before they come here, so the flag can be reset without
    // looking at the list.
    IsSelected = false;
    UpdateIsSelectedText();
    GreatScrollRectView();
}

void TimedCommandBreakNodeInfo::OnClickSort() {
    if (eng::SceneObject* list = _goSortList.get()) {
        list->SetActive(!list->ActiveSelf());
    }
}

// Rebuilds the card list from HeroMgr at each call, so it also serves as the reload after a reply.
// Filter 2 keeps the cards of quality 2 and filter 0 keeps them all; null cards are left out.
void TimedCommandBreakNodeInfo::OnClickSortByQuilty(int32_t quilty) {
    _sortList.Mark(quilty);
    _heroCardDatasList.clear();
    for (const auto& card : HeroMgr::Instance()->GetAllHeroCardsNoHeroBreak()) {
        if (card && (quilty == 0 || card->Quality() == quilty)) {
            _heroCardDatasList.push_back(card);
        }
    }
    sortQuiltyType = quilty;
    SetText(_txtSort, CommanderSortList::Label(quilty));
    SetShown(_goSortList.get(), false);
    // Has to precede the two calls below: the preview is built from the selection, and the cells
    // ask it which cards are picked.
    ClearSelection();
    LoadYuLan();
    SetInfo(0);
}

// Passes a test that tells whether a card is picked, by comparing ids with the selection list, so
// the list must be up to date by now. OnClickSelectAll relies on cell i showing card i of the same
// list.
void TimedCommandBreakNodeInfo::GreatScrollRectView() {
    CommanderBookItemCell::FillList(_commanderBookItemCellList, _heroCardDatasList, _goCommanderBookItemCell.get(),
                                    _listContent.get(), CommanderBookItemCell::kBreakList,
                                    [this](const std::shared_ptr<HeroCardData>& card) {
                                        return std::any_of(_msgReqDataList.begin(), _msgReqDataList.end(),
                                                           [&card](const auto& e) { return e && e->id == card->ID(); });
                                    });
}

void TimedCommandBreakNodeInfo::OnChooseHeroCardEvent(const std::shared_ptr<HeroCardData>& card, int32_t type,
                                                      int32_t addOrRemoveType) {
    // The event carries the kind of list it came from; picks made in another kind of list are
    // ignored here.
    if (type != CommanderBookItemCell::kBreakList || !card) {
        return;
    }
    UpdateMsgReqDataList(addOrRemoveType, card);
    LoadYuLan();
}

// Counts are in units, not in copies of the card. Adding the same card three times gives one entry
// with count 3, and one removal makes it 2. A type other than 1 or 2 leaves the selection as it
// is.
void TimedCommandBreakNodeInfo::UpdateMsgReqDataList(int32_t type, const std::shared_ptr<HeroCardData>& data) {
    if (!data) {
        return;
    }
    const int64_t id = data->ID();
    if (type == 1) {
        // The index operator inserts a null entry for a new id, and the reference lets the branch
        // below fill it in place without a second lookup.
        std::shared_ptr<CJsonDismantleHeroCardData>& entry = _msgReqDataDic[id];
        if (entry) {
            ++entry->count;
        } else {
            entry = std::make_shared<CJsonDismantleHeroCardData>();
            entry->id = id;
            entry->count = 1;
        }
    } else if (type == 2) {
        if (auto it = _msgReqDataDic.find(id); it != _msgReqDataDic.end() && it->second) {
            // The entry goes when its last unit does, so a card with count 0 is not sent and an
            // empty map means nothing is picked. Removing a card that was not picked does nothing.
            if (--it->second->count <= 0) {
                _msgReqDataDic.erase(it);
            }
        }
    }
    // The list has to be rebuilt first, because the button state is read from it.
    RebuildList();
    UpdateGetAllBtnInfo();
}

void TimedCommandBreakNodeInfo::UpdateGetAllBtnInfo() {
    IsSelected = !_msgReqDataList.empty();
    UpdateIsSelectedText();
}

void TimedCommandBreakNodeInfo::UpdateIsSelectedText() {
    SetText(_txtSelect, Localization::GetText(IsSelected ? "hero_equip_text_62" : "hero_equip_text_14"));
}

void TimedCommandBreakNodeInfo::OnClickSelectAll() {
    // Cleared on each path. When IsSelected is false the list is already empty, so the early
    // returns below leave map and list in agreement.
    _msgReqDataDic.clear();
    if (IsSelected) {
        _msgReqDataList.clear();
        LoadYuLan();
        SetInfo(0);
        return;
    }
    // Purple and orange cards can only be picked one by one. Their own filters are refused here
    // with a message, while under filter 0 the loop skips such cards and takes the rest.
    if (sortQuiltyType == 3 || sortQuiltyType == 4) {
        Message(Localization::GetText("herocard_switch_17"));
        return;
    }
    for (size_t i = 0; i < _heroCardDatasList.size(); ++i) {
        const std::shared_ptr<HeroCardData>& card = _heroCardDatasList[i];
        if (!card || card->Quality() == 3 || card->Quality() == 4) {
            continue;
        }
        const int64_t value = CommanderBookItemCell::UnitSize(*card);
        // Integer division drops the remainder: 37 copies with a unit size of 10 give 3 units, and
        // 7 copies give 0 and are skipped.
        const int64_t units = card->Count() / value;
        if (units <= 0) {
            continue;
        }
        if (CommanderBookItemCell* cell =
                i < _commanderBookItemCellList.size() ? _commanderBookItemCellList[i].get() : nullptr) {
            cell->SetInfo(CommanderBookItemCell::kBreakList, card, true);
            // The cell gets copies, not units, as a negative number: 3 units of 10 are passed as
            // -30.
            cell->SetShowCount(-(value * units));
        }
        auto entry = std::make_shared<CJsonDismantleHeroCardData>();
        entry->id = card->ID();
        entry->count = units;
        // Reading entry->id here is sound, since std::move is only a cast and the pointer changes
        // hands inside the assignment, after both operands are evaluated.
        _msgReqDataDic[entry->id] = std::move(entry);
    }
    // No card reached a full unit, so no cell was changed and there is nothing to undo; only the
    // message differs, and the green one names the unit size.
    if (_msgReqDataDic.empty()) {
        if (sortQuiltyType == 1) {
            const std::string green = Localization::GetText("color_green");
            Message(Localization::GetText("herocard_switch_16", green, kGreenCapHint));
        } else {
            Message(Localization::GetText("herocard_switch_18"));
        }
        return;
    }
    // The same order as for a single pick: the list first, then the preview and the button label
    // that read it.
    RebuildList();
    LoadYuLan();
    UpdateGetAllBtnInfo();
}

// Greys the dismantle button and swaps preview and empty mark by whether the list is empty, then
// sums the yield and fills the cells. It reads only the list, so it must run after each change to
// it.
void TimedCommandBreakNodeInfo::LoadYuLan() {
    GrayGraphics* gray = _grayGraphicsBreak.get();
    if (gray) {
        gray->SetGray(_msgReqDataList.empty());
    }
    if (_msgReqDataList.empty()) {
        SetShown(_imgNull.get(), true);
        SetShown(_goAwardContent.get(), false);
        return;
    }
    SetShown(_imgNull.get(), false);
    SetShown(_goAwardContent.get(), true);
    // The yield of every picked unit, summed per item in the order the items first appear.
    std::vector<JCItemData> items;
    HeroMgr* heroes = HeroMgr::Instance();
    for (const auto& entry : _msgReqDataList) {
        // Entries hold just an id and a count, so the card is looked up again; one that is not
        // found, or has no yield, adds nothing to the preview.
        const auto card = entry ? heroes->GetHeroCardData(entry->id) : nullptr;
        const std::shared_ptr<const JCItemData> yield = card ? card->GetHeroCardDataListToCardBreak() : nullptr;
        if (!yield) {
            continue;
        }
        // The yield per unit is taken as 32 bits and widened before multiplying, so the product is
        // formed in 64 bits. A yield of 5 with 3 units gives 15.
        const int64_t amount = static_cast<int64_t>(static_cast<int32_t>(yield->number)) * entry->count;
        auto it = std::find_if(items.begin(), items.end(), [&](const JCItemData& i) { return i.id == yield->id; });
        if (it == items.end()) {
            // The yield is shared and const, so it is copied, and the copy's number is then
            // replaced by the total. If a second card gives 10 of the same item, the 15 becomes 25
            // in the same place.
            items.push_back(*yield);
            items.back().number = amount;
        } else {
            it->number += amount;
        }
    }
    // Covers the surplus cells of an earlier, longer preview too: with 2 items and 4 cells the
    // loop runs four times and the last two rounds only hide a cell.
    const size_t count = std::max(items.size(), _goAwardCellList.size());
    for (size_t i = 0; i < count; ++i) {
        eng::SceneObject* cell = i < _goAwardCellList.size() ? _goAwardCellList[i].get() : nullptr;
        if (i >= items.size()) {
            SetShown(cell, false);
            continue;
        }
        // Null either because the list is still too short or because a stored reference no longer
        // gives an object. The second case is refilled in its old place, so cell i stays at index
        // i.
        if (!cell) {
            eng::SceneObject* temp = _goAwardCell.get();
            eng::SceneObject* parent = _goAwardContent.get();
            cell = temp && parent ? eng::Instantiate(*temp, &parent->transform()) : nullptr;
            if (!cell) {
                // Without the template or its row no further cell can be made, so the rest of the
                // preview is left out.
                return;
            }
            cell->SetName(temp->name() + std::to_string(i));
            if (i < _goAwardCellList.size()) {
                _goAwardCellList[i] = cell;
            } else {
                _goAwardCellList.emplace_back(cell);
            }
        }
        SetShown(cell, true);
        JCItemData& item = items[i];
        if (auto* icon = Part<UIPropItem>(*cell, kAwardIcon)) {
            icon->Show(item);
            icon->SetCount(item.number);
        }
        const std::shared_ptr<CItemData> data = item.GetItemData();
        // An item without data gets an empty name, which also wipes the name a reused cell showed
        // before.
        SetText(Part<eng::Text>(*cell, kAwardName), data ? data->Name() : std::string());
    }
}

// A missing GrayGraphics reads as not grey, which is why OnClickBreak also tests the list itself.
bool TimedCommandBreakNodeInfo::IsBreakGray() const {
    const GrayGraphics* gray = _grayGraphicsBreak.get();
    return gray && gray->IsGray();
}

void TimedCommandBreakNodeInfo::OnClickBreak() {
    if (IsBreakGray() || _msgReqDataList.empty()) {
        return;
    }
    HeroMgr* heroes = HeroMgr::Instance();
    const bool rare = std::any_of(_msgReqDataList.begin(), _msgReqDataList.end(), [heroes](const auto& entry) {
        const auto card = entry ? heroes->GetHeroCardData(entry->id) : nullptr;
        // Above 2 means purple (3) or orange (4). One such card is enough to ask about the whole
        // selection.
        return card && card->Quality() > 2;
    });
    if (!rare) {
        // Passes the value of a pressed button, so that a selection without rare cards takes the
        // same path as a confirmed one.
        BreakDown(DialogsPort::Button1);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open1(Localization::GetText("tip"), Localization::GetText("herocard_switch_3"),
                                  Localization::GetText("sp_item_text_5"), [this, alive](int32_t button) {
                                      if (const auto a = alive.lock(); a && *a) {
                                          BreakDown(button);
                                      }
                                  });
}

void TimedCommandBreakNodeInfo::BreakDown(int32_t button) {
    if (button == DialogsPort::ButtonNone) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqDismantleHeroCard>();
    // The list is sent as it stands at this moment, which after a confirmation is when the dialog
    // is answered, not when it was opened.
    req->data = _msgReqDataList;
    std::weak_ptr<bool> alive = alive_;
    SendLocked(
        std::move(req),
        [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
            // Comes before the test of the flag: a reply that arrives after the panel is gone
            // still has to lift the screen lock.
            ReleaseLock(kCommand);
            if (const auto a = alive.lock(); a && *a) {
                OnBreakDownReply(msg);
            }
        },
        LockedSend{kCommand});
}

void TimedCommandBreakNodeInfo::OnBreakDownReply(const std::shared_ptr<CSTcpMsg>& msg) {
    // A missing message or one of another kind ends up as null and is handled like a refusal, with
    // the failure text.
    const auto rsp = msg ? msg->RspAs<MsgRspDismantleHeroCard>() : nullptr;
    if (rsp && rsp->code == 0) {
        if (rsp->data && !rsp->data->rewards.empty()) {
            UIPopupReward::Show(rsp->data->rewards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr,
                                nullptr, 0, nullptr);
        }
        Message(Localization::GetText("hero_equip_text_61"));
    } else {
        Message(Localization::GetText("herocard_switch_4"));
    }
    // Runs after success and failure alike: it fetches the cards anew and drops the sent
    // selection, but keeps the filter the player had chosen.
    OnClickSortByQuilty(sortQuiltyType);
}

}  // namespace wendle
