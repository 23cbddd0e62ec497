// The equipment strengthening dialog.
#include "heroes/ui/equipment/UIHeroEquipStrengthen.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroData.h"
#include "heroes/ui/equipment/HeroEquipCompareData.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenInfo.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenPart.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using Type = EHeroEquipStrengthenType;

// ChangeStrengthenType applies one of these two sizes to the box around the mode tabs: 390 high
// while the candidate list is shown, 500 high otherwise.
constexpr eng::Vector2 kChangeTabs{230, 390};  ///< the mode tabs' box in the change mode
constexpr eng::Vector2 kUpTabs{230, 500};      ///< in the level and star modes

constexpr const char* kCell = "goEquip";            ///< the equipment cell of a part slot and of a candidate row
constexpr const char* kModeBox = "goTabBox";        ///< the mode tabs' box
constexpr const char* kPartTabs = "goTabPart";      ///< the part tabs
constexpr const char* kTemp = "goEquipTemp";        ///< the candidate row template
constexpr const char* kContent = "goEquipContent";  ///< the candidates' parent
constexpr const char* kInfo = "goEquipInfo";        ///< the piece panel
constexpr const char* kDesc = "btnDesc";            ///< the rules button

/// The mode tabs in their box.
std::string Modes() { return std::string(kModeBox) + "/goTab"; }

// Part numbers start at 1, so part 1 gives "goPart1". LayoutHints names the slots with this and
// Awake looks them up with it, so both must keep using the same function.
std::string PartName(int32_t part) { return "goPart" + std::to_string(part); }

/// The rows of a part slot at `path`: the slot (a tab carrying its part row) and the widgets the row binds.
template <class Table>
void AddPartSlot(Table& w, const std::string& path) {
    using K = eng::WidgetKind;
    // The slot is a tab and a part row at once: the TabButton takes part in the part tabs, and the
    // registered component is the one Awake fetches from the same object.
    w.emplace_back(eng::WidgetRow{path, K::Registered, "UIHeroEquipStrengthenPart", {"Image", "Button", "TabButton"}});
    w.emplace_back(eng::WidgetRow{path + "/" + kCell, K::Registered, "HeroEquipItem"});
    w.emplace_back(eng::WidgetRow{path + "/txtName", K::Txt, {}});
    w.emplace_back(eng::WidgetRow{path + "/txtPart", K::Txt, {}});
    w.emplace_back(eng::WidgetRow{path + "/goRedDot", K::Registered, "RedDotCom"});
}

/// An equipment cell at `path` that can be greyed.
eng::WidgetRow GreyableCell(const std::string& path) {
    // The extra GrayGraphics sits on the cell itself, and the "_grayGraphics" value is the cell's
    // own path, so the cell's field refers to the component on its own object.
    eng::WidgetRow cell{path, eng::WidgetKind::Registered, "HeroEquipItem", {"GrayGraphics"}};
    cell.values = {{"_grayGraphics", eng::LayoutValue::String(path)}};
    return cell;
}

/// The candidates' order: worn first, then quality, part, score, suit, star and level (higher first), then id.
bool CandidateBefore(const std::shared_ptr<HeroEquipData>& a, const std::shared_ptr<HeroEquipData>& b) {
    // The order of the tuple is the order of priority: a later field counts only when all earlier
    // ones are equal. Both arguments are dereferenced, so nulls must be removed before sorting.
    const auto key = [](const HeroEquipData& p) {
        return std::make_tuple(p.IsWear(), p.Quality(), p.Part(), p.EquipScore, p.Suit(), p.Star(), p.Level());
    };
    const auto ka = key(*a);
    const auto kb = key(*b);
    if (ka != kb) {
        // Greater comes first, and true is greater than false, which puts worn pieces on top. A
        // worn piece of quality 2 therefore stands before an unworn one of quality 5.
        return ka > kb;
    }
    // The smaller id breaks a full tie, so the order does not change between two rebuilds of the
    // list.
    return a->ID < b->ID;
}

}  // namespace

