// One goods card of the multi-tab exchange store.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/shared/CardFlip.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonStores;
struct JCShopData;
class GrayGraphics;
class RedDotCom;
class UIPropItem;

/// A card copied from the store's template; its widgets are set in the layout. It shows one goods, turns over when
/// its goods, its purchase count or its activation changes, and opens the quantity purchase on its button.
class UIMultiStoreItem : public eng::Component {
public:
    static constexpr const char* kFrameFolder = "Assets/ArtResources/Textures/Atlas/MultiStore/";  ///< the frames
    static constexpr const char* kPayDialog = "UIMultiPayDialog";  ///< the quantity purchase, by registered name

    /// Shows `config` with its server slot (none for a local season goods), turning over when the goods, its
    /// purchase count or `ani` say so; a null goods row only logs and keeps what is shown.
    void SetConfig(std::shared_ptr<JCShopData> config, std::shared_ptr<CJsonStores> serverStore, bool ani);
    /// Turns the card over, its content refreshed at the edge; a turn already running only refreshes.
    void PlayFlip();
    /// The frame, price and badge, limit line, purchase state, rank requirement and red dot.
    void UpdateUI();
    /// The quantity purchase, unless a turn runs or the slot's military rank is not reached.
    void OnClickBuy();

    [[nodiscard]] bool IsFlipping() const { return flip_.Busy(); }
    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    [[nodiscard]] const std::shared_ptr<CJsonStores>& ServerStore() const { return _serverStore; }
    /// Whether the card is greyed (its goods sold out).
    [[nodiscard]] bool IsGray() const;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBackground;  ///< quality frame
    eng::Ref<eng::Image> _imgSale;        ///< the discount badge
    eng::Ref<eng::Text> _txtSale;
    eng::Ref<eng::Text> _txtLimit;  ///< purchase count or rank requirement
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Image> _imgCost;
    eng::Ref<eng::Text> _txtSellout;  ///< the sold-out mark
    eng::Ref<RedDotCom> _imgDot;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Button> _btnBuy;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// The military rank the slot asks for; 0 for a local goods or a slot without a rank.
    [[nodiscard]] int32_t NeedRank() const;

    bool _isFliping = false;                    ///< a flip was started (sic); the turn's own flag says when it ends
    std::shared_ptr<JCShopData> _config;        ///< the goods row shown
    std::shared_ptr<CJsonStores> _serverStore;  ///< the server slot, or none for a local season goods
    int32_t _lastLimit = 0;                     ///< the purchase count shown last
    eng::Ref<GrayGraphics> _gray;               ///< the card's grey-out, optional
    CardFlip flip_;                             ///< the turn
};

}  // namespace wendle
