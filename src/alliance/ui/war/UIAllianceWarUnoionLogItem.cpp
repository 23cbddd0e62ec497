// One campaign cycle of the alliance-war activity-end list.
#include "alliance/ui/war/UIAllianceWarUnoionLogItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIAllianceWarUnoionLogItem;

// Shows one campaign cycle as two sides, each with a flag, a name and a win mark. The registered
// fields connect the layout's widgets, and Show then writes both sides from the two results. The
// own result is required, while the rival's may be absent. Show keeps no reference to either
// result, and it sets the rival's side in both cases, so a row can be filled again with another
// cycle.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarUnoionLogItem",
                      {
                          MemberComponentRef<eng::Text, &T::_txtSelfName>("_txtSelfName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtTargetName>("_txtTargetName", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgSelfIcon>("_imgSelfIcon", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgTargetIcon>("_imgTargetIcon", "Image"),
                          MemberObjectRef<&T::_goSelfWin>("_goSelfWin"),
                          MemberObjectRef<&T::_goTargetWin>("_goTargetWin"),
                      });
}

// The initialiser ships the field table during static initialisation, before any row needs it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Flag 3 gives the sprite name "u_f3"; both sides build it here.
std::string Flag(const CJsonAllianceCampaignResult& r) { return "u_f" + std::to_string(r.flag); }

}  // namespace

void UIAllianceWarUnoionLogItem::Show(const std::shared_ptr<CJsonAllianceCampaignResult>& self,
                                      const std::shared_ptr<CJsonAllianceCampaignResult>& target) {
    // Without the own result the whole row stays as it was, even if a rival was passed.
    if (!self) {
        return;
    }
    if (_imgSelfIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgSelfIcon.get(), Flag(*self), "");
    }
    if (_txtSelfName) {
        _txtSelfName->SetText(self->union_name);
    }
    if (_goSelfWin) {
        _goSelfWin->SetActive(self->win);
    }
    if (_imgTargetIcon) {
        // Set both ways, so a row that had no rival gets its icon back when filled again with one.
        _imgTargetIcon->GameObject().SetActive(target != nullptr);
    }
    if (_goTargetWin) {
        // Off by default, which is the final state without a rival; the branch below sets it from
        // the rival's result.
        _goTargetWin->SetActive(false);
    }
    if (target) {
        if (_imgTargetIcon) {
            ImageRefHelperExt::SetSpriteDynamic(_imgTargetIcon.get(), Flag(*target), "");
        }
        if (_txtTargetName) {
            _txtTargetName->SetText(target->union_name);
        }
        if (_goTargetWin) {
            _goTargetWin->SetActive(target->win);
        }
    } else if (_txtTargetName) {
        // Also replaces the name of an earlier rival.
        _txtTargetName->SetText("???");
    }
}

}  // namespace wendle
