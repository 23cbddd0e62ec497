// The sign-in managers' shared pieces: mask bits, the price confirmation and the event's rewards.
#include "activities/SignHelpers.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "ui/common/localization/Localization.h"

namespace wendle::sign {

// Three independent helpers that keep no state. DayBit reads one day from a sign-in mask: mask 5
// (binary 101) is set for days 1 and 3 and clear for day 2. ConfirmCost turns a price into a
// dialog that runs the caller's action on confirmation, and EventRewards copies a reply's rewards
// into shared objects for an event.
std::optional<bool> DayBit(int32_t mask, int32_t day) {
    // A mask holds 31 days; a day outside them names no bit, and shifting by it is undefined.
    if (day < 1 || day > 31) {
        return std::nullopt;
    }
    return ((static_cast<uint32_t>(mask) >> (day - 1)) & 1u) != 0;
}

void ConfirmCost(std::string_view contentKey, const JCItemData& cost, std::function<void()> onOk) {
    // Stays empty when the cost is not credits and no item can be made from it; the dialog still
    // opens.
    std::string name;
    if (cost.type == static_cast<int32_t>(EType::TYPE_CREDIT)) {
        name = Localization::GetText("resource_type60");
    } else if (const auto item = CItemData::Create(cost)) {
        name = item->Name();
    }
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"),
                                  Localization::GetText(contentKey, cost.number, name), Localization::GetText("btn_ok"),
                                  [onOk = std::move(onOk)](int32_t button) {
                                      if (button == DialogsPort::Button1 && onOk) {
                                          onOk();
                                      }
                                  });
}

std::shared_ptr<std::vector<std::shared_ptr<JCItemData>>> EventRewards(
    const std::shared_ptr<std::vector<JCItemData>>& rewards) {
    if (!rewards) {
        return nullptr;
    }
    auto list = std::make_shared<std::vector<std::shared_ptr<JCItemData>>>();
    list->reserve(rewards->size());
    for (const JCItemData& item : *rewards) {
        // Each entry is a copy of its own, so the event's list does not depend on the reply's
        // lifetime. An empty reward list gives an empty list, not null.
        list->push_back(std::make_shared<JCItemData>(item));
    }
    return list;
}

}  // namespace wendle::sign
