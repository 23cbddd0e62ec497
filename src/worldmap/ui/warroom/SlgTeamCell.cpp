// One team stationed in a city as reinforcement.
#include "worldmap/ui/warroom/SlgTeamCell.h"

#include "alliance/AllianceMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {
namespace {

// Shows one stationed team and lets its owner call it back. SetInfo binds the parts, stores the
// team and its uuid, and writes name, level and totals; the name comes from the alliance's member
// list and the level from the world map's player records, so either can be missing alone. A click
// on the info button flips the fold-out and refills the soldier entries, while the recall button
// asks first and then sends the stored ids. Most parts are found by path in Bind, but the soldier
// entry template is a registered field filled from the layout.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = SlgTeamCell;
    table.Register<T>("SlgTeamCell", {MemberComponentRef<UISlgSoliderItem, &T::uISlgSoliderItem_>("_UISlgSoliderItem",
                                                                                                  "UISlgSoliderItem")});
}

// Initialising this bool registers the type at static start-up; its value is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// The path is relative to the cell and may go through children, as in "imgHead/txtLv". Gives null
// both when the object is missing and when it lacks the component, so callers test a single
// result.
template <class C>
C* At(eng::SceneObject& root, const char* path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<C>() : nullptr;
}

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

}  // namespace

// The soldier entry's path is built once and used both for the cell's link and for the entry's own
// rows, so the two can't drift apart.
std::vector<eng::WidgetRow> SlgTeamCell::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string entry = path + "/goTeamInfoNode/UISlgSoliderItem";
    eng::WidgetRow cell{path, K::Registered, "SlgTeamCell"};
    cell.inactive = true;
    // The key has to equal the field name given in RegisterType, because this value supplies the
    // reference that Bind passes to the pool.
    cell.values = {{"_UISlgSoliderItem", V::String(entry)}};
    eng::WidgetRow fold{path + "/goTeamInfoNode", K::Go, {}};
    fold.inactive = true;  // folded when made
    std::vector<eng::WidgetRow> out{std::move(cell),
                                    {path + "/imgHead", K::Img, {}},
                                    {path + "/imgHead/txtLv", K::Txt, {}},
                                    {path + "/txtPlayerName", K::Txt, {}},
                                    {path + "/txtFight", K::Txt, {}},
                                    {path + "/txtSolierNum", K::Txt, {}},
                                    {path + "/btnInfo", K::Btn, {}},
                                    {path + "/btnInfo/img", K::Img, {}},
                                    {path + "/btnRecall", K::Btn, {}},
                                    std::move(fold)};
    for (eng::WidgetRow& w : UISlgSoliderItem::Widgets(entry)) {
        out.push_back(std::move(w));
    }
    return out;
}

void SlgTeamCell::Awake() { Bind(); }

// Guarded so that the listeners are added once; a doubled info listener would undo its own toggle
// and a doubled recall listener would ask twice. The flag is set before the lookups, so a part
// that is absent now stays null.
void SlgTeamCell::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    eng::SceneObject& root = GameObject();
    _imgHead = At<eng::Image>(root, "imgHead");
    _txtPlayerName = At<eng::Text>(root, "txtPlayerName");
    _txtFight = At<eng::Text>(root, "txtFight");
    _txtSolierNum = At<eng::Text>(root, "txtSolierNum");
    _btnInfo = At<eng::Button>(root, "btnInfo");
    _goTeamInfoNode = root.FindChild("goTeamInfoNode");
    _imgJianTou = root.FindChild("btnInfo/img");
    _txtLv = At<eng::Text>(root, "imgHead/txtLv");
    _btnRecall = At<eng::Button>(root, "btnRecall");
    // This reference isn't looked up here: it comes from the registered layout field and must be
    // set before the first Bind.
    _slgSoliderItems.SetTemplate(uISlgSoliderItem_.get());
    if (eng::Button* info = _btnInfo.get()) {
        info->onClick.AddListener([this] { OnClickInfo(); });
    }
    if (eng::Button* recall = _btnRecall.get()) {
        recall->onClick.AddListener([this] { OnClickRecall(); });
    }
}

