// The hero choice of a dispatch task.
#include "battle/campaign/ui/tasks/UICampaignTaskChooseHero.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignTaskData.h"
#include "battle/campaign/CampaignTaskMgr.h"
#include "battle/campaign/ui/tasks/CampaignChooseHeroItem.h"
#include "battle/campaign/ui/tasks/CampaignSelectHeroItem.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Lets the player pick the heroes for one dispatch task and sends them off. A press on a list cell
// or a slot's cancel button arrives as CEvent::SelectHero; OnSelectHero toggles the hero in
// _selectHeroList and then redraws the slots from it, so that selection is the one source for
// slots, automatic choice and request. The task is read from
// CampaignTaskMgr::ChooseUICampaignTaskData on opening and has to be set before. List cells are
// pooled and hidden on closing, while the slots are rebuilt for each opening.
constexpr const char* kRoot = "goChooseRoot";  ///< the chosen heroes' row

using widget_show::SetShown;
using widget_show::SetText;

void ShowMessage(const std::string& text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::NORMAL));
}

// Wraps a number in a colour tag for rich text: 3 becomes "<color=#fedf36>3</color>".
std::string Yellow(int64_t n) { return "<color=#fedf36>" + std::to_string(n) + "</color>"; }

constexpr const char* kCell = "goHeroSetItem";     ///< the list's cell template, and the slot template's cell
constexpr const char* kSlot = "goHeroChooseItem";  ///< the slot template

/// The widgets of a hero cell under `at`.
void AddHeroCell(std::vector<eng::WidgetRow>& w, const std::string& at) {
    using K = eng::WidgetKind;
    // These paths have to match the ones CampaignChooseHeroItem::Awake looks up; a renamed widget
    // would leave its reference empty.
    const std::string mask = at + "/imgMask";
    w.push_back({mask, K::Img, {}});
    w.push_back({mask + "/txtJinX", K::Txt, {}});
    w.push_back({at + "/imgHeadIcon", K::Btn, {}});
    w.push_back({at + "/imgLight", K::Img, {}});
    w.push_back({at + "/textLv", K::Txt, {}});
    w.push_back({at + "/goMask", K::Go, {}});
}

}  // namespace

// Ignores null and a hero already held, so an id appears at most once. The most recently freed
// place is filled before a new one is appended: with A, B, C and first A, then C removed, D takes
// C's place and the order is B, D.
void HeroSelection::Add(const std::shared_ptr<HeroData>& hero) {
    if (!hero || Contains(hero->ID())) {
        return;
    }
    if (!freed_.empty()) {
        places_[freed_.back()] = hero;
        freed_.pop_back();
        return;
    }
    places_.push_back(hero);
}

// Empties the hero's place without shifting the others, so the indices in freed_ stay right. An
// unknown id changes nothing.
void HeroSelection::Remove(int64_t heroId) {
    for (size_t i = 0; i < places_.size(); ++i) {
        if (places_[i] && places_[i]->ID() == heroId) {
            places_[i] = nullptr;
            freed_.push_back(i);
            return;
        }
    }
}

bool HeroSelection::Contains(int64_t heroId) const {
    return std::any_of(places_.begin(), places_.end(),
                       [heroId](const std::shared_ptr<HeroData>& h) { return h && h->ID() == heroId; });
}

// Counts filled places only; places_.size() would include the emptied ones.
size_t HeroSelection::Count() const {
    return static_cast<size_t>(
        std::count_if(places_.begin(), places_.end(), [](const auto& h) { return h != nullptr; }));
}

// The chosen heroes by place, with gaps closed up: places A, empty, C give A, C.
std::vector<std::shared_ptr<HeroData>> HeroSelection::Ordered() const {
    std::vector<std::shared_ptr<HeroData>> out;
    for (const auto& h : places_) {
        if (h) {
            out.push_back(h);
        }
    }
    return out;
}

