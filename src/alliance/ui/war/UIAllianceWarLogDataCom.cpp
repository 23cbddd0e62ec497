// The summary page of a war cycle.
#include "alliance/ui/war/UIAllianceWarLogDataCom.h"

#include "alliance/ui/war/UIAllianceWarLogUnionInfo.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using T = UIAllianceWarLogDataCom;

// Feeds the two cards of the summary page: the field registration is handed to the UI type table
// during static initialisation, so both card references can be set by name, and Show then passes
// each alliance's result on to its card.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIAllianceWarLogDataCom",
        {
            MemberComponentRef<UIAllianceWarLogUnionInfo, &T::_selfCom>("_selfCom", "UIAllianceWarLogUnionInfo"),
            MemberComponentRef<UIAllianceWarLogUnionInfo, &T::_targetCom>("_targetCom", "UIAllianceWarLogUnionInfo"),
        });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceWarLogDataCom::Show(const std::shared_ptr<CJsonAllianceCampaignResult>& self,
                                   const std::shared_ptr<CJsonAllianceCampaignResult>& target) {
    // The cards are checked separately, so an unset one does not keep the other from being filled.
    if (_selfCom) {
        _selfCom->Show(self);
    }
    if (_targetCom) {
        _targetCom->Show(target);
    }
}

}  // namespace wendle
