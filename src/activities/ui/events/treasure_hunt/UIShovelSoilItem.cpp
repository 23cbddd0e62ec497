// One cell of the treasure-hunt board: its drawing and the dig click.
#include "activities/ui/events/treasure_hunt/UIShovelSoilItem.h"

#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelDialog.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIShovelSoilItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIShovelSoilItem", {MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                           MemberComponentRef<eng::Button, &T::_btnSoil>("_btnSoil", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The listener is added here and not in InitUI, which runs on every SetConfig; adding it there
// would stack listeners and send several digs for one click.
void UIShovelSoilItem::Awake() {
    if (eng::Button* b = _btnSoil.get()) {
        b->onClick.AddListener([this] { OnClick(); });
    }
}

void UIShovelSoilItem::SetConfig(const ShovelSoilData& data) {
    _data = data;
    InitUI();
}

void UIShovelSoilItem::InitUI() {
    if (!_data) {
        DebugLogger::LogError("_data is null.");
        return;
    }
    eng::Button* soil = _btnSoil.get();
    UIPropItem* prop = _propItem.get();
    // Both the dug and the covered branch set both widgets, so the same cell can be redrawn from
    // either state into the other without leftovers.
    if (_data->Open()) {
        if (soil) {
            soil->GameObject().SetActive(false);
        }
        if (prop) {
            prop->GameObject().SetActive(true);
            // A dug entry beyond the drop's pool has no reward: the icon shows empty rather than a stale one.
            JCItemData reward = _data->Reward();
            prop->Show(reward);
        }
        return;
    }
    if (soil) {
        soil->GameObject().SetActive(true);
        // The sprite is set on every covered draw, as the cell may have held soil of the other
        // kind before.
        ImageRefHelperExt::SetSpriteDynamic(soil->GameObject().GetComponent<eng::Image>(),
                                            _data->Rich() ? kRichSoil : kSoil, kArtRoot, true);
    }
    if (prop) {
        prop->GameObject().SetActive(false);
    }
}

// Checks run in a fixed order: price, wish, then the player's stock. The first that fails decides
// the response, so a player with neither a wish nor enough shovels is sent to the wish choice and
// not to the store.
void UIShovelSoilItem::OnClick() {
    // A cell without state and a state without a price both end up as null here and give the same
    // tip.
    const JCItemData* cost = _data ? _data->Cost() : nullptr;
    if (!cost) {
        UIPopupTips::ShowLocalized("treasure_hunt_28");
        return;
    }
    // A wish ID of 0 counts as no wish chosen. Opening the choice ends this click, so the player
    // has to click the soil again to dig.
    if (ShovelMgr::Instance()->GetWishID() == 0) {
        UIShovelDialog::OpenSide<UIShovelChoiceDialog>();
        return;
    }
    if (BagMgrPort::Current()->CheckResEnough(cost)) {
        // Only the request is sent here; the cell stays covered until SetConfig brings it new
        // state. SetIndex must have run before, as _index starts at 0 while positions count from
        // 1.
        ShovelMgr::Instance()->ReqHuntTreasure(_index);
        return;
    }
    UIShovelDialog::OfferStore();
}

}  // namespace wendle
