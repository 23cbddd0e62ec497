// The alliance-war hub's panel of the sign-up stage: the roster, the own row, the three lines and the leader's tools.
#include "alliance/ui/war/UIAllianceWarStagePrepareCom.h"

#include <algorithm>
#include <span>
#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarPlayerListItem.h"
#include "alliance/ui/war/UIAllianceWarPlayerSelfCom.h"
#include "engine/core/TypeName.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Runs the roster panel of the sign-up stage. OnShow first settles the leader permission, then
// rebuilds a sorted copy of the members and hands its size to the scroll list, which calls back
// into UpdateList to fill rows by index. The permission flag and the sorted copy are shared state:
// rows, own row and text lines read them, so they must be set before those are drawn. A member
// change rebuilds the roster and the lines, while a lock event refreshes the lines alone.
constexpr int16_t kLeaderRank = 5;
// These names are used by the binding table as well as by the layout hints or the part list in
// Widgets, so the constants keep the sides in step.
constexpr const char* kRowTemplate = "goPlayerTemp";  ///< the roster's row template
constexpr const char* kOwnRow = "goPlayerSelf";
constexpr const char* kList = "goPlayerList";  ///< the roster's list

// The type is registered without fields: its widgets are bound by name in OnAwake and do not come
// from the type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceWarStagePrepareCom>("UIAllianceWarStagePrepareCom"); });
    return true;
}();

// Passes a and b as the first and second format argument. The count is converted to int64_t for
// FormatArg, and the array outlives the span because GetText returns before it goes out of scope.
std::string Line(const char* key, size_t a, int32_t b) {
    const text::FormatArg args[] = {text::FormatArg(static_cast<int64_t>(a)), text::FormatArg(b)};
    return Localization::GetText(key, std::span<const text::FormatArg>(args));
}

}  // namespace

// Copies the shared pointers into a new vector, so sorting leaves the manager's container alone
// while the rows still refer to the same member objects.
std::vector<std::shared_ptr<AllianceWarPlayerData>> UIAllianceWarStagePrepareCom::SortedRoster(
    const AllianceWarMgr& mgr) {
    std::vector<std::shared_ptr<AllianceWarPlayerData>> out;
    for (const auto& [id, member] : mgr.SelfMember()) {
        // Null entries must be dropped here, since the comparator below dereferences both sides
        // without a check.
        if (member) {
            out.push_back(member);
        }
    }
    // Each key decides only when the ones before it are equal. With the same state and a score of
    // 500 each, level 12 comes before level 10; if the levels match too, the stable sort keeps the
    // order in which SelfMember() was walked.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->JoinState() != b->JoinState()) {
            return a->JoinState() > b->JoinState();
        }
        if (a->HeroScore() != b->HeroScore()) {
            return a->HeroScore() > b->HeroScore();
        }
        return a->Lv() > b->Lv();
    });
    return out;
}

// The panel's widgets, each named once: the header, the three lines, the leader's two tools, the failure and
// information groups, the roster list with its content and row template, and the own row.
const BindTable<UIAllianceWarStagePrepareCom>& UIAllianceWarStagePrepareCom::Bindings() {
    static const BindTable<UIAllianceWarStagePrepareCom> table = [] {
        using P = UIAllianceWarStagePrepareCom;
        return BindTable<P>{
            HeaderRow(),
            Bind::Text("txtJoinTip", &P::_txtJoinTip),
            Bind::Text("txtApplyTip", &P::_txtApplyTip),
            Bind::Text("txtLockTip", &P::_txtLockTip),
            Bind::Button("btnLock", &P::_btnLock, &P::OnClickLock),
            Bind::Button("btnChange", &P::_btnChange, &P::OnClickChange),
            Bind::Object("goFail", &P::_goFail),
            Bind::Object("goInfo", &P::_goInfo),
            Bind::Part(kList, &P::_scrollView),
            Bind::Object(kRowTemplate, &P::_playerTemp),
            Bind::Part(kOwnRow, &P::_selfCom),
        };
    }();
    return table;
}

// How the widgets are laid out: the roster's content after its list.
const LayoutHintTable& UIAllianceWarStagePrepareCom::LayoutHints() {
    static const LayoutHintTable hints = {HintFor(kList), eng::WidgetRow{"goPlayerContent", eng::WidgetKind::Go, {}}};
    return hints;
}

std::vector<eng::WidgetRow> UIAllianceWarStagePrepareCom::Widgets(const std::string& path) {
    constexpr std::string_view type = eng::SimpleTypeName<UIAllianceWarStagePrepareCom>();
    // The row template brings its own binder and the own row its layout fields, both named from the dialog's root.
    return PanelRows(
        path, type, PartLayoutRows(type, Bindings(), LayoutHints()),
        {{kRowTemplate, &UIAllianceWarPlayerListItem::Widgets}, {kOwnRow, &UIAllianceWarPlayerSelfCom::Widgets}});
}

