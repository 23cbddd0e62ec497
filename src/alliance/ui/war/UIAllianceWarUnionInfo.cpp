// The header of one side on the alliance war's battle screen.
#include "alliance/ui/war/UIAllianceWarUnionInfo.h"

#include <span>
#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceWarUnionInfo;

// Fills the header of one side from two sources: the battle map passed to Show gives stars,
// attacks, damage and the bar, while the war manager's summary gives flag, server and name.
// Registration makes the widget fields known to the layout. SetSelf decides which summary and
// which attack text are used, so it has to come before Show; changing it later redraws nothing by
// itself.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarUnionInfo",
                      {
                          MemberComponentRef<eng::Image, &T::_imgUnion>("_imgUnion", "Image"),
                          MemberComponentRef<eng::RectTransform, &T::_imgProcess>("_imgProcess", "RectTransform"),
                          MemberComponentRef<eng::Text, &T::_txtUnionName>("_txtUnionName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtStar>("_txtStar", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtBattleNum>("_txtBattleNum", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtProcess>("_txtProcess", "Text"),
                      });
}

// Its initialiser ships the field table during static initialisation; the bool is only a carrier
// for that call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceWarUnionInfo::Show(std::shared_ptr<CJsonAllianceWarMap> unionData) {
    if (!unionData) {
        return;
    }
    // The parameter is empty after this move, so everything below reads the member.
    _unionData = std::move(unionData);
    AllianceWarMgr* mgr = AllianceWarMgr::Instance();
    // The side is looked up again on each call, so a summary that arrives late appears at the next
    // Show. Until SetSelf(true) is called, the rival's is taken.
    _unionWarData = _isSelf ? mgr->GetSelfUnionInfo() : mgr->GetTargetUnionInfo();
    // The rival's summary exists once its alliance record arrived; until then only the map's numbers show.
    if (_unionWarData) {
        // Without a summary this block is skipped, and the flag and name keep whatever they showed
        // before.
        if (_imgUnion) {
            ImageRefHelperExt::SetSpriteDynamic(_imgUnion.get(), "u_f" + std::to_string(_unionWarData->flag), "");
        }
        if (_txtUnionName) {
            // Server 12 and name "Wolf" give "[S12]Wolf".
            _txtUnionName->SetText(text::Format("[S{0}]{1}", _unionWarData->server, _unionWarData->name));
        }
    }
    if (_txtStar) {
        _txtStar->SetText(std::to_string(_unionData->star));
    }
    if (_txtBattleNum) {
        const text::FormatArg args[] = {text::FormatArg(_unionData->attackCount)};
        _txtBattleNum->SetText(Localization::GetText(_isSelf ? "ui_alliance_war_83" : "ui_alliance_war_84",
                                                     std::span<const text::FormatArg>(args)));
    }
    if (_txtProcess) {
        _txtProcess->SetText(text::Format("{0}%", _unionData->damage));
    }
    if (_imgProcess) {
        const float share = static_cast<float>(_unionData->damage) / 100.0F;
        const float height = _imgProcess->rect().height;
        // The base height is 0, so the y part is just the bar's present height. Damage 50 gives
        // share 0.5 and a size of 140 by that height.
        _imgProcess->SetSizeDelta(eng::Vector2{_baseWeight.x * share, _baseWeight.y * share + height});
    }
}

}  // namespace wendle
