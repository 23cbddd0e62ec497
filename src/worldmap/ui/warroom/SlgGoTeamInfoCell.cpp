// One team row of a rally or a march.
#include "worldmap/ui/warroom/SlgGoTeamInfoCell.h"

#include "base/buildings/BuildingMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {
namespace {

// Draws a team row by copying a hidden template per team and binding a team to each copy. FillRows
// replaces the old rows and calls SetInfo, which stores the team, writes level, name and arrival,
// and ends in SetHeroInfo. The soldier entries wait for a click on the fold button, which flips
// the fold-out and then fills the pool from the stored team. Bind must come before any use of the
// parts, so the methods that touch them call it first and a row can be filled before it wakes.
void RegisterType(eng::UiTypeTable& table) { table.Register<SlgGoTeamInfoCell>("SlgGoTeamInfoCell", {}); }

// The initializer runs while static objects are set up and hands RegisterType over as a side
// effect; the bool exists only to trigger that, hence the unused mark.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Tolerates a text the layout lacks, so one missing element doesn't stop the rest of the row from
// being filled.
void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

}  // namespace

// Lists the row first and "goHeroGrid" ahead of the hero cells placed under it. The element names
// have to match the strings Bind searches for, since a renamed element would leave its reference
// null.
std::vector<eng::WidgetRow> SlgGoTeamInfoCell::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    eng::WidgetRow row{path, K::Registered, "SlgGoTeamInfoCell"};
    row.inactive = true;
    eng::WidgetRow fold{path + "/goTeamInfoNode", K::Go, {}};
    fold.inactive = true;  // folded when made
    std::vector<eng::WidgetRow> out{std::move(row),
                                    {path + "/txtLV", K::Txt, {}},
                                    {path + "/txtPlayerName", K::Txt, {}},
                                    {path + "/txtReach", K::Txt, {}},
                                    {path + "/btnInfo", K::Btn, {}},
                                    {path + "/imgJianTou", K::Img, {}},
                                    {path + "/goHeroNull", K::Go, {}},
                                    {path + "/goHeroGrid", K::Go, {}},
                                    std::move(fold)};
    // Counts from 1 because the names do: with kHeroItems at 3 this adds UIHeroItem1, UIHeroItem2
    // and UIHeroItem3.
    for (size_t i = 1; i <= kHeroItems; ++i) {
        out.push_back({path + "/goHeroGrid/UIHeroItem" + std::to_string(i), K::Registered, "UIHeroItem"});
    }
    for (eng::WidgetRow& w : UISlgSoliderItem::Widgets(path + "/goTeamInfoNode/UISlgSoliderItem")) {
        out.push_back(std::move(w));
    }
    return out;
}

void SlgGoTeamInfoCell::FillRows(std::vector<eng::Ref<SlgGoTeamInfoCell>>& rows, eng::SceneObject* tmpl,
                                 const std::vector<std::shared_ptr<SoldierTeamData>>& teams, ServerListBound& bound,
                                 const std::function<bool(const SoldierTeamData&)>& isReach) {
    for (auto& row : rows) {
        // A row's object may already be gone, for instance destroyed along with its parent; its
        // reference then tests false and is passed over.
        if (row) {
            eng::Destroy(&row->GameObject());
        }
    }
    rows.clear();
    if (!tmpl) {
        return;
    }
    eng::Transform* parent = tmpl->parent() ? &tmpl->parent()->transform() : nullptr;
    // The bound is applied before null teams are dropped, so the rows shown can be fewer than it
    // allows.
    for (const auto& team : bound.First(teams)) {
        if (!team) {
            continue;
        }
        eng::SceneObject* copy = eng::Instantiate(*tmpl, parent);
        auto* row = copy ? copy->GetComponent<SlgGoTeamInfoCell>() : nullptr;
        if (!row) {
            continue;
        }
        // The template is inactive, so a copy has to be switched on. SetInfo binds the parts
        // itself and doesn't rely on the copy having woken.
        copy->SetActive(true);
        row->SetInfo(team, isReach(*team));
        rows.emplace_back(row);
    }
    tmpl->SetActive(false);
}

void SlgGoTeamInfoCell::Awake() { Bind(); }

