// The light pop-up that explains one piece of hero equipment beside the tapped widget: its
// attributes, its suit and optional action buttons; a tap outside hides it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct HeroEquipAttrView;
struct HeroEquipModel;
class HeroEquipItemView;
template <class Owner>
struct BoundWidget;

/// One attribute row of the pop-up.
class UIPopHeroEquipAttr : public eng::Component {
public:
    eng::Ref<eng::Text> txtTitle;  ///< the attribute's name
    eng::Ref<eng::Text> txtDesc;   ///< its value
};

class UIPopHeroEquip final : public SingleInstanceUI<UIPopHeroEquip> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopHeroEquip";  ///< layout
    static constexpr float kPlaceDelay = 0.03f;  ///< the placement waits for the layouts
    /// The upgrade titles of a preview, by equipment quality 0 to 4.
    static constexpr const char* kPreviewStr[5] = {"hero_equip_text_71", "hero_equip_text_72", "hero_equip_text_73",
                                                   "hero_equip_text_74", "hero_equip_text_75"};

    /// Called with true by the ok button and false by the cancel button after closing; owners set it
    /// before a show and the pop-up never clears it.
    static std::function<void(bool)>& ClickCallback();

    static void Show(eng::Vector3 wPos, std::shared_ptr<const HeroEquipModel> data, bool isPreview, bool isShowResolve);
    /// With an action button titled `actionTitle` that runs `action` and closes.
    static void Show(eng::Vector3 wPos, std::shared_ptr<const HeroEquipModel> data, std::function<void()> action,
                     std::string actionTitle);
    static void RegisterClass();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    void ShowContent();
    /// Hides the pop-up (the mask's end of a gesture).
    void OnExecuteEnd();
    void OnClickOk();
    void OnClickCancel();
    void OnClickAction();

    [[nodiscard]] const std::vector<eng::Ref<UIPopHeroEquipAttr>>& AttrRows() const { return _listAttrItem; }
    [[nodiscard]] static bool HasAction();

    // ---- widgets
    eng::SceneObject* _root = nullptr;  ///< the card's background, whose height places it
    eng::SceneObject* _content = nullptr;
    HeroEquipItemView* _equipItem = nullptr;
    eng::Text* _txtName = nullptr;
    eng::Text* _txtLevel = nullptr;
    eng::Text* _txtSuitName = nullptr;
    eng::Text* _txtSuitProcess = nullptr;
    eng::Text* _txtScore = nullptr;
    eng::Text* _txtBaseAttrTitle = nullptr;
    eng::Text* _txtUpAttrTitle = nullptr;
    eng::Text* _txtSuitInfo = nullptr;
    eng::SceneObject* _txtSuitTitle = nullptr;
    UIPopHeroEquipAttr* _attrTemp = nullptr;
    eng::SceneObject* _resolveRoot = nullptr;
    eng::SceneObject* _goAction = nullptr;
    eng::Text* _txtAction = nullptr;
    eng::SceneObject* _goBaseAttr = nullptr;
    eng::SceneObject* _goUpAttr = nullptr;
    eng::SceneObject* _mask = nullptr;  ///< the full-screen mask around the card

protected:
    void Awake() override;

private:
    /// The card's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopHeroEquip>>& Bindings();
    void FillAttrs(const std::vector<HeroEquipAttrView>& attrs, eng::SceneObject* list, size_t from);
    /// The side rule with the height of the background, run a moment after the fill.
    void Place();

    std::vector<eng::Ref<UIPopHeroEquipAttr>> _listAttrItem;  ///< shared by both lists
};

}  // namespace wendle