// The strengthening's widgets, each named once: the mode tabs in their box, the part tabs, the hidden candidate row
// with its greyable cell, level and type, the candidates' parent, the piece panel (its rows after the part slots), the
// empty mark, the three modes' red dots, the two ways out (each destroys the dialog), the rules button and the four
// part slots.
const BindTable<UIHeroEquipStrengthen>& UIHeroEquipStrengthen::Bindings() {
    // Built on the first call and kept for the life of the process; later calls return the same
    // table.
    static const BindTable<UIHeroEquipStrengthen> table = [] {
        using U = UIHeroEquipStrengthen;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part(Modes(), &U::_tabTypeGroup),
            Bind::Part(kPartTabs, &U::_tabEquipPartGroup),
            Bind::Widget(eng::WidgetRow{kTemp, K::Registered, "UIHeroEquipStrengthenItem"}, &U::_equipTemp),
            Bind::Object(kContent, &U::_equipContent),
            Bind::Widget(eng::WidgetRow{kInfo, K::Registered, "UILink"}, &U::_equipInfoCom),
            Bind::Object("goEquipEmpty", &U::_equipEmptyInfo),
            Bind::Part("goChangeRedDot", &U::_redChangeDotCom),
            Bind::Part("goLevelRedDot", &U::_redLevelDotCom),
            Bind::Part("goStarRedDot", &U::_redStarDotCom),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
            Bind::OnClick(kDesc, &U::OnClickDesc),
        };
    }();
    return table;
}

// How the widgets are laid out: the mode tabs' box and its three tabs, the candidate row saved hidden with its greyable
// cell, level and type, the candidates in a column, the four part slots and the piece panel's own rows.
const LayoutHintTable& UIHeroEquipStrengthen::LayoutHints() {
    // Also built once. The order of the entries matters here, because the part slots have to land
    // between the first row of the piece panel and the rest of its rows.
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string temp = kTemp;
        const std::string frame = temp + "/imgTypeFram";
        eng::WidgetRow modes = HintFor(Modes());
        // The three tabs match the three modes: change, level and star.
        modes.tabs = 3;
        modes.tabType = "TabButton";
        eng::WidgetRow row = HiddenHint(kTemp);
        eng::WidgetRow content = HintWithParts(kContent, {"VerticalLayoutGroup"});
        // The piece panel's own rows stand after the part slots.
        LayoutHintTable info = PartHints(UIHeroEquipStrengthenInfo::Widgets(kInfo), kInfo);
        // Takes only the first panel row, the panel itself, by moving it out of `info`. That list
        // must therefore hold at least one row.
        LayoutHintTable out{
            eng::WidgetRow{kModeBox, K::Go, {}},
            std::move(modes),
            std::move(row),
            GreyableCell(temp + "/" + kCell),
            eng::WidgetRow{temp + "/txtLevel", K::Txt, {}},
            eng::WidgetRow{frame, K::Go, {}},
            eng::WidgetRow{frame + "/imgType", K::Img, {}},
            std::move(content),
            std::move(info.front()),
            HintFor(kDesc),
        };
        // Adds the slots under the part tabs, from "goTabPart/goPart1" up to number kParts, each
        // with its cell, texts and red dot.
        for (int32_t n = 1; n <= kParts; ++n) {
            AddPartSlot(out, std::string(kPartTabs) + "/" + PartName(n));
        }
        // Starts at the second row because the first was already moved into `out` above; starting
        // at begin() would append an emptied row.
        out.insert(out.end(), std::make_move_iterator(info.begin() + 1), std::make_move_iterator(info.end()));
        return out;
    }();
    return hints;
}

