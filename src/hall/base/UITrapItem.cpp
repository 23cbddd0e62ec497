// A cell of the super-trap list.
#include "hall/base/UITrapItem.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "hall/base/StarRow.h"
#include "hall/base/SuperItemEntry.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Draws one unit of the super-trap list as an icon with a row of stars, greyed while its level is
// below 1. SetShowData binds a unit and a callback; a new unit redraws the icon and then the
// state, a repeated one just the state. The level is read from AcademyMgr at each state refresh,
// and unitLv_ remembers the one last drawn to skip needless work.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UITrapItem;
    std::vector<eng::UiField> f = {
        MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
        MemberComponentRef<eng::Image, &T::imgStar>("imgStar", "Image"),
    };
    eng::UiField item = MemberComponentRef<eng::Button, &T::btnItem>("btnItem", "Button");
    // The layout may leave this out, since Awake then takes the button on the cell's own object.
    item.optional = true;
    f.push_back(std::move(item));
    eng::UiField gray = MemberComponentRef<GrayGraphics, &T::grayEffect>("grayEffect", "GrayGraphics");
    gray.optional = true;
    f.push_back(std::move(gray));
    // Last, so a press at the cell's centre lands on the cell and not on its info button.
    f.push_back(MemberComponentRef<eng::Button, &T::btnInfo>("btnInfo", "Button"));
    table.Register<T>("UITrapItem", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UITrapItem::Awake() {
    if (!btnItem) {
        btnItem = GameObject().GetComponent<eng::Button>();
    }
    if (eng::Button* b = btnItem.get()) {
        // Clearing first leaves exactly one listener, so a click is not handled twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickItem(); });
    }
    if (eng::Button* b = btnInfo.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickInfo(); });
    }
}

GrayGraphics* UITrapItem::GrayEffect() {
    if (GrayGraphics* g = grayEffect.get()) {
        return g;
    }
    GrayGraphics* own = GameObject().GetComponent<GrayGraphics>();
    // An added component is not stored in grayEffect; the lookup above finds it on the next call.
    return own ? own : GameObject().AddComponent<GrayGraphics>();
}

bool UITrapItem::Gray() const {
    if (const GrayGraphics* g = grayEffect.get()) {
        return g->IsGray();
    }
    // Unlike GrayEffect, this query adds no component; a cell without one simply is not grey.
    const GrayGraphics* own = GameObject().GetComponent<GrayGraphics>();
    return own && own->IsGray();
}

void UITrapItem::SetShowData(std::shared_ptr<UnitData> data, Callback callback) {
    callback_ = std::move(callback);
    if (data == data_) {
        RefreshState();
        return;
    }
    data_ = std::move(data);
    // Forgetting the drawn level makes RefreshState redraw even if the new unit has the same level
    // as the previous one.
    unitLv_ = -1;
    RefreshContent();
}

void UITrapItem::RefreshContent() {
    if (!data_) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data_->Icon(), std::string(UnitData::IconRoot), true, 1);
    RefreshState();
}

void UITrapItem::RefreshState() {
    if (!data_) {
        return;
    }
    const int32_t level = AcademyMgr::Instance()->GetAcademyLevel(data_->TypeID());
    // Written before the early return, so the shared record gets the current level even when the
    // drawing is skipped.
    data_->SetLevel(level);
    if (level == unitLv_) {
        return;
    }
    unitLv_ = level;
    GrayEffect()->SetGray(level < 1);
    // Level 0 still asks for one star, which the loop then hides. If a row of 5 is reused at level
    // 3, the last two are hidden.
    star_row::Ensure(stars_, imgStar.get(), static_cast<size_t>(std::max(level, 1)));
    for (size_t i = 0; i < stars_.size(); ++i) {
        star_row::Show(stars_, i, static_cast<int32_t>(i) < level);
    }
}

void UITrapItem::OnClickItem() {
    if (callback_) {
        // Copies: the callback may rebind this cell while it runs.
        const Callback call = callback_;
        const std::shared_ptr<UnitData> unit = data_;
        call(unit);
    }
}

void UITrapItem::OnClickInfo() {
    if (!data_) {
        return;
    }
    super_item_entry::OpenProduction(data_->TypeID());
}

}  // namespace wendle
