// One alliance member in the year-beast invitation list: its binding, its drawing and its three buttons.
#include "activities/ui/events/nian/NianInvitationItemCell.h"

#include <algorithm>
#include <string>

#include "activities/NianMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

constexpr const char* kRankAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";

void RegisterFields(eng::UiTypeTable& table) { table.Register<NianInvitationItemCell>("NianInvitationItemCell", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

void Label(UILink* link, const char* name, const char* key) {
    if (eng::Text* t = link->Get<eng::Text>(name)) {
        t->SetText(Localization::GetText(key));
    }
}

}  // namespace

void NianInvitationItemCell::Bind() {
    if (bound_) {
        return;
    }
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    bound_ = true;
    goTypeNode1_ = link->Get("goTypeNode1");
    goTypeNode2_ = link->Get("goTypeNode2");
    btnGet_ = link->Get("btnGet");
    btnRefuse_ = link->Get("btnRefuse");
    btnSend_ = link->Get("btnSend");
    txtState1_ = link->Get("txtState1");
    txtState3_ = link->Get("txtState3");
    txtLevel_ = link->Get<eng::Text>("txtLevel");
    txtPlayerName_ = link->Get<eng::Text>("txtPlayerName");
    imgIcon_ = link->Get<eng::Image>("imgIcon");
    link->AddClickEvent("btnGet", UILink::ClickHandler(this, &NianInvitationItemCell::OnClickGet));
    link->AddClickEvent("btnRefuse", UILink::ClickHandler(this, &NianInvitationItemCell::OnClickRefuse));
    link->AddClickEvent("btnSend", UILink::ClickHandler(this, &NianInvitationItemCell::OnClickSend));
    Label(link, "txtState1", "nian_beast_32");
    Label(link, "txtState3", "union_inivited");
    Label(link, "txtGet", "nian_beast_18");
    Label(link, "txtRefuse", "btn_trucereject");
    Label(link, "txtSend", "nian_beast_19");
}

void NianInvitationItemCell::SetInfo(const std::shared_ptr<CJsonAllianceMember>& member, int32_t type) {
    Bind();
    _allianceMember = member;
    SetShown(goTypeNode1_, type == 1);
    SetShown(goTypeNode2_, type == 2);
    if (!member) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon_.get(), "union_rank_0" + std::to_string(member->u_rank), kRankAtlas,
                                        false, 1, nullptr);
    if (eng::Text* t = txtPlayerName_.get()) {
        t->SetText(text::SafeNameText(member->name));
    }
    if (eng::Text* t = txtLevel_.get()) {
        t->SetText(std::to_string(member->lev));
    }
    if (type != 2) {
        return;
    }
    SetShown(txtState3_, false);
    SetShown(btnSend_, false);
    SetShown(txtState1_, false);
    const std::shared_ptr<NianBeastLevelupDataInfo>& info = NianMgr::Instance()->NianBeastLevelupDataInfo();
    const int64_t id = member->player_id;
    const bool invited = info && std::find(info->beInvitedAlliancIDs.begin(), info->beInvitedAlliancIDs.end(), id) !=
                                     info->beInvitedAlliancIDs.end();
    if (invited) {
        SetShown(txtState3_, true);
    } else if (info && info->YearBeastTeamDataDic.contains(id)) {
        SetShown(txtState1_, true);
    } else {
        SetShown(btnSend_, true);
    }
}

void NianInvitationItemCell::OnClickGet() {
    if (_allianceMember) {
        NianMgr::Instance()->MsgReqYearBeastInviteResp(true, _allianceMember->player_id);
    }
}

void NianInvitationItemCell::OnClickRefuse() {
    if (_allianceMember) {
        NianMgr::Instance()->MsgReqYearBeastInviteResp(false, _allianceMember->player_id);
    }
}

void NianInvitationItemCell::OnClickSend() {
    if (_allianceMember) {
        NianMgr::Instance()->MsgReqYearBeastInvite(_allianceMember->player_id);
    }
}

}  // namespace wendle