// Both lists are cleared together, since freed_ holds indices into places_.
void HeroSelection::Clear() {
    places_.clear();
    freed_.clear();
}

// The dialog's widgets: the title, description, the sure and choose labels (which take the presses), the slot row,
// the hidden list cell template, the hidden slot template with its empty mark, its cell and its cancel button, the
// hero list and the close button.
const BindTable<UICampaignTaskChooseHero>& UICampaignTaskChooseHero::Bindings() {
    static const BindTable<UICampaignTaskChooseHero> table = [] {
        using U = UICampaignTaskChooseHero;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Widget(eng::WidgetRow{"textBtnSure", K::Txt, {}}, &U::_textBtnSure, &U::OnClickSure),
            Bind::Widget(eng::WidgetRow{"textBtnChoose", K::Txt, {}}, &U::_textBtnChoose, &U::OnClickChoose),
            Bind::Object(kRoot, &U::_goChooseRoot),
            Bind::Widget(eng::WidgetRow{"ScrollView", K::Svf, {}}, &U::scrollView_),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the chosen heroes side by side; the hero cell and the chosen slot (with its empty mark,
// its cell and its cancel button) as hidden templates.
const LayoutHintTable& UICampaignTaskChooseHero::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // The slot's own cell, "goHeroChooseItem/goHeroSetItem", shares its name with the list's
        // template and differs only by path.
        const std::string slotCell = std::string(kSlot) + "/" + kCell;
        eng::WidgetRow cell{kCell, K::Registered, "CampaignChooseHeroItem"};
        cell.inactive = true;
        eng::WidgetRow slot{kSlot, K::Registered, "CampaignSelectHeroItem"};
        slot.inactive = true;
        eng::WidgetRow root = HintWithParts(kRoot, {"HorizontalLayoutGroup"});
        LayoutHintTable w{std::move(root), std::move(cell)};
        AddHeroCell(w, kCell);
        w.push_back(std::move(slot));
        w.push_back({std::string(kSlot) + "/goNull", K::Img, {}});
        // Not marked inactive like the two templates: CampaignSelectHeroItem::SetInfo shows or
        // hides this cell depending on whether the slot has a hero.
        w.push_back({slotCell, K::Registered, "CampaignChooseHeroItem"});
        AddHeroCell(w, slotCell);
        w.push_back({std::string(kSlot) + "/btnCancel", K::Btn, {}});
        return w;
    }();
    return hints;
}

void UICampaignTaskChooseHero::RegisterClass() {
    RegisterBoundWithHints<UICampaignTaskChooseHero, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignTaskChooseHero::Awake() {
    CGameUI::Awake();
    // The slot template holds a cell of the same name: the list's template is the root's own child.
    _selectHeroItem = widget_show::ChildComponent<CampaignChooseHeroItem>(GameObject(), kCell);
    _goHeroChooseItem = widget_show::ChildComponent<CampaignSelectHeroItem>(GameObject(), kSlot);
    SetText(_txtTitle.get(), Localization::GetText("campaign_text_69"));
    SetText(_textBtnSure.get(), Localization::GetText("campaign_text_72"));
    SetText(_textBtnChoose.get(), Localization::GetText("campaign_text_71"));
}

// Unregisters first so that one press is handled once. A second handler would toggle the same hero
// again and undo the choice.
void UICampaignTaskChooseHero::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::SelectHero>(
        [this](const EventSender&, const CEvent::SelectHero& e) { OnSelectHero(e.heroData, e.isCancl); });
    SetInfo();
}

void UICampaignTaskChooseHero::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Hidden cells are the free ones for TakeCell, so this makes the whole pool available to the
    // next opening. The selection is cleared with it and does not carry over to another task.
    ReturnCells();
    _selectHeroList.Clear();
    _selectHeroIdList.clear();
}

void UICampaignTaskChooseHero::Dispose(bool disposing) {
    (void)disposing;
    // The pool holds every list cell made, so destroying through it covers the map too, which only
    // refers to the same cells.
    for (const auto& cell : pool_) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    pool_.clear();
    _campSelectHeroItemDic.clear();
    _campaignChooseHeroItemList.clear();
    _allHeroDatas.clear();
}

