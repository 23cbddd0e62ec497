// One alliance member in the year-beast invitation list: its binding, its drawing and its three buttons.
#include "activities/ui/events/nian/NianInvitationItemCell.h"

#include <algorithm>
#include <string>
#include <vector>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianCellRows.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

// Draws one alliance member as a row of the invitation list and sends the player's answer or
// invitation through NianMgr. SetInfo stores the member and shows one of two button groups by
// mode. The click handlers read that stored member later, so a row reused for someone else acts on
// the latest one. They only send a request; the row's look changes when SetInfo runs again.
constexpr const char* kRankAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";

void RegisterFields(eng::UiTypeTable& table) { table.Register<NianInvitationItemCell>("NianInvitationItemCell", {}); }

// The initializer is there for its side effect: it hands RegisterFields to the type table during
// static initialization, and the bool merely gives it something to initialize.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

// The cell's widgets, each named once: the accept and refuse of mode 1 with their labels, the send of mode 2 with its
// label, the two team states (with their fixed texts), the member's level, name and rank icon.
const BindTable<NianInvitationItemCell>& NianInvitationItemCell::Bindings() {
    // Built on the first call and shared by all cells of this type, which is why the entries hold
    // member pointers and not one cell's widgets.
    static const BindTable<NianInvitationItemCell> table = [] {
        using C = NianInvitationItemCell;
        using nian_cells::Label;
        return BindTable<C>{
            Bind::Object("goTypeNode1", &C::goTypeNode1_),
            Bind::Button("btnGet", &C::btnGet_, &C::OnClickGet),
            Label<C>("txtGet", "nian_beast_18"),
            Bind::Button("btnRefuse", &C::btnRefuse_, &C::OnClickRefuse),
            Label<C>("txtRefuse", "btn_trucereject"),
            Bind::Object("goTypeNode2", &C::goTypeNode2_),
            Bind::Button("btnSend", &C::btnSend_, &C::OnClickSend),
            Label<C>("txtSend", "nian_beast_19"),
            Bind::Text("txtState1", &C::txtState1_),
            Bind::Text("txtState3", &C::txtState3_),
            Bind::Text("txtLevel", &C::txtLevel_),
            Bind::Text("txtPlayerName", &C::txtPlayerName_),
            Bind::Image("imgIcon", &C::imgIcon_),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> NianInvitationItemCell::Widgets(const std::string& path) {
    return TemplateRows(path, WidgetRows(Bindings()), "NianInvitationItemCell", true);
}

void NianInvitationItemCell::Bind() {
    // BindOnce returns true only for the call that did the binding, so these two fixed texts are
    // set once, and not before the cell has its link.
    if (nian_cells::BindOnce(*this, bound_, Bindings())) {
        widget_show::SetText(txtState1_, Localization::GetText("nian_beast_32"));
        widget_show::SetText(txtState3_, Localization::GetText("union_inivited"));
    }
}

void NianInvitationItemCell::SetInfo(const std::shared_ptr<CJsonAllianceMember>& member, int32_t type) {
    Bind();
    // Stored even when null, so that the buttons of a row without a member do nothing instead of
    // acting on the previous one.
    _allianceMember = member;
    SetShown(goTypeNode1_, type == 1);
    SetShown(goTypeNode2_, type == 2);
    if (!member) {
        return;
    }
    // The 0 is a fixed part of the sprite name, not padding: a u_rank of 4 gives "union_rank_04".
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
    // A reused row may still show the state of an earlier draw, so all three are hidden before the
    // branches below show exactly one.
    SetShown(txtState3_, false);
    SetShown(btnSend_, false);
    SetShown(txtState1_, false);
    const std::shared_ptr<NianBeastLevelupDataInfo>& info = NianMgr::Instance()->NianBeastLevelupDataInfo();
    const int64_t id = member->player_id;
    // Being invited is tested before being in the team, so a member found in both reads as
    // invited. Without event info neither test can pass and the send button is shown.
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
