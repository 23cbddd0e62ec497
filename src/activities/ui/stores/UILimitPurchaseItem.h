// A row of the limited store dialog: title, description, prices, quota, countdown and the reward picture.
#pragma once

#include "activities/ui/stores/LimitPurchaseRow.h"

namespace wendle {

class UICommonRewardIcon;

/// The dialog's row; its references are set in the row template.
class UILimitPurchaseItem : public LimitPurchaseRow {
public:
    static constexpr int32_t kPictureWidth = 152;   ///< the picture fits this box, never enlarged
    static constexpr int32_t kPictureHeight = 150;  ///< the picture fits this box, never enlarged
    static constexpr const char* kAtlasFolder = "Assets/ArtResources/Textures/Atlas/Activity/";

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Image> _imgUnit;
    eng::Ref<UICommonRewardIcon> _rewardItem;  ///< optional

    /// True once the row type is known to layouts; a host's registration calls it so the type's registration is
    /// linked in wherever the host is.
    static bool Shipped();

protected:
    void FillOwn(int32_t state) override;
};

}  // namespace wendle