// How many heroes the task asks for, or 0 while there is no task or config data.
int32_t UICampaignTaskChooseHero::HeroCount() const {
    return _taskData && _taskData->jCCampaignTaskData ? _taskData->jCCampaignTaskData->GetConditionToHeroCount() : 0;
}

void UICampaignTaskChooseHero::SetInfo() {
    _taskData = CampaignTaskMgr::Instance()->ChooseUICampaignTaskData;
    // Without a task nothing is built. This check is also what allows GreatHeroListInfo to use
    // _taskData unchecked, so that method must not be called before it.
    if (!_taskData || !_taskData->jCCampaignTaskData) {
        return;
    }
    const JCCampaignTaskData& cfg = *_taskData->jCCampaignTaskData;
    SetText(_txtDesc.get(), Localization::GetText("campaign_text_87", Yellow(cfg.GetConditionToHeroCount()),
                                                  Yellow(cfg.GetConditionToHeroLv())));
    GreatChooseRoot();
    GreatHeroListInfo();
}

// Destroys the old slots and makes one per required hero, as the number differs between tasks.
// They start empty, which fits the selection cleared on closing.
void UICampaignTaskChooseHero::GreatChooseRoot() {
    for (const auto& slot : _campaignChooseHeroItemList) {
        if (slot) {
            eng::Destroy(&slot->GameObject());
        }
    }
    _campaignChooseHeroItemList.clear();
    if (!_goHeroChooseItem || !_goChooseRoot) {
        return;
    }
    for (int32_t i = 0; i < HeroCount(); ++i) {
        CampaignSelectHeroItem* slot = eng::Instantiate(*_goHeroChooseItem, &_goChooseRoot->transform());
        if (!slot) {
            continue;
        }
        SetShown(slot, true);
        slot->SetInfo(i, nullptr);
        _campaignChooseHeroItemList.emplace_back(slot);
    }
}

// Hands out the first hidden cell, or makes one and adds it to the pool. The caller has to show
// the cell before asking again, or the same one is returned twice. Null means the template or the
// scroll content is missing.
CampaignChooseHeroItem* UICampaignTaskChooseHero::TakeCell() {
    for (const auto& cell : pool_) {
        if (cell && !cell->GameObject().ActiveSelf()) {
            return cell.get();
        }
    }
    eng::RectTransform* content = scrollView_ ? scrollView_->content() : nullptr;
    if (!_selectHeroItem || !content) {
        return nullptr;
    }
    CampaignChooseHeroItem* cell = eng::Instantiate(*_selectHeroItem, content);
    if (cell) {
        pool_.emplace_back(cell);
    }
    return cell;
}

void UICampaignTaskChooseHero::ReturnCells() {
    for (const auto& cell : pool_) {
        SetShown(cell.get(), false);
    }
}

void UICampaignTaskChooseHero::GreatHeroListInfo() {
    // Puts the list back to its start, as the scroll view may still stand where the last opening
    // left it.
    if (eng::RectTransform* content = scrollView_ ? scrollView_->content() : nullptr) {
        content->SetLocalPosition(eng::Vector3(0, 0, 0));
    }
    _campSelectHeroItemDic.clear();
    _allHeroDatas = HeroMgr::Instance()->GetAllHeros();
    // Strongest first; the stable sort keeps heroes of equal level in the order HeroMgr gave them.
    std::stable_sort(_allHeroDatas.begin(), _allHeroDatas.end(),
                     [](const auto& a, const auto& b) { return a->Level() > b->Level(); });
    const int32_t minLevel = _taskData->jCCampaignTaskData->GetConditionToHeroLv();
    const std::vector<int64_t>& away = CampaignTaskMgr::Instance()->heroGoIds();
    for (const auto& hero : _allHeroDatas) {
        CampaignChooseHeroItem* cell = TakeCell();
        if (!cell) {
            continue;
        }
        // Shown first: a cell that becomes visible starts unchosen, which would undo the state given below.
        SetShown(cell, true);
        cell->GameObject().SetName(std::to_string(hero->ID()));
        // A hero already out on a task gets PreSelect and so does not react as a choice. Level is
        // passed separately: with a minimum of 20, a level 20 hero may be chosen and a level 19
        // one only brings up the message.
        const bool out = std::find(away.begin(), away.end(), hero->ID()) != away.end();
        cell->SetInfo(hero, hero->Level() >= minLevel,
                      out ? EHeroCampaignChooseType::PreSelect : EHeroCampaignChooseType::UnSelect);
        _campSelectHeroItemDic[hero->ID()] = cell;
    }
}