// May be called before the cell wakes, since it binds first. A null team is accepted: the owner
// becomes 0, the totals are taken from an empty team and the recall button is hidden.
void SlgTeamCell::SetInfo(std::shared_ptr<SoldierTeamData> team, int64_t uuid) {
    Bind();
    _soldierTeamData = std::move(team);
    // Arrives separately from the team and is kept for the recall request.
    _uuid = uuid;
    const int64_t owner = _soldierTeamData ? _soldierTeamData->owner : 0;
    // An owner outside the own alliance's member list (the stationed teams normally belong to members) shows no
    // name rather than a stale one.
    const std::shared_ptr<CJsonAllianceMember> member = AllianceMgr::Instance()->GetMembers(owner);
    SetText(_txtPlayerName.get(), member ? member->name : std::string());
    // A named local, so that both branches below are lvalues and the reference binds without
    // copying the team. It has to outlive that reference, which is used only within this call.
    const SoldierTeamData empty;
    const SoldierTeamData& shown = _soldierTeamData ? *_soldierTeamData : empty;
    SetText(_txtSolierNum.get(),
            Localization::GetText("slg_march_text_20") + ":" + std::to_string(GetTotalFight(shown)));
    SetText(_txtFight.get(),
            Localization::GetText("slg_march_text_19") + ":" + std::to_string(GetTotalSoldierNum(shown)));
    const std::shared_ptr<SlgPlayerInfo> player = SlgMapTileMgr::Instance()->GetSlgPlayerInfo(owner);
    // Level 1 stands in when the world map has no record of the owner.
    SetText(_txtLv.get(), player ? std::to_string(BuildingMgr::Instance()->BaseCenter2ShowLv(player->cc_lev)) : "1");
    // The team test comes first, so the placeholder owner 0 is never compared with the player's
    // id. For a real team the button shows only to its owner.
    warroom::SetShown(_btnRecall.get(),
                      _soldierTeamData && owner == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
}

bool SlgTeamCell::IsOpen() const { return _goTeamInfoNode && _goTeamInfoNode->ActiveSelf(); }

// The arrow works the other way round from SlgGoTeamInfoCell: its turn is 0 when open and
// kClosedArrow when folded. The new state is the opposite of what IsOpen reads before the change.
void SlgTeamCell::OnClickInfo() {
    Bind();
    const bool open = !IsOpen();
    warroom::SetFoldOut(GameObject(), _goTeamInfoNode.get(), _imgJianTou.get(), open, open ? 0 : kClosedArrow,
                        open ? kOpenHeight : kClosedHeight);
    SetSoldierInfo();
}

// Fills from the team held at the moment of the click, or from null when none is bound.
void SlgTeamCell::SetSoldierInfo() {
    Bind();
    _slgSoliderItems.Fill(_soldierTeamData.get());
}

void SlgTeamCell::OnClickRecall() {
    if (!_soldierTeamData) {
        return;
    }
    // Both ids are copied now, so the request still names the team the player was asked about if
    // the cell is bound to another one before the answer.
    const int64_t uuid = _uuid;
    const int32_t tid = _soldierTeamData->tid;
    // The confirmation may answer after the cell went: a weak handle is held, not `this`.
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_defend_24"),
                                  [self = eng::Ref<SlgTeamCell>(this), uuid, tid] {
                                      // Sent whether or not the cell still exists, since it uses
                                      // the copied ids; only the hiding below needs the cell.
                                      SlgMapTileMgr::Instance()->MsgReqSlgReCallTeam(
                                          SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), uuid, tid);
                                      if (self) {
                                          self->GameObject().SetActive(false);
                                      }
                                  });
}

}  // namespace wendle
