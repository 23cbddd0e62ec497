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

namespace wendle {

std::vector<eng::WidgetRow> UINianInvitationDiglog::Widgets() {
    using K = eng::WidgetKind;
    const std::string cell = "goScrollView/goNianInvitationItem";
    std::vector<eng::WidgetRow> w = {
        {"txtTitle", K::Txt, {}},
        {"btnClose", K::Btn, {}},
        {"goScrollView", K::Svf, {}},
        UILink::NestedRow(cell,
                          {"goTypeNode1", "goTypeNode2", "btnGet", "btnRefuse", "btnSend", "txtState1", "txtState3",
                           "txtGet", "txtRefuse", "txtSend", "txtLevel", "txtPlayerName", "imgIcon"},
                          {"NianInvitationItemCell"}, true),
    };
    for (const eng::WidgetRow& part : std::vector<eng::WidgetRow>{
             {cell + "/goTypeNode1", K::Go, {}},
             {cell + "/btnGet", K::Btn, {}},
             {cell + "/txtGet", K::Txt, {}},
             {cell + "/btnRefuse", K::Btn, {}},
             {cell + "/txtRefuse", K::Txt, {}},
             {cell + "/goTypeNode2", K::Go, {}},
             {cell + "/btnSend", K::Btn, {}},
             {cell + "/txtSend", K::Txt, {}},
             {cell + "/txtState1", K::Txt, {}},
             {cell + "/txtState3", K::Txt, {}},
             {cell + "/txtLevel", K::Txt, {}},
             {cell + "/txtPlayerName", K::Txt, {}},
             {cell + "/imgIcon", K::Img, {}},
         }) {
        w.push_back(part);
    }
    return w;
}

void UINianInvitationDiglog::RegisterClass() {
    DialogRegistry::Register<UINianInvitationDiglog, CGameUI>(kResKey, true, Widgets());
}

void UINianInvitationDiglog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    goScrollView_ = link->Get<eng::ScrollRect>("goScrollView");
    goNianInvitationItem_ = link->Get<NianInvitationItemCell>("goNianInvitationItem");
    if (NianInvitationItemCell* tmpl = goNianInvitationItem_.get()) {
        tmpl->GameObject().SetActive(false);
    }
    link->AddClickEvent("btnClose", UILink::ClickHandler(this, &UINianInvitationDiglog::OnClickClose));
    Intialize();
    if (eng::Text* title = link->Get<eng::Text>("txtTitle")) {
        title->SetText(Localization::GetText("nian_beast_35"));
    }
}

void UINianInvitationDiglog::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::YearBeastUpdateInviteRespEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastUpdateInviteRespEvent&) { SetBaseInfo(); });
}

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
    std::erase_if(_list, [self](const std::shared_ptr<CJsonAllianceMember>& m) { return !m || m->player_id == self; });
    GreatView();
}

void UINianInvitationDiglog::GreatView() {
    const size_t count = std::max(_list.size(), cells_.size());
    NianInvitationItemCell* tmpl = goNianInvitationItem_.get();
    eng::ScrollRect* scroll = goScrollView_.get();
    eng::Transform* content = scroll && scroll->content() ? static_cast<eng::Transform*>(scroll->content()) : nullptr;
    for (size_t i = 0; i < count; ++i) {
        NianInvitationItemCell* cell = i < cells_.size() ? cells_[i].get() : nullptr;
        if (i >= _list.size()) {
            if (cell) {
                cell->GameObject().SetActive(false);
            }
            continue;
        }
        if (!cell && i >= cells_.size()) {
            if (!tmpl || !content) {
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
            cell->GameObject().SetActive(true);
            cell->SetInfo(_list[i], type);
        }
    }
}

}  // namespace wendle
