// The card of one alliance in the alliance-war stage panels.
#include "alliance/ui/war/UIAllianceWarInfoCom.h"

#include <span>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceWarInfoCom;

// Fills one alliance's card from a data record and switches it between its filled and its empty
// face. The field table ties layout names to the component's members and is handed to the UI type
// table during static initialisation. Show tests the objects and the image before using them, and
// it keeps no hold on the record, so a later change to it appears only after another call.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarInfoCom",
                      {
                          MemberObjectRef<&T::_goInfo>("_goInfo"),
                          MemberObjectRef<&T::_goEmpty>("_goEmpty"),
                          MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtUnionNum>("_txtUnionNum", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtJoinNum>("_txtJoinNum", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtHistory>("_txtHistory", "Text"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetText;

}  // namespace

void UIAllianceWarInfoCom::Show(const std::shared_ptr<UIAllianceWarInfoComData>& data) {
    // Both faces are switched before the early return below, so a card reused for a missing
    // alliance hides its old details.
    if (_goInfo) {
        _goInfo->SetActive(data != nullptr);
    }
    if (_goEmpty) {
        _goEmpty->SetActive(data == nullptr);
    }
    if (!data) {
        return;
    }
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "u_f" + std::to_string(data->flag));
    }
    // Server 12 and name Wolf give "[S12]Wolf".
    SetText(_txtName, "[S" + std::to_string(data->server) + "]" + data->name);
    SetText(_txtUnionNum, std::to_string(data->number));
    SetText(_txtJoinNum, std::to_string(data->joinNumber));
    SetText(_txtScore, std::to_string(data->heroScore));
    // The text's placeholders take their arguments by position, so the wins must stay ahead of the
    // total. The span below only views this array, which therefore has to be a named local.
    const text::FormatArg args[] = {text::FormatArg(data->winNum), text::FormatArg(data->allNum)};
    SetText(_txtHistory, Localization::GetText("ui_alliance_war_42", std::span<const text::FormatArg>(args)));
}

}  // namespace wendle
