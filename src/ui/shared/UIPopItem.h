// The light pop-up that explains an item beside the tapped widget: a column of text rows, the
// item description panel or the hero-card panel; a tap outside hides it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
struct WidgetRow;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct PropData;
class HeroCardModel;
class PropDescPanelView;
class CardDescPanelView;

/// One row of the pop-up.
struct UIPopItemData {
    enum class EUIPopItemData : int32_t {
        Title = 0,  ///< one line across the panel
        Info = 1,   ///< a title on the left and a content on the right
    };
    EUIPopItemData type = EUIPopItemData::Title;
    std::string title;
    std::string content;  ///< only `Info` rows use it
};

/// One row widget of the pop-up: the title line, or the title and content of an `Info` row.
class UIPopItemRow : public eng::Component {
public:
    eng::Ref<eng::Text> txtTitleA;  ///< the `Title` row's text
    eng::Ref<eng::Text> txtTitleB;  ///< the `Info` row's title
    eng::Ref<eng::Text> txtDesc;    ///< the `Info` row's content
};

class UIPopItem final : public SingleInstanceUI<UIPopItem> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopItem";  ///< layout
    static constexpr float kSideShift = 170;  ///< from the tapped widget toward the screen centre

    /// One `Title` row holding `data`.
    static void Show(eng::Vector3 wPos, const std::string& data);
    static void Show(eng::Vector3 wPos, const UIPopItemData& data);
    /// The rows in order.
    static void Show(eng::Vector3 wPos, std::vector<UIPopItemData> data);
    /// The item description panel.
    static void ShowPropDesc(eng::Vector3 wPos, std::shared_ptr<PropData> propData);
    /// The hero-card description panel.
    static void ShowHeroCardDesc(eng::Vector3 wPos, std::shared_ptr<HeroCardModel> heroCardData);
    static void RegisterClass();
    /// The bound widget table: every widget name written once.
    static const std::vector<BoundWidget<UIPopItem>>& Bindings();
    /// What a synthesised layout needs besides (see "ui/framework/LayoutHints.h"): the rows' column.
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// What the next show holds.
    [[nodiscard]] static const std::vector<UIPopItemData>& ShowData();
    [[nodiscard]] static const std::shared_ptr<PropData>& ShownPropData();
    [[nodiscard]] static const std::shared_ptr<HeroCardModel>& ShownHeroCardData();
    /// The world point the next show is anchored at.
    [[nodiscard]] static eng::Vector3 ShownAt();

    /// The shift (dx, dy) that puts a panel of height `h` anchored at (`x`, `y`) beside the
    /// anchor and inside a reference height `refHeight`.
    [[nodiscard]] static eng::Vector3 SideShift(float h, float x, float y, float refHeight);
    /// The tapped widget's world point `wPos` (screen pixels from the bottom left under an overlay canvas) in the
    /// frame the side rule works in: the anchored position of `content`, a point anchored at the middle of its parent,
    /// that puts it over the tap; the parent's units, centred on it.
    [[nodiscard]] static eng::Vector2 CentredAnchor(const eng::RectTransform& content, eng::Vector3 wPos);
    /// Makes `rt` a point anchored at the middle of its parent, pivoted at its own middle: the form CentredAnchor's
    /// positions are for.
    static void AnchorAtMiddle(eng::RectTransform& rt);
    /// The reference height of the canvas enclosing `t`: its reference resolution when it scales
    /// with the screen size, else its own height; 0 without a canvas.
    [[nodiscard]] static float ReferenceHeight(const eng::Transform& t);
    /// Puts a pop-up's root rectangle `root` at the middle of its canvas and, when the canvas scales with the screen
    /// size, gives it the canvas's reference resolution as its size.
    static void FitRootToCanvas(eng::RectTransform& root);
    /// Spreads a pop-up's mask `mask` over its whole canvas, centred on the canvas's middle.
    static void CoverCanvas(eng::RectTransform& mask);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void ShowContent();
    /// Hides the pop-up (the mask's end of a gesture).
    void OnExecuteEnd();

    [[nodiscard]] int32_t InfoSize() const { return _infoSize; }
    [[nodiscard]] bool IsBigSize() const { return _isBigSize; }
    [[nodiscard]] const std::vector<eng::Ref<UIPopItemRow>>& Rows() const { return _listItem; }

    // ---- widgets
    UIPopItemRow* _goDesc = nullptr;             ///< the row template
    eng::SceneObject* _goDescContent = nullptr;  ///< the rows' parent
    PropDescPanelView* _propDescPopCom = nullptr;
    CardDescPanelView* _cardDescPopCom = nullptr;
    eng::SceneObject* _panel = nullptr;     ///< the full-screen mask
    eng::SceneObject* _content = nullptr;   ///< moved to the anchor
    eng::SceneObject* _contentA = nullptr;  ///< the row panel's background
    eng::SceneObject* _contentB = nullptr;  ///< the row container

protected:
    void Awake() override;

private:
    void ShowNormalInfo();
    void PlaceBySide(float h);
    void FitRoot();
    /// Spreads the mask over the whole canvas.
    void CoverScreen();

    std::vector<eng::Ref<UIPopItemRow>> _listItem;  ///< reused in order, never destroyed
    int32_t _infoSize = 200;
    bool _isBigSize = false;
};

}  // namespace wendle