// Registers the panel, candidate row and part slot types along with the dialog, since its layout
// refers to them by their class names.
void UIHeroEquipStrengthen::RegisterClass() {
    UIHeroEquipStrengthenInfo::RegisterClass();
    UIHeroEquipStrengthenItem::RegisterClass();
    UIHeroEquipStrengthenPart::RegisterClass();
    RegisterBoundWithHints<UIHeroEquipStrengthen, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Connects the widgets once per dialog: the row click action, the two tab groups, the part slots
// and the panel. No hero data is read here; that waits for OnUIEnable.
void UIHeroEquipStrengthen::Awake() {
    CGameUI::Awake();
    // The action outlives the dialog (it is process-wide): it reaches this one only while it lives.
    UIHeroEquipStrengthenItem::ClickAction() = [self = eng::Ref<UIHeroEquipStrengthen>(this)](int64_t id) {
        if (self) {
            self->OnClickEquip(id);
        }
    };
    if (TabButtonGroup* tabs = _tabTypeGroup.get()) {
        // The tab group sits inside the box, and it is the box that changes size with the mode, so
        // the parent's rectangle is kept and not the group's own.
        if (eng::SceneObject* holder = tabs->GameObject().parent()) {
            _tabTypeGroupRect = holder->GetComponent<eng::RectTransform>();
        }
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipStrengthen::OnTabTypeClick));
    }
    if (TabButtonGroup* tabs = _tabEquipPartGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipStrengthen::OnTabPartClick));
        // Slots are stored by part number from 1, the same number a piece returns from Part(). A
        // slot that is not found gets no entry, and Part() then returns null for it.
        for (int32_t n = 1; n <= kParts; ++n) {
            eng::SceneObject* slot = Utility::FindDeepChild(tabs->GameObject(), PartName(n));
            if (auto* part = slot ? slot->GetComponent<UIHeroEquipStrengthenPart>() : nullptr) {
                _equipPart[n] = part;
            }
        }
    }
    if (UIHeroEquipStrengthenInfo* info = _equipInfoCom.get()) {
        info->InitBase();
    }
}

void UIHeroEquipStrengthen::OnClickDesc() {
    DialogContext ctx;
    ctx.customContex =
        CommonTextDialogData(Localization::GetText("hero_equip_text_87"), Localization::GetText("hero_equip_text_88"));
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &ctx, true);
}

// Subscribes to the events that change what is shown, then reads the opening arguments: the hero
// from the payload, the mode from the first argument and the part from the tab index. Without a
// context or a hero, nothing is drawn.
void UIHeroEquipStrengthen::OnUIEnable() {
    // Dropping this dialog's handlers first keeps a repeated enable from registering them twice,
    // which would show each message and refresh twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroEquipWear>([this](const EventSender&, const CEvent::HeroEquipWear& e) {
        OnEquipChange(e.type == CEvent::HeroEquipWear::eType::Unload);
    });
    RegEventHandler<CEvent::PropDataChangeList>(
        [this](const EventSender&, const CEvent::PropDataChangeList&) { OnPropChange(); });
    RegEventHandler<CEvent::HeroEquipStrengthenChange>(
        [this](const EventSender&, const CEvent::HeroEquipStrengthenChange& e) {
            OnEquipStrengthenChange(e.type == CEvent::HeroEquipStrengthenChange::eType::Star, e.result);
        });
    UIContex* ctx = uicontext.get();
    if (!ctx) {
        return;
    }
    // The pointer form of any_cast gives null for another payload type instead of throwing, and
    // _heroData then keeps its earlier value.
    if (const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&ctx->customContex)) {
        _heroData = *hero;
    }
    _openTypeIndex = 0;
    if (!ctx->args.empty()) {
        // The argument must hold exactly an int32_t; any other type, like a missing argument,
        // opens mode 0.
        const int32_t* mode = std::any_cast<int32_t>(&ctx->args.front());
        _openTypeIndex = mode ? *mode : 0;
    }
    // The caller counts parts from 1 while the tabs count from 0: a tab index of 3 selects index
    // 2, which is part 3. Both 0 and 1 select the first part.
    _curPartIndex = std::max(ctx->tabIndex - 1, 0);
    if (_heroData) {
        ShowContent();
    }
}

void UIHeroEquipStrengthen::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Null stands both for an unknown part number and for a slot whose widget is gone, so callers need
// a single check.
UIHeroEquipStrengthenPart* UIHeroEquipStrengthen::Part(int32_t part) const {
    const auto it = _equipPart.find(part);
    return it != _equipPart.end() ? it->second.get() : nullptr;
}

// The slots are filled first, because the mode and part steps read the pieces from them. The red
// dots come last and use the worn list loaded by the first step.
void UIHeroEquipStrengthen::ShowContent() {
    InitHeroEquip();
    OnTabTypeClick(_openTypeIndex);
    OnTabPartClick(_curPartIndex);
    UpdateRedDot();
}

