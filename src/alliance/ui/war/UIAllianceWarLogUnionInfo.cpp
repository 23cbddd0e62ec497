// One alliance's result card of a war cycle's summary page.
#include "alliance/ui/war/UIAllianceWarLogUnionInfo.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceWarLogUnionInfo;

// Fills one alliance's card from a campaign result. The widgets are listed here by field name, and
// the texts are written through a helper that skips unset ones. Show first resets the two image
// objects, then either stops at placeholder texts or writes the flag, the figures and the win
// mark.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarLogUnionInfo",
                      {
                          MemberObjectRef<&T::_imgWin>("_imgWin"),
                          MemberComponentRef<eng::Image, &T::_imgUnion>("_imgUnion", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtUnionName>("_txtUnionName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtStar>("_txtStar", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtDamage>("_txtDamage", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtAttack>("_txtAttack", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtWin>("_txtWin", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtFail>("_txtFail", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                      });
}

// Nothing reads this constant; it exists so that its initialiser runs during static initialisation
// and hands the registration over.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void Set(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

}  // namespace

void UIAllianceWarLogUnionInfo::Show(const std::shared_ptr<CJsonAllianceCampaignResult>& unionInfo) {
    if (_imgUnion) {
        _imgUnion->GameObject().SetActive(unionInfo != nullptr);
    }
    // Hidden before the early return below, so a card that showed a win does not keep the mark
    // when the next result is absent.
    if (_imgWin) {
        _imgWin->SetActive(false);
    }
    if (!unionInfo) {
        // The list holds pointers because an initialiser list of the references themselves would
        // copy all seven.
        for (const auto* t : {&_txtUnionName, &_txtStar, &_txtDamage, &_txtAttack, &_txtWin, &_txtFail, &_txtScore}) {
            Set(*t, "???");
        }
        return;
    }
    const CJsonAllianceCampaignResult& r = *unionInfo;
    if (_imgUnion) {
        // The sprite name is built from the flag number: flag 7 gives "u_f7".
        ImageRefHelperExt::SetSpriteDynamic(_imgUnion.get(), "u_f" + std::to_string(r.flag), "");
    }
    Set(_txtUnionName, r.union_name);
    Set(_txtStar, std::to_string(r.star));
    Set(_txtDamage, text::Format("{0}%", r.damage));
    // Attacks and wins also yield the defeats further down: 30 attacks with 18 wins show 12.
    Set(_txtAttack, std::to_string(r.attackCount));
    Set(_txtWin, std::to_string(r.winCount));
    // Widened so a server pair near the limits cannot overflow the difference.
    Set(_txtFail, std::to_string(static_cast<int64_t>(r.attackCount) - static_cast<int64_t>(r.winCount)));
    Set(_txtScore, std::to_string(r.heroPoints));
    if (_imgWin) {
        _imgWin->SetActive(r.win);
    }
}

}  // namespace wendle
