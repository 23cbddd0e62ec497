// What the turret and super-trap list cells share.
#include "base/dialogs/UIMountItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/dialogs/StarRow.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {

// The base fields, the caller's extras and the shared buttons go into one list in binding order.
// `extra` is taken by value, so its entries can be moved out. A row marked optional may stay
// unset, and Awake and GrayEffect then fall back to the cell's own components.
std::vector<eng::UiField> UIMountItem::LayoutFields(std::vector<eng::UiField> extra) {
    using namespace eng::fields;
    using T = UIMountItem;
    std::vector<eng::UiField> f = {
        MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
        MemberComponentRef<eng::Image, &T::imgStar>("imgStar", "Image"),
    };
    for (eng::UiField& e : extra) {
        f.push_back(std::move(e));
    }
    eng::UiField item = MemberComponentRef<eng::Button, &T::btnItem>("btnItem", "Button");
    item.optional = true;
    f.push_back(std::move(item));
    eng::UiField gray = MemberComponentRef<GrayGraphics, &T::grayEffect>("grayEffect", "GrayGraphics");
    gray.optional = true;
    f.push_back(std::move(gray));
    f.push_back(MemberComponentRef<eng::Button, &T::btnInfo>("btnInfo", "Button"));
    return f;
}

void UIMountItem::Awake() {
    if (!btnItem) {
        btnItem = GameObject().GetComponent<eng::Button>();
    }
    if (eng::Button* b = btnItem.get()) {
        // Clearing the button first leaves one handler on it, so one press runs OnClickItem once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickItem(); });
    }
    if (eng::Button* b = btnInfo.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickInfo(); });
    }
}

GrayGraphics* UIMountItem::GrayEffect() {
    if (GrayGraphics* g = grayEffect.get()) {
        return g;
    }
    // The lookup adds a GrayGraphics when the cell has none, so RefreshState can use the result
    // without a null test. Gray() only looks, so asking for the state never changes the cell.
    GrayGraphics* own = GameObject().GetComponent<GrayGraphics>();
    return own ? own : GameObject().AddComponent<GrayGraphics>();
}

bool UIMountItem::Gray() const {
    if (const GrayGraphics* g = grayEffect.get()) {
        return g->IsGray();
    }
    const GrayGraphics* own = GameObject().GetComponent<GrayGraphics>();
    return own && own->IsGray();
}

void UIMountItem::SetShowData(std::shared_ptr<UnitData> data, Callback callback) {
    // The callback is replaced even when the unit is the same, since the early return below skips
    // only the icon.
    callback_ = std::move(callback);
    if (data == data_) {
        RefreshState();
        return;
    }
    data_ = std::move(data);
    // Forgetting the drawn level forces the next redraw. Going from one type at level 3 to another
    // at level 3 would otherwise stop at the level test in RefreshState.
    unitLv_ = -1;
    RefreshContent();
}

void UIMountItem::RefreshContent() {
    if (!data_) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data_->Icon(), std::string(UnitData::IconRoot), true, 1);
    RefreshState();
}

void UIMountItem::RefreshState() {
    if (!data_) {
        return;
    }
    const int32_t level = AcademyMgr::Instance()->GetAcademyLevel(data_->TypeID());
    // The unit gets its level before the early return, so it is current even when nothing is
    // redrawn.
    data_->SetLevel(level);
    if (level == unitLv_) {
        return;
    }
    unitLv_ = level;
    GrayEffect()->SetGray(level < 1);
    DrawStars(level);
}

void UIMountItem::ShowLevelStars(int32_t level) {
    // At least one star is asked for. Level 0 gives one star, which stays hidden because 0 < 0 is
    // false; level 3 shows indexes 0 to 2 and hides any beyond.
    star_row::Ensure(stars_, imgStar.get(), static_cast<size_t>(std::max(level, 1)));
    for (size_t i = 0; i < stars_.size(); ++i) {
        star_row::Show(stars_, i, static_cast<int32_t>(i) < level);
    }
}

void UIMountItem::OnClickItem() {
    if (callback_) {
        // Copies: the callback may rebind this cell while it runs.
        const Callback call = callback_;
        const std::shared_ptr<UnitData> unit = data_;
        call(unit);
    }
}

void UIMountItem::OnClickInfo() {
    if (data_) {
        OpenInfo();
    }
}

}  // namespace wendle
