// A row of the limited store dialog: title, description, prices, quota, countdown and the reward picture.
#include "activities/ui/stores/UILimitPurchaseItem.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "util/game/UtilityLayout.h"

namespace wendle {
namespace {

using T = UILimitPurchaseItem;

// Fills the parts of a limited store row that belong to the dialog's version, on top of the fields
// LimitPurchaseRow registers. FillOwn writes the price and description, then chooses between two
// picture widgets: _imgUnit if the pack names an icon, _rewardItem if it does not. It reads
// _config without a null test, so the pack must be set before it is called.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    std::vector<eng::UiField> fields;
    LimitPurchaseRow::AddCommonFields(fields);
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"));
    fields.push_back(MemberComponentRef<eng::Image, &T::_imgUnit>("_imgUnit", "Image"));
    eng::UiField reward = MemberComponentRef<UICommonRewardIcon, &T::_rewardItem>("_rewardItem", "UICommonRewardIcon");
    // A template may leave this reference out, which is why FillOwn tests it before each use.
    reward.optional = true;
    fields.push_back(std::move(reward));
    table.Register<T>("UILimitPurchaseItem", std::move(fields));
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// "mall" anywhere in the name, letters of either case.
bool NamesMallPicture(const std::string& name) {
    // Works on a copy, so the caller's name keeps its case: "Pic_Mall_1" is compared as
    // "pic_mall_1" and matches. The lambda takes an unsigned char because tolower is undefined for
    // negative values other than EOF.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("mall") != std::string::npos;
}

}  // namespace

bool UILimitPurchaseItem::Shipped() { return kShipped; }

void UILimitPurchaseItem::FillOwn(int32_t state) {
    const JCShopData& row = *_config;
    if (eng::Text* before = _txtBefore.get()) {
        before->SetText(std::to_string(row.cost.number));
    }
    if (eng::Text* desc = _txtDesc.get()) {
        // The description is itself a text key, so it is translated first and the result is placed
        // into the outer text. The parent's layout is rebuilt afterwards, since the new text can
        // need a different size.
        desc->SetText(Localization::GetText("limit_purchase_tip5", Localization::GetText(row.Describe())));
        if (eng::Transform* parent = desc->transform().parent()) {
            Utility::RebuildLayout(parent);
        }
    }
    const std::optional<std::string> icon = row.Icon();
    eng::Image* unit = _imgUnit.get();
    if (icon) {
        eng::Ref<eng::Image> target(unit);
        auto fit = [target] {
            if (eng::Image* img = target.get()) {
                Util::AdjustImageSize(img, kPictureWidth, kPictureHeight, 1);
            }
        };
        // A mall name is itself the sprite to load from kAtlasFolder. Any other name only selects
        // this branch, and the picture comes from the first reward. If there are no rewards
        // either, no new sprite is requested.
        if (NamesMallPicture(*icon)) {
            ImageRefHelperExt::SetSpriteDynamic(unit, *icon, kAtlasFolder, true, 1, fit);
        } else if (!row.rewards.empty()) {
            ImageRefHelperExt::SetSpriteFromReward(unit, row.rewards[0], true, 1, fit);
        }
        if (unit) {
            unit->GameObject().SetActive(true);
        }
        if (UICommonRewardIcon* reward = _rewardItem.get()) {
            reward->GameObject().SetActive(false);
        }
    } else {
        if (UICommonRewardIcon* reward = _rewardItem.get(); reward && !row.rewards.empty()) {
            reward->GameObject().SetActive(true);
            reward->SetReward(row.rewards[0], false, false);
            reward->HideFrameAndNumber();
        }
        if (unit) {
            unit->GameObject().SetActive(false);
        }
    }
    if (UICommonRewardIcon* reward = _rewardItem.get()) {
        if (GrayGraphics* gray = reward->GameObject().GetComponent<GrayGraphics>()) {
            // Set on every fill, in both directions, so a row that becomes Buyable again loses its
            // grey look.
            gray->SetGray(state != Buyable);
        }
    }
}

}  // namespace wendle