// Null when the hero has no cell in the list, which callers treat as having no mark to update.
CampaignChooseHeroItem* UICampaignTaskChooseHero::CellOf(int64_t heroId) const {
    const auto it = _campSelectHeroItemDic.find(heroId);
    return it != _campSelectHeroItemDic.end() ? it->second.get() : nullptr;
}

void UICampaignTaskChooseHero::OnSelectHero(const std::shared_ptr<HeroData>& hero, bool isCancl) {
    // A pressed list cell has already changed its own mark; a cancel comes from a slot, so the
    // matching list cell still shows the check and is cleared here.
    if (isCancl && hero) {
        if (CampaignChooseHeroItem* cell = CellOf(hero->ID())) {
            cell->SetSelectHeroInfo(false);
        }
    }
    SetSelectHero(hero);
    UpDateChooseRootInfo();
}

void UICampaignTaskChooseHero::SetSelectHero(const std::shared_ptr<HeroData>& hero) {
    if (!hero) {
        return;
    }
    // The toggle: a hero already held is dropped. This one test serves both a second press on a
    // list cell and a slot's cancel.
    if (_selectHeroList.Contains(hero->ID())) {
        _selectHeroList.Remove(hero->ID());
        return;
    }
    if (static_cast<int32_t>(_selectHeroList.Count()) < HeroCount()) {
        _selectHeroList.Add(hero);
        return;
    }
    const auto ordered = _selectHeroList.Ordered();
    if (ordered.empty()) {
        return;  // a task that asks for no hero takes none
    }
    // All places are taken, so the newcomer replaces the last hero. With two needed and A, B
    // chosen, picking C removes B, and Add puts C into the place just freed, giving A, C.
    const std::shared_ptr<HeroData> last = ordered.back();
    _selectHeroList.Remove(last->ID());
    _selectHeroList.Add(hero);
    // The replaced hero's cell did not take part in this press, so its check mark has to be
    // cleared from here.
    if (CampaignChooseHeroItem* cell = CellOf(last->ID())) {
        cell->SetSelectHeroInfo(false);
    }
}

// Fills the slots from the left with the closed-up order and empties the rest: with three slots
// and A, C chosen, they show A, C and empty.
void UICampaignTaskChooseHero::UpDateChooseRootInfo() {
    const auto ordered = _selectHeroList.Ordered();
    for (size_t i = 0; i < _campaignChooseHeroItemList.size(); ++i) {
        if (CampaignSelectHeroItem* slot = _campaignChooseHeroItemList[i].get()) {
            slot->SetInfo(static_cast<int32_t>(i), i < ordered.size() ? ordered[i] : nullptr);
        }
    }
}