void UIHeroEquipStrengthen::InitHeroEquip() {
    // Every slot is emptied before the worn pieces are set, otherwise a piece that was taken off
    // would stay in its slot.
    for (const auto& [n, part] : _equipPart) {
        if (part) {
            part->SetEquipData(nullptr);
        }
    }
    // The worn list is kept as a member because UpdateRedDot counts over it. Without a hero it
    // becomes empty, and so do all slots.
    _wearEquipData = _heroData ? HeroEquipMgr::Instance()->GetHeroWearEquip(_heroData->ID())
                               : std::vector<std::shared_ptr<HeroEquipData>>{};
    for (const auto& piece : _wearEquipData) {
        if (UIHeroEquipStrengthenPart* part = piece ? Part(piece->Part()) : nullptr) {
            part->SetEquipData(piece);
        }
    }
}

// Serves both a click and a call from code. The tab group is moved only when it stands elsewhere,
// and the index is stored before ChangeStrengthenType, which reads the mode from it.
void UIHeroEquipStrengthen::OnTabTypeClick(int32_t index) {
    if (TabButtonGroup* tabs = _tabTypeGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    _curTypeIndex = index;
    ChangeStrengthenType();
}

// Brings the panel, list, tab box and slots in line with the current mode. It doesn't choose the
// piece in the panel; ShowEquipInfo does that.
void UIHeroEquipStrengthen::ChangeStrengthenType() {
    if (UIHeroEquipStrengthenInfo* info = _equipInfoCom.get()) {
        info->ChangeStrengthenType(Mode());
    }
    const bool change = Mode() == Type::Change;
    SetShown(_equipContent.get(), change);
    if (eng::RectTransform* rect = _tabTypeGroupRect.get()) {
        rect->SetSizeDelta(change ? kChangeTabs : kUpTabs);
    }
    // The list is visible only in the change mode, so the other modes skip the query and the sort.
    if (change) {
        InitAllEquipList();
    }
    RefeshPartInfo();
}

// Stores the part index before ShowEquipInfo, which uses it for both the candidate list and the
// piece panel.
void UIHeroEquipStrengthen::OnTabPartClick(int32_t index) {
    if (TabButtonGroup* tabs = _tabEquipPartGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    _curPartIndex = index;
    ShowEquipInfo();
}

void UIHeroEquipStrengthen::ShowEquipInfo() {
    // The candidates belong to one part, so a change of part needs a new list.
    if (Mode() == Type::Change) {
        InitAllEquipList();
    }
    // Turns the tab index into a part number: index 0 is part 1. If that slot doesn't exist, the
    // panel and the empty mark stay as they were.
    UIHeroEquipStrengthenPart* part = Part(_curPartIndex + 1);
    if (!part) {
        return;
    }
    // The panel and the empty mark exclude each other: a filled slot shows the panel, a bare one
    // the mark.
    SetShown(_equipInfoCom.get(), part->IsHaveEquip());
    SetShown(_equipEmptyInfo.get(), !part->IsHaveEquip());
    if (UIHeroEquipStrengthenInfo* info = _equipInfoCom.get(); info && part->IsHaveEquip()) {
        info->ShowEquipInfo(part->equipData);
    }
}

// Loads the selected part's pieces, orders them and redraws the rows. It runs again after each
// change because wearing, levels and stars all affect the order.
void UIHeroEquipStrengthen::InitAllEquipList() {
    _allEquipData = HeroEquipMgr::Instance()->GetHeroEquipData(_curPartIndex + 1, true);
    // CandidateBefore dereferences both pieces, so the nulls must go before the sort;
    // InitEquipList relies on it as well.
    std::erase(_allEquipData, nullptr);
    std::sort(_allEquipData.begin(), _allEquipData.end(), CandidateBefore);
    InitEquipList();
}

// Rows are reused and created only when the list outgrows them, so row i always shows candidate i.
void UIHeroEquipStrengthen::InitEquipList() {
    // Hiding all rows first removes leftovers: if five were visible and three are needed now, the
    // last two stay hidden and wait for a longer list.
    for (const auto& row : _listItem) {
        SetShown(row.get(), false);
    }
    const int64_t hero = _heroData ? _heroData->ID() : 0;
    const size_t shown = pieces_.Take(_allEquipData.size());
    for (size_t i = 0; i < shown; ++i) {
        if (i >= _listItem.size()) {
            // A new row is copied from the template and placed under the candidates' parent. With
            // no template there is no copy and the loop ends.
            eng::SceneObject* copy =
                _equipTemp ? eng::Instantiate(*_equipTemp, _equipContent ? &_equipContent->transform() : nullptr)
                           : nullptr;
            if (!copy) {
                break;
            }
            // The entry is added even when the copy lacks the component, so that row positions
            // keep matching candidate positions; the null is skipped just below.
            _listItem.emplace_back(copy->GetComponent<UIHeroEquipStrengthenItem>());
        }
        UIHeroEquipStrengthenItem* row = _listItem[i].get();
        if (!row) {
            continue;
        }
        // Needed for reused rows, hidden above, and for new ones, since the template is saved
        // hidden.
        SetShown(row, true);
        row->Show(_allEquipData[i]);
        // Greys the pieces this hero already wears, the same ones OnClickEquip ignores. The test
        // against 0 keeps pieces with hero id 0 from being greyed when no hero is set.
        row->SetGray(_allEquipData[i]->HeroID() == hero && hero != 0);
    }
}

// Writes the text and red dot of each slot for the current mode. It reads the pieces in the slots,
// so InitHeroEquip must have run after any change of what is worn.
void UIHeroEquipStrengthen::RefeshPartInfo() {
    for (const auto& [n, part] : _equipPart) {
        if (!part) {
            continue;
        }
        // Clears the dot left by the previous mode before the empty slots are skipped; otherwise a
        // bare slot could keep its dot from the change mode.
        part->SetRed(0);
        const std::shared_ptr<HeroEquipData>& piece = part->equipData;
        if (!piece) {
            continue;
        }
        switch (Mode()) {
            case Type::Change:
                // The key is built from the part number: part 1 uses "hero_equip_text_30" and part
                // 4 uses "hero_equip_text_33".
                part->SetOtherInfo(Localization::GetText("hero_equip_text_3" + std::to_string(n - 1)));
                break;
            case Type::Level:
                part->SetOtherInfo(Localization::GetText("hero_equip_text_49") + " " + std::to_string(piece->Level()));
                // Only the selected slot mode matters here: a slot shows its dot for a possible
                // level step in the level mode and for a possible star step in the star mode.
                part->SetRed(piece->IsCanLevelUp() ? 1 : 0);
                break;
            case Type::Star:
                part->SetOtherInfo(Localization::GetText("hero_equip_text_55", piece->Star()));
                part->SetRed(piece->IsCanStarUp() ? 1 : 0);
                break;
        }
    }
    // Has to follow the loop, which has just cleared all slot dots; in the change mode this call
    // sets them for the bare slots.
    UpdateChangeRedDot();
}

// Counts the bare slots that could be filled with a piece nobody wears. The tab's number is
// updated in every mode, the slots' own dots only in the change mode.
void UIHeroEquipStrengthen::UpdateChangeRedDot() {
    int32_t count = 0;
    for (const auto& [n, part] : _equipPart) {
        // A filled slot never counts, even if a better piece lies unused.
        if (!part || part->IsHaveEquip()) {
            continue;
        }
        const auto pieces = HeroEquipMgr::Instance()->GetHeroEquipData(n, true);
        const bool free = std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p && !p->IsWear(); });
        // Adds one per part, not per piece: with parts 2 and 3 bare and four free pieces for part
        // 2 alone, the count is 1.
        count += free ? 1 : 0;
        if (Mode() == Type::Change) {
            part->SetRed(free ? 1 : 0);
        }
    }
    if (RedDotCom* red = _redChangeDotCom.get()) {
        red->SetRedDotInfo(count);
    }
}

