// Opening the super item dialog on a super-weapon type's production view.
#include "base/dialogs/SuperItemEntry.h"

#include <algorithm>
#include <any>

#include "app/ports/DialogsPort.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"

namespace wendle::super_item_entry {

// The wanted type is searched among the super-weapon factory's research entries, skipping null
// ones, and the first match becomes the context the dialog opens with.
void OpenProduction(int32_t type) {
    const AcademyMgr::AcademyList* list =
        AcademyMgr::Instance()->GetAcademyDatas(static_cast<int32_t>(BUILDING_TYPE::BUILDING_SUPERWEAPON_FACTORY));
    if (!list) {
        return;
    }
    const auto it =
        std::find_if(list->begin(), list->end(), [type](const auto& a) { return a && a->TypeID() == type; });
    if (it == list->end()) {
        return;
    }
    DialogContext context;
    // The context keeps the exact type of the list's element, so the dialog that reads it has to
    // cast to that same type.
    context.customContex = *it;
    context.tabIndex = kProductionView;
    DialogsPort::Current()->OpenUI("UISuperItemDialog", &context, true);
}

}  // namespace wendle::super_item_entry
