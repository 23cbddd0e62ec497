// What both hero fragment cards share: the fragment stack of the payload, the hero built for display, the compose
// button's state, the composition purchase and what its success does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroData;
class PropData;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened by name with the fragment item's `PropData` as the payload. A subclass builds the hero it shows and fills
/// its own widgets; this base holds the widgets both cards have.
class HeroFragmentCard : public CGameUI {
public:
    static constexpr int32_t kComposeCount = 1;  ///< one hero per composition

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Builds the hero, fills the widgets and takes the owned and needed counts.
    void ShowContent();
    /// Buys the hero's composition row when enough fragments are owned; nothing otherwise.
    void OnClickComposed();
    /// A purchase reply for row `buyShopID`: only the hero's own composition row is handled.
    void OnShopPurchaseSuccess(int32_t buyShopID);

    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return _heroData; }
    [[nodiscard]] int32_t DiffCount() const { return _diffCount; }
    [[nodiscard]] int32_t Owned() const { return owned_; }
    [[nodiscard]] int32_t Needed() const { return needed_; }

    // ---- bound widgets ----
    eng::Ref<UIPropItem> _goIcon;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtHeroName;
    eng::Ref<GrayGraphics> _btnComposed;

protected:
    /// The rows both cards begin with (the fragment stack's icon, the hero's picture and name) and what they bind.
    [[nodiscard]] static std::vector<BoundWidget<HeroFragmentCard>> HeadBindings();
    /// The compose button's row as it binds; `ComposeHint()` is its layout.
    [[nodiscard]] static BoundWidget<HeroFragmentCard> ComposeButton();
    /// The compose button's layout hint: it can be greyed.
    [[nodiscard]] static eng::WidgetRow ComposeHint();
    /// The rows both cards end with: the close and the mask destroy the card, the return goes back.
    [[nodiscard]] static std::vector<BoundWidget<HeroFragmentCard>> CloseBindings();
    void Awake() override;
    /// The hero shown for the fragments' hero type.
    [[nodiscard]] virtual std::shared_ptr<HeroData> BuildHero(int32_t heroType) const = 0;
    /// Fills the card's own widgets; `owned` and `needed` are the fragment counts.
    virtual void FillCard(int32_t owned, int32_t needed) = 0;

    std::shared_ptr<PropData> _propData;
    std::shared_ptr<HeroData> _heroData;
    int32_t _diffCount = 0;  ///< owned minus needed, taken when the content is drawn

private:
    int32_t owned_ = 0;
    int32_t needed_ = 0;
};

}  // namespace wendle