// Runs its body once. A second pass would add the click listeners again, and one click would then
// open the list and fold it straight away. A part missing on the first pass stays null, as it
// isn't searched for again.
void SlgGoTeamInfoCell::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    eng::SceneObject* root = &GameObject();
    _txtLV = warroom::FindNamedComponent<eng::Text>(root, "txtLV");
    _txtPlayerName = warroom::FindNamedComponent<eng::Text>(root, "txtPlayerName");
    _txtReach = warroom::FindNamedComponent<eng::Text>(root, "txtReach");
    _goTeamInfoNode = warroom::FindNamed(root, "goTeamInfoNode");
    _imgJianTou = warroom::FindNamed(root, "imgJianTou");
    _goHeroGrid = warroom::FindNamed(root, "goHeroGrid");
    _goHeroNull = warroom::FindNamed(root, "goHeroNull");
    uISlgSoliderItem_ = warroom::FindNamedComponent<UISlgSoliderItem>(root, "UISlgSoliderItem");
    // Has to follow the lookup above, because the pool takes its template from that reference.
    _slgSoliderItems.SetTemplate(uISlgSoliderItem_.get());
    _heroItems.clear();
    if (eng::SceneObject* grid = _goHeroGrid.get()) {
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            // A child without a UIHeroItem still gets a null entry, which keeps the index in this
            // list equal to the child's place in the grid.
            _heroItems.emplace_back(grid->GetChild(i)->GetComponent<UIHeroItem>());
        }
    }
    if (auto* info = warroom::FindNamedComponent<eng::Button>(root, "btnInfo")) {
        info->onClick.AddListener([this] { OnClickTeamInfoNode(); });
    }
    if (auto* share = warroom::FindNamedComponent<eng::Button>(root, "btnProportion")) {
        share->onClick.AddListener([this] { OnClickBtnProportion(); });
    }
}

void SlgGoTeamInfoCell::SetInfo(std::shared_ptr<SoldierTeamData> team, bool isReach) {
    Bind();
    _soldierTeamData = std::move(team);
    // Without a team the owner is 0, and the lookup below goes on with that value instead of
    // returning early.
    const int64_t owner = _soldierTeamData ? _soldierTeamData->owner : 0;
    const std::shared_ptr<SlgPlayerInfo> player = SlgMapTileMgr::Instance()->GetSlgPlayerInfo(owner);
    // A member without a world-map record (the rally reply normally brings every member's) shows level 1 and no
    // name rather than another player's.
    SetText(_txtLV.get(), std::to_string(player ? BuildingMgr::Instance()->BaseCenter2ShowLv(player->cc_lev) : 1));
    std::string name;
    // The alliance tag is added only for a non-zero unionId; otherwise the player's name stands
    // alone.
    if (player) {
        // Names come from other players: made unable to open a tag before they are joined into the row's text.
        name = player->unionId != 0 ? text::Format("【{0}】", warroom::SafeName(player->unionName)) : std::string();
        name += warroom::SafeName(player->name);
    }
    SetText(_txtPlayerName.get(), name);
    SetText(_txtReach.get(), Localization::GetText(isReach ? "ui_slg_queue_10" : "reinforce_march"));
    SetHeroInfo();
}

// Walks the cells, not the heroes, so leftovers from an earlier team are hidden. With 2 heroes and
// 3 cells, cells 0 and 1 are shown and cell 2 is hidden; with 5 heroes the last two have no cell.
// A null hero hides its own cell but still counts, so "goHeroNull" stays hidden.
void SlgGoTeamInfoCell::SetHeroInfo() {
    Bind();
    const std::vector<std::shared_ptr<SlgHeroData>>* heroes = _soldierTeamData ? &_soldierTeamData->heroes : nullptr;
    const size_t count = heroes ? heroes->size() : 0;
    warroom::SetShown(_goHeroNull.get(), count == 0);
    for (size_t i = 0; i < _heroItems.size(); ++i) {
        UIHeroItem* item = _heroItems[i].get();
        if (!item) {
            continue;
        }
        const bool shown = i < count && (*heroes)[i];
        item->GameObject().SetActive(shown);
        if (shown) {
            item->SetData((*heroes)[i], false);
        }
    }
}

// The fold-out's own active flag is the only record of the state; a missing fold-out reads as
// folded.
bool SlgGoTeamInfoCell::IsOpen() const { return _goTeamInfoNode && _goTeamInfoNode->ActiveSelf(); }

// Flips the state read from the node. From folded, the arrow turns to -90 and the height becomes
// 385; the next click gives 0 and 135.
void SlgGoTeamInfoCell::OnClickTeamInfoNode() {
    Bind();
    const bool open = !IsOpen();
    warroom::SetFoldOut(GameObject(), _goTeamInfoNode.get(), _imgJianTou.get(), open, open ? kOpenArrow : 0,
                        open ? kOpenHeight : kClosedHeight);
    SetSoldierInfo();
}

// Reads the team stored by SetInfo, passing null when there is none. It runs on folding as well as
// on opening.
void SlgGoTeamInfoCell::SetSoldierInfo() {
    Bind();
    _slgSoliderItems.Fill(_soldierTeamData.get());
}

}  // namespace wendle
