// One own hunting monster of the hunting dialog.
#include "worldmap/ui/hunting/UISlgHuntingMonster.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"

namespace wendle {
namespace {

using T = UISlgHuntingMonster;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one monster from a zone unit and handles the jump to its cell. SetConfig builds the enemy
// info that UpdateTimer and OnClickGoto read later, so until it has run with a unit the timer text
// stays as it is and a click moves no map. The countdown does not run by itself: each UpdateTimer
// call writes the text once from the current server time. The serialized fields are registered by
// name during static initialization, and Awake hooks the button if one is bound.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISlgHuntingMonster", {MemberComponentRef<eng::Image, &T::_imgMonster>("_imgMonster", "Image"),
                                              MemberComponentRef<eng::Image, &T::_imgTen>("_imgTen", "Image"),
                                              MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                              MemberComponentRef<eng::Button, &T::_btnGoto>("_btnGoto", "Button")});
}

// Initialized for its side effect: the lambda hands RegisterFields to the type table before main
// code needs it. Nothing reads the flag itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISlgHuntingMonster::Awake() {
    if (_btnGoto) {
        _btnGoto->onClick.AddListener(eng::Delegate<void()>(this, &UISlgHuntingMonster::OnClickGoto));
    }
}

void UISlgHuntingMonster::SetConfig(std::shared_ptr<const ZoneUnitData> unit) {
    _unit = std::move(unit);
    // A null unit clears the info as well, so the timer and the click stop acting on the previous
    // monster, though its texts stay on the widgets.
    _info = _unit ? std::make_shared<SlgEnemyInfo>(_unit) : nullptr;
    if (!_info) {
        return;
    }
    SetText(_txtPoint.get(), text::Format("({0},{1})", _info->Pos.x, _info->Pos.y));
    // The table row may be missing; the icon is then left alone and the level is shown as 0.
    const JCSlgMapEnemyData* row = _info->jCSlgMapEnemyData;
    if (row && row->extraData) {
        ImageRefHelperExt::SetSpriteDynamic(_imgMonster.get(), row->extraData->icon, kIconRoot, true);
    }
    SetShown(_imgTen.get(), _info->IsTenMult());
    SetText(_txtScore.get(), Localization::GetText(kScoreKey, _info->GetPoint()));
    SetText(_txtLevel.get(), Localization::GetText(kLevelKey, row ? row->lv : 0));
}

void UISlgHuntingMonster::UpdateTimer() {
    // An expiry of zero or less counts as no countdown, and the timer text is left untouched.
    if (!_info || _info->expireTime <= 0) {
        return;
    }
    // Two 64-bit server times; the countdown text takes 32 bits.
    const int64_t remaining = _info->expireTime - Utility::GetServerTime();
    if (remaining < 1) {
        return;
    }
    // The clamp comes before the cast: 3,000,000,000 would turn negative in 32 bits, but is held
    // at 2,147,483,647.
    SetText(_txtTimer.get(),
            Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(remaining, std::numeric_limits<int32_t>::max()))));
}

void UISlgHuntingMonster::OnClickGoto() {
    if (_info) {
        SlgMapTileMgr::Instance()->JumpPos(_info->Pos);
    }
    // Runs even when there is no monster to jump to. The check is needed because calling an empty
    // std::function throws.
    if (_callback) {
        _callback();
    }
}

}  // namespace wendle
