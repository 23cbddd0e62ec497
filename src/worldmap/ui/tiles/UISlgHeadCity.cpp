// The head label over a player city.
#include "worldmap/ui/tiles/UISlgHeadCity.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

// The label finds its widgets by path when it wakes: a layout only places it.
[[maybe_unused]] const bool kShipped = [] {
    // Registration runs with the static initialisation of kShipped, whose value is not read in
    // this file. The lambda returns true merely to give the constant something to hold.
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UISlgHeadCity>("UISlgHeadCity", {}); });
    return true;
}();

}  // namespace

// The alliance name sits inside uniBG, the object that also carries the alliance icon. Initialize
// relies on this nesting when it hides both by switching off the name's parent.
void UISlgHeadCity::Awake() {
    eng::SceneObject& root = GameObject();
    _txtPos = widget_show::ChildComponent<eng::Text>(root, "txtPos");
    _txtName = widget_show::ChildComponent<eng::Text>(root, "txtName");
    _txtLv = widget_show::ChildComponent<eng::Text>(root, "lvbg/txtLv");
    _txtUninName = widget_show::ChildComponent<eng::Text>(root, "uniBG/txtUninName");
    _imgShield = root.FindChild("imgShield");
    _uniBG = widget_show::ChildComponent<eng::Image>(root, "uniBG");
}

void UISlgHeadCity::Initialize(const eng::Transform* root, const CityInfo& info) {
    (void)root;
    // Stored first because SetShield reads the copy, and the owner pointer below is taken from it
    // too.
    _info = info;
    widget_show::SetText(_txtLv.get(), std::to_string(_info.level));
    widget_show::SetText(_txtPos.get(), text::Format("[{0},{1}]", _info.pos.x, _info.pos.y));
    std::string name = _info.GetName();
    const SlgPlayerInfo* owner = _info.slgPlayerInfo.get();
    if (owner && _uniBG) {
        ImageRefHelperExt::SetSpriteDynamic(_uniBG.get(), UnionIcon(*owner));
    }
    SetShield();
    // True only with an owner present, so the later uses of owner behind this flag need no null
    // check of their own.
    const bool inAlliance = owner && owner->unionId != 0;
    if (eng::Text* union_ = _txtUninName.get()) {
        // The row is set both ways, since a refilled label may still show the last city's
        // alliance. Outside an alliance the old name stays in the text but is hidden with its row.
        if (eng::SceneObject* row = union_->GameObject().parent()) {
            row->SetActive(inAlliance);
        }
        if (inAlliance) {
            union_->SetText(owner->unionName);
        }
    }
    const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Id 0 is ruled out so that a city without a player cannot match a player whose own id is
    // still 0. The own city is tested before the alliance, because a player in an alliance meets
    // both conditions and would otherwise get the ally colour.
    if (_info.playerId != 0 && _info.playerId == self.PlayerId()) {
        name = kOwnColor + name + "</color>";
    } else if (inAlliance && owner->unionId == self.UnionId()) {
        name = kAllyColor + name + "</color>";
    }
    widget_show::SetText(_txtName.get(), name);
}

void UISlgHeadCity::SetShield() {
    eng::SceneObject* shield = _imgShield.get();
    if (!shield) {
        return;
    }
    using S = SLGHelpMgr::SlgState;
    const SLGHelpMgr::States states = SLGHelpMgr::Instance()->GetCurTimeState();
    // Either season state is enough, and then the city's own protection is not looked up.
    const bool season = states.Contains(S::truce) || states.Contains(S::show);
    shield->SetActive(season || SlgBuffMgr::GetProtectShield(_info));
}

}  // namespace wendle
