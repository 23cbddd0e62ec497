// The year-beast team invitations: the widgets, the list of each mode and its cells.
#include "activities/ui/events/nian/UINianInvitationDiglog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianInvitationItemCell.h"
#include "alliance/AllianceMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows alliance members as a scrolled list of cells copied from one hidden template. Awake hides
// the template and calls Intialize, which takes the mode from the opening context; SetBaseInfo
// then gathers the members of that mode and GreatView draws them. While the dialog is enabled,
// each invitation reply runs SetBaseInfo again, so the list is always rebuilt from the managers'
// data and never patched. The cells in cells_ outlive a rebuild and are matched to _list by
// position.
constexpr const char* kScroll = "goScrollView";  ///< the member list

/// The list's cell template.
std::string Cell() { return std::string(kScroll) + "/goNianInvitationItem"; }

}  // namespace

// The dialog's widgets, each named once: the title, the way out and the list with its cell template.
const BindTable<UINianInvitationDiglog>& UINianInvitationDiglog::Bindings() {
    static const BindTable<UINianInvitationDiglog> table = [] {
        using U = UINianInvitationDiglog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle_),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{kScroll, K::Svf, {}}, &U::goScrollView_),
            Bind::Widget(eng::WidgetRow{Cell(), K::Registered, "UILink"}, &U::goNianInvitationItem_),
        };
    }();
    return table;
}

// How the widgets are laid out: the cell template, saved hidden, with its own widgets.
const LayoutHintTable& UINianInvitationDiglog::LayoutHints() {
    static const LayoutHintTable hints = PartHints(NianInvitationItemCell::Widgets(Cell()), Cell());
    return hints;
}

void UINianInvitationDiglog::RegisterClass() {
    RegisterBoundWithHints<UINianInvitationDiglog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINianInvitationDiglog::Awake() {
    CGameUI::Awake();
    // Without a UILink on the object the dialog stops here: no mode is taken, no list built and no
    // title set.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // The template itself must not appear as a row; GreatView switches each cell on when it fills
    // it.
    if (NianInvitationItemCell* tmpl = goNianInvitationItem_.get()) {
        tmpl->GameObject().SetActive(false);
    }
    Intialize();
    if (eng::Text* title = txtTitle_.get()) {
        title->SetText(Localization::GetText("nian_beast_35"));
    }
}

void UINianInvitationDiglog::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::YearBeastUpdateInviteRespEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastUpdateInviteRespEvent&) { SetBaseInfo(); });
}

// The handler captures this, so it is removed under the same key whenever the dialog is disabled.
void UINianInvitationDiglog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UINianInvitationDiglog::Intialize() {
    type = uicontext ? uicontext->tabIndex : 0;
    SetBaseInfo();
}

void UINianInvitationDiglog::SetBaseInfo() {
    _list.clear();
    AllianceMgr* alliance = AllianceMgr::Instance();
    if (type == 1) {
        if (const std::shared_ptr<NianBeastLevelupDataInfo>& info = NianMgr::Instance()->NianBeastLevelupDataInfo()) {
            // Mode 1 joins two sources: the member records the state already holds, and the ids
            // that still have to be looked up in the alliance. An id without a member there is
            // dropped.
            _list = info->invitedAlliances;
            for (int64_t id : info->invitedAllianceIDs) {
                if (std::shared_ptr<CJsonAllianceMember> member = alliance->GetMembers(id)) {
                    _list.push_back(std::move(member));
                }
            }
        }
    } else if (const AllianceMgr::MemberMap* members = alliance->GetMembers()) {
        // Without a member table there is no one to invite: the list stays empty.
        for (const auto& [id, member] : *members) {
            if (member) {
                _list.push_back(member);
            }
        }
    }
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    // The records copied from invitedAlliances were not checked for null, so empty entries go here
    // together with the player's own. Both modes pass this point, and GreatView relies on it when
    // it hands out _list[i].
    std::erase_if(_list, [self](const std::shared_ptr<CJsonAllianceMember>& m) { return !m || m->player_id == self; });
    GreatView();
}

void UINianInvitationDiglog::GreatView() {
    const size_t shown = members_.Take(_list.size());
    // The loop has to reach both the rows to fill and the old cells to hide. With 3 rows and 5
    // cells it runs to 5: cells 0 to 2 are filled, cells 3 and 4 hidden.
    const size_t count = std::max(shown, cells_.size());
    NianInvitationItemCell* tmpl = goNianInvitationItem_.get();
    eng::ScrollRect* scroll = goScrollView_.get();
    eng::Transform* content = scroll && scroll->content() ? static_cast<eng::Transform*>(scroll->content()) : nullptr;
    for (size_t i = 0; i < count; ++i) {
        NianInvitationItemCell* cell = i < cells_.size() ? cells_[i].get() : nullptr;
        if (i >= shown) {
            if (cell) {
                cell->GameObject().SetActive(false);
            }
            continue;
        }
        // A new cell is made only past the end of cells_, so each copy lands at the index of its
        // row.
        if (!cell && i >= cells_.size()) {
            if (!tmpl || !content) {
                // Leaving the loop here forgets no surplus cell, since every existing cell has a
                // lower index and has been handled already.
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), content);
            cell = copy ? copy->GetComponent<NianInvitationItemCell>() : nullptr;
            if (!cell) {
                return;
            }
            cells_.emplace_back(cell);
        }
        if (cell) {
            // Needed for reused cells too, as a shorter list may have hidden this one earlier.
            cell->GameObject().SetActive(true);
            cell->SetInfo(_list[i], type);
        }
    }
}

}  // namespace wendle