void UIAllianceWarStagePrepareCom::OnAwake() {
    // Without a link there is no list to configure, so the row callback and the template are
    // skipped along with the binding.
    if (!_uiLink) {
        return;
    }
    BindWidgets(Bindings(), *this, *_uiLink);
    if (ScrollViewEx* list = _scrollView.get()) {
        // The callback holds a plain pointer to this panel and is kept by the list for later
        // updates, so the panel has to stay alive as long as the list may call it.
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        list->UseItemTemplate(_playerTemp);
    }
}

void UIAllianceWarStagePrepareCom::OnClickLock() { _allianceWarMgr->ReqLockPerson(); }

// Neither handler reads its event's data; both go back to the manager. They also leave the
// permission alone, so a change of rank takes effect at the next OnShow.
void UIAllianceWarStagePrepareCom::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::AllianceWarLock>(
        this, [this](const EventSender&, const CEvent::AllianceWarLock&) { SetJoinInfo(); });
    CEventManager::RegEventHandler<CEvent::AllianceWarMemberChange>(
        this, [this](const EventSender&, const CEvent::AllianceWarMemberChange&) { ShowContent(); });
}

void UIAllianceWarStagePrepareCom::OnShow() {
    ShowHeader();
    widget_show::SetShown(_goFail, false);
    widget_show::SetShown(_goInfo, true);
    // Must come before ShowContent, which passes the permission to the own row and uses it to
    // decide whether the applicants line is written.
    SetPermission();
    ShowContent();
}

void UIAllianceWarStagePrepareCom::SetPermission() {
    // An exact match, not a minimum: rank 4 gives no permission, and neither would a rank of 6.
    _isHavePermission = AllianceMgr::Instance()->GetMineAllianceRank() == kLeaderRank;
    // The lock line is shown to every member; the two buttons and the applicants line below follow
    // the permission.
    if (_txtLockTip) {
        _txtLockTip->GameObject().SetActive(true);
    }
    if (_btnLock) {
        _btnLock->SetActive(_isHavePermission);
    }
    if (_btnChange) {
        _btnChange->SetActive(_isHavePermission);
    }
    if (_txtApplyTip) {
        _txtApplyTip->GameObject().SetActive(_isHavePermission);
    }
}

void UIAllianceWarStagePrepareCom::ShowContent() {
    // The list goes first because the applicants line in SetJoinInfo uses the size of _showPlayer,
    // which would otherwise be that of the previous roster.
    SetPlayerList();
    SetJoinInfo();
}

void UIAllianceWarStagePrepareCom::SetPlayerList() {
    ++_rebuilds;
    _selfData = _allianceWarMgr->GetSelfData();
    // Replaced before the list is updated, since UpdateList checks its index against this vector
    // and reads the member from it.
    _showPlayer = SortedRoster(*_allianceWarMgr);
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(static_cast<int32_t>(_showPlayer.size()), true);
    }
    if (_selfCom) {
        _selfCom->Show(_selfData, _isHavePermission);
    }
}

void UIAllianceWarStagePrepareCom::SetJoinInfo() {
    if (_txtLockTip) {
        _txtLockTip->SetText(
            Localization::GetText(_allianceWarMgr->IsLockedJoin() ? "ui_alliance_war_32" : "ui_alliance_war_31"));
    }
    // Skipped without the permission, as SetPermission has already hidden this line. With 12
    // members in the Apply state and a roster of 40, the arguments are 12 and 40.
    if (_isHavePermission && _txtApplyTip) {
        // Counts every applicant, fighters who still hold an application too, so it can exceed the Apply rows.
        _txtApplyTip->SetText(Line("ui_alliance_war_11",
                                   _allianceWarMgr->GetStateMember(EAllianceWarMemberState::Apply).size(),
                                   static_cast<int32_t>(_showPlayer.size())));
    }
    // The second argument here is the manager's BattleNum(), not the roster size used in the line
    // above.
    if (_txtJoinTip) {
        _txtJoinTip->SetText(Line("ui_alliance_war_10",
                                  _allianceWarMgr->GetStateMember(EAllianceWarMemberState::Join).size(),
                                  _allianceWarMgr->BattleNum()));
    }
}

void UIAllianceWarStagePrepareCom::UpdateList(int32_t index, eng::RectTransform* row) {
    // The sign is tested before the cast, because a negative index converted to size_t would
    // become a huge number. Index 40 in a roster of 40 is refused as well, as the last valid one
    // is 39.
    if (!row || index < 0 || static_cast<size_t>(index) >= _showPlayer.size()) {
        return;
    }
    // The cache maps the list's row to its item component; a row that yields none is left as it
    // is.
    UIAllianceWarPlayerListItem* item = _listItem.Of(*row);
    if (!item) {
        return;
    }
    item->GameObject().SetActive(true);
    item->Show(_showPlayer[static_cast<size_t>(index)], _isHavePermission);
}

// Searches the cached rows and not the roster, so a member who is in the roster but has no active
// row gives null.
UIAllianceWarPlayerListItem* UIAllianceWarStagePrepareCom::RowOf(int64_t playerId) const {
    for (const auto& [row, item] : _listItem.All()) {
        // The active check skips hidden rows, which may still hold the member they showed last.
        // Member() is tested before its id is read, because a row may have none.
        if (item && item->GameObject().ActiveInHierarchy() && item->Member() &&
            item->Member()->PlayerID() == playerId) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace wendle
