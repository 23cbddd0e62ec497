// A cell of a unit the building can produce.
#include "base/dialogs/UIUnitItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Registers the cell's layout fields and fills the cell from a bound unit. SetShowData binds the
// unit and callback, then RefreshContent draws the counts, icon, badge, stars and grey state from
// that unit, asking UnitMgr for the owned number. Once the counts are known, a refresh can also
// move the tutorial on. The info button opens the unit's dialog with the same shared unit, except
// in the tutorial fight.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitItem;
    using eng::Image;
    std::vector<eng::UiField> f = {
        ComponentRef<T, Image>(
            "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); }, [](T& t, Image* i) { t.imgIcon = i; }),
        ComponentRef<T, eng::Text>(
            "txtCnt", "Text", [](const T& t) { return t.txtCnt.get(); }, [](T& t, eng::Text* x) { t.txtCnt = x; }),
        ComponentRef<T, Image>(
            "imgType", "Image", [](const T& t) { return t.imgType.get(); }, [](T& t, Image* i) { t.imgType = i; })};
    PressableUnitCell::AddStarFields<T>(f);
    for (size_t i = 0; i < 3; ++i) {
        f.push_back(SpriteName<T>(
            "sprType" + std::to_string(i), [i](const T& t) { return t.sprType[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprType[i] = std::move(s); }));
    }
    // Last, so a press at the cell's centre lands on the cell and not on its info button.
    f.push_back(ComponentRef<T, eng::Button>(
        "btnInfo", "Button", [](const T& t) { return t.btnInfo.get(); }, [](T& t, eng::Button* b) { t.btnInfo = b; }));
    table.Register<T>("UIUnitItem", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIUnitItem::SetShowData(std::shared_ptr<UnitData> data, Callback callback) {
    Bind(std::move(data), std::move(callback));
    RefreshContent();
}

void UIUnitItem::RefreshContent() {
    // An unbound cell keeps whatever it showed before; nothing is cleared.
    if (!data_) {
        return;
    }
    UnitData& unit = *data_;
    const int32_t queued = unit.ProduceCnt();
    const int32_t owned = UnitMgr::Instance()->GetOwnedUnitCnt(unit.TypeID());
    // Widened before adding, so two large 32-bit counts cannot overflow.
    const int64_t sum = static_cast<int64_t>(queued) + owned;
    // Checked on each refresh, so the event fires again while the guide stays at this step and the
    // sum is 7 or more.
    if (unit.TypeID() == 302 && GuideMgr::Instance()->GuideFightIndex() == 2 && sum > 6) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{});
    }
    if (txtCnt) {
        // With 5 owned and 3 queued the text is "5/8"; with nothing queued it is just "5".
        txtCnt->SetText(queued < 1 || sum < 1 ? std::to_string(sum) : text::Format("{0}/{1}", owned, sum));
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), unit.Icon(), std::string(UnitData::IconRoot), true);
    // Groups 1 to 3 give badges 0 to 2; the clamp keeps a group such as 0 or 7 inside the array,
    // at 0 and 2.
    const int32_t badge = std::clamp(unit.Group() - 1, 0, 2);
    if (imgType && sprType[static_cast<size_t>(badge)]) {
        imgType->SetSprite(sprType[static_cast<size_t>(badge)]);
    }
    ShowStars(unit);
    // Stored as well as drawn, so Gray() answers from the last refresh and not from the unit's
    // present level.
    gray_ = unit.Level() < 1;
    UIUtils::SetUIGray(&GameObject(), gray_);
}

void UIUnitItem::OnPointerUp(eng::PointerEventData&) {
    // A release that is neither a click on the cell nor after leaving it (the press went to a widget that came
    // over the cell) still ends the ticks, so they never outlive the finger.
    StopTicks();
}

void UIUnitItem::OnClickInfo() {
    if (GuideMgr::Instance()->IsGuideFight() || !data_) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        UIUnitInfoDialog::RegisterClass();
        mgr->OpenUI<UIUnitInfoDialog>(std::make_shared<UIContex>(0, std::any(data_)));
    }
}

}  // namespace wendle
