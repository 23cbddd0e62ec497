// One hero's equipment: the four part slots, the exclusive piece with its lamps, the summed attributes of the worn
// pieces, take-off-all, one-tap wear and the ways on to strengthening, the exclusive dialog and the help text.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/equipment/HeroEquipAttrData.h"
#include "heroes/ui/equipment/HeroEquipSlots.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroData;
class HeroSpecialEquipData;
class HeroSpecialEquipItem;
class RedDotCom;
class UILink;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquip") through a feature jump with the hero's `HeroData` as `args[0]`. The
/// close buttons destroy it; while only hidden it keeps its hero, and every showing rebuilds the content.
class UIHeroEquip final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquip";  ///< layout
    static constexpr int32_t kFuncEquip = 10049;                     ///< the function whose red dot counts

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void InitWearEquip();
    void InitSpecialEquip();
    /// Sums the worn pieces' attributes by effect id, in part order.
    void SetEquipAttr();
    /// One row per summed effect, by effect id; rows are reused.
    void InitAttr();
    void OnEquipChange();
    void OnClickRoot(int32_t part);
    void OnClickMake(int32_t part = 1);
    void OnClickUnload();
    void OnClickWear();
    void OnClickSpecial(const std::shared_ptr<HeroSpecialEquipData>& data);
    void OnClickDesc();

    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return _heroData; }
    [[nodiscard]] const HeroEquipSlots::Slots& Slots() const { return _equipPart; }
    [[nodiscard]] const std::vector<eng::Ref<UILink>>& AttrRows() const { return _listDescItem; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Lamps() const { return _spStars; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::SceneObject> _attrTemp;
    eng::Ref<eng::SceneObject> _attrContent;
    eng::Ref<HeroSpecialEquipItem> _specialEquip;
    eng::Ref<eng::SceneObject> _goSpEquip;
    eng::Ref<GrayGraphics> _spEquipGray;
    eng::Ref<eng::SceneObject> _goSpStars;
    eng::Ref<eng::Image> _imgSpStar;
    eng::Ref<RedDotCom> _goRed;

protected:
    void Awake() override;

private:
    /// The equipment dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquip>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The play button: the forge on the first part.
    void OnClickPlay();

    HeroEquipSlots::Slots _equipPart;
    std::shared_ptr<HeroData> _heroData;
    std::vector<eng::Ref<UILink>> _listDescItem;
    eng::OrderedMap<int32_t, HeroEquipAttrData> _attrInfo;
    std::vector<eng::Ref<eng::Image>> _spStars;
};

}  // namespace wendle