// Refreshes the numbers on all three mode tabs, whichever mode is open. The level and star numbers
// come from the worn list and not from the slots.
void UIHeroEquipStrengthen::UpdateRedDot() {
    UpdateChangeRedDot();
    int32_t level = 0;
    int32_t star = 0;
    for (const auto& piece : _wearEquipData) {
        // One piece can count for both: with three worn pieces, two ready for a level and one of
        // these also for a star, the tabs get 2 and 1.
        level += piece && piece->IsCanLevelUp() ? 1 : 0;
        star += piece && piece->IsCanStarUp() ? 1 : 0;
    }
    if (RedDotCom* red = _redLevelDotCom.get()) {
        red->SetRedDotInfo(level);
    }
    if (RedDotCom* red = _redStarDotCom.get()) {
        red->SetRedDotInfo(star);
    }
}

// Handles a click on a candidate. A bare slot goes straight to ChangeWear, while a filled one
// first opens the comparison of the worn piece with the clicked one.
void UIHeroEquipStrengthen::OnClickEquip(int64_t equipID) {
    const auto piece = HeroEquipMgr::Instance()->GetHeroEquipData(equipID);
    // An unknown id, a missing hero or a piece this hero already wears ends the click without a
    // message.
    if (!piece || !_heroData || piece->HeroID() == _heroData->ID()) {
        return;
    }
    UIHeroEquipStrengthenPart* part = Part(piece->Part());
    if (!part || !part->IsHaveEquip()) {
        ChangeWear(piece);
        return;
    }
    auto data = std::make_shared<HeroEquipCompareData>();
    data->targetEquip = part->equipData;
    data->curEquip = piece;
    // The comparison may outlast this dialog, so the callback checks the reference first. It holds
    // the piece by shared pointer, which keeps the piece alive until the answer.
    data->callback = [self = eng::Ref<UIHeroEquipStrengthen>(this), piece](bool) {
        if (self) {
            self->ChangeWear(piece);
        }
    };
    DialogContext ctx;
    ctx.customContex = data;
    DialogsPort::Current()->OpenUI("UIHeroEquipCompare", &ctx, false);
}

