// The unit cell: its fields, the count, badge, stars and grey, the information button and the cell click.
#include "alliance/ui/reinforce/UnitItem.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/SpriteListField.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"

namespace wendle {
namespace {

using T = UnitItem;

constexpr int kStars = 5;  ///< the made-up cell's stars

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The information button, the type colour and the grey helper are marked optional, so a layout
    // may leave them out; the methods that use the button and the helper test for null first.
    eng::UiField info = MemberComponentRef<eng::Button, &T::btnInfo>("btnInfo", "Button");
    info.optional = true;
    eng::UiField color = MemberComponentRef<eng::Image, &T::imgTypeColor>("imgTypeColor", "Image");
    color.optional = true;
    eng::UiField gray = MemberComponentRef<GrayGraphics, &T::_gray>("_gray", "GrayGraphics");
    gray.optional = true;
    table.Register<T>(
        "UnitItem",
        {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
         MemberComponentRef<eng::Text, &T::txtCnt>("txtCnt", "Text"), std::move(info),
         MemberRefList<eng::Image, &T::imgStars>("imgStars"),
         SpriteListField::Make("sprStars", "UnitItem", [](eng::Component& c) { return &dynamic_cast<T&>(c).sprStars; }),
         MemberComponentRef<eng::Image, &T::imgType>("imgType", "Image"),
         SpriteListField::Make("sprType", "UnitItem", [](eng::Component& c) { return &dynamic_cast<T&>(c).sprType; }),
         std::move(color), std::move(gray)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

std::vector<eng::WidgetRow> UnitItem::Widgets(const std::string& root, bool inactive) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto at = [&root](const std::string& sub) { return root + "/" + sub; };
    // The grey helper sits on the cell's root object itself, which is why _gray below names the
    // root and not a child.
    eng::WidgetRow cell{root, K::Registered, "UnitItem", {"GrayGraphics"}};
    cell.inactive = inactive;
    cell.values = {{"imgIcon", V::String(at("imgIcon"))},
                   {"txtCnt", V::String(at("txtCnt"))},
                   {"btnInfo", V::String(at("btnInfo"))},
                   {"imgType", V::String(at("imgType"))},
                   {"_gray", V::String(root)}};
    std::vector<std::string> stars;
    // The stars are named imgStar0 to imgStar4, and the list keeps that order. SetUnitStar depends
    // on it, as a star's index is compared with the level.
    for (int i = 0; i < kStars; ++i) {
        stars.push_back(at("imgStar" + std::to_string(i)));
    }
    cell.refLists = {{"imgStars", stars}};
    std::vector<eng::WidgetRow> out = {cell,
                                       {at("imgIcon"), K::Img, {}},
                                       {at("txtCnt"), K::Txt, {}},
                                       {at("btnInfo"), K::Btn, {}},
                                       {at("imgType"), K::Img, {}}};
    for (const std::string& star : stars) {
        out.push_back({star, K::Img, {}});
    }
    return out;
}

void UnitItem::Awake() {
    if (btnInfo) {
        // The button keeps exactly one listener, however often Awake runs.
        btnInfo->onClick.RemoveAllListeners();
        btnInfo->onClick.AddListener([this] { OnClickInfo(); });
    }
}

void UnitItem::Show(std::shared_ptr<UnitItemData> data, Callback callback) {
    // Both are replaced even when the record is null. RefreshContent then returns early, so the
    // old picture stays while a click already reports the new, null record.
    _data = std::move(data);
    _callback = std::move(callback);
    RefreshContent();
}

void UnitItem::RefreshContent() {
    if (!_data || !_data->unitData) {
        return;
    }
    UnitData& unit = *_data->unitData;
    // Every refresh overwrites the count, badge, stars and grey. A caller that wants the count
    // blank or the badge hidden has to say so after Show, as the reinforcement row does.
    SetCount(_data->count());
    if (imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), unit.Icon(), std::string(UnitData::IconRoot));
    }
    SetUnitType(unit.Group());
    SetUnitStar(unit.Level(), unit.MaxLevel());
    // A unit below level 1 is drawn grey; its count is still shown.
    SetGray(unit.Level() < 1);
}

void UnitItem::SetCount(int32_t count) {
    if (txtCnt) {
        // Zero is drawn as "0"; only a negative number blanks the text.
        txtCnt->SetText(count < 0 ? std::string() : std::to_string(count));
    }
}

void UnitItem::SetUnitType(int32_t group) {
    if (!imgType) {
        return;
    }
    imgType->GameObject().SetActive(group >= 0);
    // Groups 0 and 1 take picture 0, group 2 takes 1, and 3 or more take 2. The clamp also keeps
    // -1 from becoming a huge index when cast to size_t; its picture is set on a badge that is
    // already hidden.
    const size_t index = static_cast<size_t>(std::clamp(group - 1, 0, 2));
    // The picture list may be shorter than three; the badge then keeps the sprite it had.
    if (index < sprType.size()) {
        imgType->SetSprite(sprType[index]);
    }
}

void UnitItem::SetUnitStar(int32_t level, int32_t maxLevel) {
    for (size_t i = 0; i < imgStars.size(); ++i) {
        eng::Image* star = imgStars[i].get();
        if (!star) {
            continue;
        }
        const auto at = static_cast<int32_t>(i);
        // With level 2 of 4 and five stars, stars 0 and 1 take the lit picture, 2 and 3 the unlit
        // one, and star 4 is hidden by the SetActive below.
        const size_t picture = at < level ? 1 : 0;
        // Widgets names no star pictures, so the list can be empty; the stars are then still shown
        // or hidden by the maximum level.
        if (picture < sprStars.size()) {
            star->SetSprite(sprStars[picture]);
        }
        star->GameObject().SetActive(at < maxLevel);
    }
}

void UnitItem::SetGray(bool isGray) {
    if (_gray) {
        _gray->SetGray(isGray);
    }
}

void UnitItem::SetUnitInfoEnable(bool isEnable) {
    if (btnInfo) {
        btnInfo->GameObject().SetActive(isEnable);
    }
}

void UnitItem::OnClickInfo() {
    if (!_data || !_data->unitData) {
        return;
    }
    // The unit data travels as a shared pointer inside the context, so it stays alive while the
    // other dialog holds that context.
    if (CUIManager* mgr = CUIManager::Current()) {
        // By name: the dialog belongs to the hall's screens.
        mgr->OpenUI("UIUnitInfoDialog", std::make_shared<UIContex>(0, std::any(_data->unitData)), true);
    }
}

void UnitItem::OnPointerClick(eng::PointerEventData&) {
    // The cell inside a reinforcement row is shown with a null callback, so clicks on it do
    // nothing here.
    if (_callback) {
        _callback(_data);
    }
}

}  // namespace wendle