// Fills the places still open with the weakest heroes that qualify and keeps those already chosen.
// When too few qualify it shows a message and chooses nobody.
void UICampaignTaskChooseHero::OnClickChoose() {
    if (!_taskData || !_taskData->jCCampaignTaskData) {
        return;
    }
    const int32_t need = HeroCount();
    const auto chosen = static_cast<int32_t>(_selectHeroList.Count());
    if (chosen >= need) {
        return;
    }
    const auto missing = static_cast<size_t>(need - chosen);
    // Sorts a copy in ascending order, so _allHeroDatas keeps the descending order of the list.
    std::vector<std::shared_ptr<HeroData>> candidates = _allHeroDatas;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
    if (candidates.size() < missing) {
        ShowMessage(Localization::GetText("campaign_text_212"));
        return;
    }
    const int32_t minLevel = _taskData->jCCampaignTaskData->GetConditionToHeroLv();
    // For a task in any other state every candidate is filtered out below, so the press ends in
    // the message.
    const bool notStarted = _taskData->cJsonCampaignTaskItemData && _taskData->cJsonCampaignTaskItemData->state == 0;
    const std::vector<int64_t>& away = CampaignTaskMgr::Instance()->heroGoIds();
    // Leaving out heroes already chosen matters beyond avoiding duplicates: SetSelectHero toggles,
    // so passing one of them would remove it.
    std::erase_if(candidates, [&](const std::shared_ptr<HeroData>& h) {
        return h->Level() < minLevel || !notStarted || std::find(away.begin(), away.end(), h->ID()) != away.end() ||
               _selectHeroList.Contains(h->ID());
    });
    // Checked again after filtering. With three needed, one chosen and levels 30, 25 and 10 left
    // at a minimum of 20, two remain for two places, and 25 is taken before 30.
    if (candidates.size() < missing) {
        ShowMessage(Localization::GetText("campaign_text_212"));
        return;
    }
    for (const auto& hero : candidates) {
        if (static_cast<int32_t>(_selectHeroList.Count()) >= need) {
            break;
        }
        // Stays below the required count here, so this adds and never replaces. No event is fired
        // on this path, which is why the cell's mark is set by hand.
        SetSelectHero(hero);
        if (CampaignChooseHeroItem* cell = CellOf(hero->ID())) {
            cell->SetSelectHeroInfo(true);
        }
    }
    // SetSelectHero does not touch the slots, so they are redrawn once after the loop.
    UpDateChooseRootInfo();
}

void UICampaignTaskChooseHero::OnClickSure() {
    _selectHeroIdList.clear();
    // Refuses an incomplete team. SetSelectHero never goes above the required count, so the
    // request carries exactly that many heroes.
    if (!_taskData || !_taskData->jCCampaignTaskData || static_cast<int32_t>(_selectHeroList.Count()) < HeroCount()) {
        ShowMessage(Localization::GetText("campaign_text_212"));
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqStartCampaignDispatchTask>();
    // Sends the id of the config record, not the one in the server's task data.
    req->id = _taskData->jCCampaignTaskData->id;
    req->heroIds = std::make_shared<eng::OrderedMap<int64_t, bool>>();
    // The ids go into the request in slot order, each with the value true, and into
    // _selectHeroIdList as the dialog's own record.
    for (const auto& hero : _selectHeroList.Ordered()) {
        _selectHeroIdList[hero->ID()] = true;
        req->heroIds->InsertOrAssign(hero->ID(), true);
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    eng::Ref<UICampaignTaskChooseHero> self(this);
    // No screen lock: a second press while this one waits is dropped by the connection.
    GameConnector::SendMsg(
        std::move(msg),
        [self](const std::shared_ptr<CSTcpMsg>& reply) {
            // The dialog may be gone before the reply comes; then the reply is dropped.
            if (UICampaignTaskChooseHero* dlg = self.get()) {
                dlg->OnRspStartCampaignDispatchTask(reply);
            }
        },
        false, true, false);
}

void UICampaignTaskChooseHero::OnRspStartCampaignDispatchTask(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    // On an error the dialog stays open with its selection, so the player can change it or try
    // again.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    ShowMessage(Localization::GetText("campaign_text_74"));
    // Tells the task dialog to redraw its rows before this one closes itself.
    FireEvent(CEvent::CampaignTaskUpdateView());
    Dispose();
}

}  // namespace wendle