// Sends the request to wear the piece but changes nothing on screen; the redraw follows from the
// HeroEquipWear event through OnEquipChange.
void UIHeroEquipStrengthen::ChangeWear(const std::shared_ptr<HeroEquipData>& piece) {
    if (!piece || !_heroData) {
        return;
    }
    const int64_t hero = _heroData->ID();
    const int64_t id = piece->ID;
    // A piece nobody wears can be requested at once. One that is worn needs a confirmation first,
    // since OnClickEquip has already filtered out this hero's own pieces.
    if (!piece->IsWear()) {
        HeroEquipMgr::Instance()->ReqWearEquip(hero, id);
        return;
    }
    // The answer comes later, so the callback holds the two ids by value. Only the first button
    // sends the request, and only while this dialog still exists.
    DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("hero_equip_text_69"),
                                  Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"),
                                  [self = eng::Ref<UIHeroEquipStrengthen>(this), hero, id](int32_t button) {
                                      if (button == DialogsPort::Button1 && self) {
                                          HeroEquipMgr::Instance()->ReqWearEquip(hero, id);
                                      }
                                  });
}

// InitHeroEquip must come first: the panel, slot texts and red dots all read the pieces it loads.
// The selected mode and part are kept.
void UIHeroEquipStrengthen::RefreshAll() {
    InitHeroEquip();
    ShowEquipInfo();
    RefeshPartInfo();
    UpdateRedDot();
}

void UIHeroEquipStrengthen::OnEquipChange(bool unload) {
    UIPopupMessage::Show(Localization::GetText(unload ? "hero_equip_text_68" : "hero_equip_text_57"),
                         EMessageTipsStyle::IDLE);
    RefreshAll();
}

void UIHeroEquipStrengthen::OnEquipStrengthenChange(bool star, const std::shared_ptr<std::vector<int64_t>>& result) {
    if (star) {
        DialogContext ctx;
        // A null result opens the star view with an empty list instead of dereferencing it.
        ctx.customContex = result ? *result : std::vector<int64_t>{};
        DialogsPort::Current()->OpenUI("UIHeroStrengthenView", &ctx, false);
    } else {
        UIPopupMessage::Show(Localization::GetText("hero_equip_text_58"), EMessageTipsStyle::IDLE);
    }
    RefreshAll();
}

// Items can change whether a level or star step is possible, so only the slot texts and dots are
// redone; the worn pieces, panel and candidate list stay as they are.
void UIHeroEquipStrengthen::OnPropChange() {
    RefeshPartInfo();
    UpdateRedDot();
}

}  // namespace wendle
