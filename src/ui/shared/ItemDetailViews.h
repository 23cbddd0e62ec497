// What the item widgets open or hold that lives in the hero and hall screens above this library:
// the hero preview, and the faces of the description panels and the equipment widget.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct PropData;
class HeroCardModel;
struct HeroEquipModel;

/// The hero preview. It lives in the hero screens above this library, which fill it; until
/// then a tap on a hero opens nothing and nothing is showing.
class ItemDetailViews : public ServiceSlot<ItemDetailViews> {
public:
    virtual ~ItemDetailViews() = default;
    /// The hero preview of the hero type, at its maximum level when `maxLevel`.
    virtual void ShowHeroPreview(int32_t heroId, bool maxLevel) {
        (void)heroId;
        (void)maxLevel;
    }
    /// The hero preview is on screen.
    [[nodiscard]] virtual bool IsHeroPreviewShowing() { return false; }
};

/// The item description panel of the hall ("UIPropDescPopCom" in layouts); the hall registers
/// its panel under that name, and a layout without it leaves the item panel out.
class PropDescPanelView : public eng::Component {
public:
    /// Fills the panel with the item's title, other information and sources.
    virtual void Show(const std::shared_ptr<PropData>& item) { (void)item; }
    /// Sizes the panel by the number of item sources.
    virtual void ResetHeight() {}
};

/// The hero-card description panel of the hall ("UICardDescPopCom" in layouts).
class CardDescPanelView : public eng::Component {
public:
    /// Fills the panel with the card's title and attributes.
    virtual void Show(const std::shared_ptr<HeroCardModel>& card) { (void)card; }
};

/// The equipment widget of the hero screens ("HeroEquipItem" in layouts). It keeps the piece
/// shown, and its detail opens the equipment pop-up of this library at the piece.
class HeroEquipItemView : public eng::Component {
public:
    /// Shows a piece (icon, level, quality, stars, suit icon); derived widgets call this first.
    virtual void Show(const std::shared_ptr<const HeroEquipModel>& data) { _data = data; }
    /// The action of a tap on the piece.
    virtual void SetCallback(std::function<void()> callback) { (void)callback; }
    /// Shows or hides the star background.
    virtual void SetEnableStar(bool enable) { (void)enable; }
    /// Shows "+{0}" with the level, empty below 1.
    virtual void SetLevel(int32_t level) { (void)level; }
    /// Whether a tap with no callback set opens the equipment description pop-up.
    virtual void SetDescEnable(bool isShowDesc) { _isShowDesc = isShowDesc; }
    [[nodiscard]] bool IsDescEnable() const { return _isShowDesc; }
    /// The equipment pop-up at the piece, with its preview flag; nothing for an empty widget.
    virtual void ShowDesc(bool isShowResolve);
    [[nodiscard]] const std::shared_ptr<const HeroEquipModel>& EquipData() const { return _data; }

private:
    std::shared_ptr<const HeroEquipModel> _data;  ///< the piece shown, or null
    bool _isShowDesc = true;                      ///< a tap may open the description pop-up
};

}  // namespace wendle
