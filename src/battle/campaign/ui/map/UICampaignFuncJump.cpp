// Makes the button it sits on jump to one campaign function.
#include "battle/campaign/ui/map/UICampaignFuncJump.h"

#include <any>

#include "battle/campaign/CampaignFuncMgr.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using T = UICampaignFuncJump;

// Both IDs go through getter and setter lambdas as plain integers; a layout that leaves one out
// keeps the member's 0, which turns the jump off.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignFuncJump",
        {Int32<T>(
             "_funcID", [](const T& t) { return t._funcID; }, [](T& t, int32_t v) { t._funcID = v; }),
         Int32<T>(
             "_campaignID", [](const T& t) { return t._campaignID; }, [](T& t, int32_t v) { t._campaignID = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Empty on purpose of linking: calling it keeps this object file and its static registration.
void UICampaignFuncJump::RegisterClass() {}

// Adds its listener without removing others, so the jump runs beside whatever else listens to the
// same button. On an element without a button only a direct `Jump` call works.
void UICampaignFuncJump::Awake() {
    if (eng::Button* button = GameObject().GetComponent<eng::Button>()) {
        button->onClick.AddListener(eng::Delegate<void()>(this, &UICampaignFuncJump::OnClickJump));
    }
}

void UICampaignFuncJump::SetInfo(int32_t funcID, int32_t campaignID) {
    _funcID = funcID;
    _campaignID = campaignID;
}

void UICampaignFuncJump::OnClickJump() { Jump(); }

void UICampaignFuncJump::Jump() {
    if (_funcID != 0 && _campaignID != 0) {
        // The campaign travels as a `std::any` holding exactly an `int32_t`; a receiver must cast
        // to that same type.
        CampaignFuncMgr::Instance()->Jump(_funcID, {std::any(_campaignID)});
    }
}

}  // namespace wendle
