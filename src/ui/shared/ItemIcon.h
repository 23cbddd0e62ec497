// The icon of one item type: picture, quality frame, fragment badges and count; a tap calls the
// owner's callback or opens the item's detail view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CItemData;
struct PropData;

/// An item type as the player owns it; the caller fills it.
struct ItemIconData {
    int32_t propID = 0;        ///< the item type
    bool isShowCount = false;  ///< the icon shows the owned count
    int64_t onlyID = 0;        ///< one owned stack; the icon does not read it
    /// The owned count of `propID`.
    [[nodiscard]] int32_t count() const;
};

class ItemIcon : public eng::Component {
public:
    /// The folder of the quality frames.
    static constexpr const char* kQualityRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNum;         ///< the count
    eng::Ref<eng::Image> _imageIcon;     ///< the item picture
    eng::Ref<eng::Image> _imageQuality;  ///< the quality frame
    eng::Ref<eng::Image> _imagePatch;    ///< the hero-fragment badge
    eng::Ref<eng::Image> _propPatch;     ///< the medal-fragment badge
    eng::Ref<eng::Button> _btnClick;     ///< the click area
    eng::Ref<eng::SceneObject> _anim;    ///< the highlight frame

    std::function<void(const std::shared_ptr<ItemIconData>&)> clickAction;  ///< the owner's tap handler

    /// The icon of an item type as owned; `showPopDesc` allows the detail view.
    void Show(const std::shared_ptr<ItemIconData>& data, bool showPopDesc);
    /// One owned stack; a stack of tab 4 is shown as its item record.
    void Show(const std::shared_ptr<PropData>& data);
    /// One reward or cost entry.
    void Show(const std::shared_ptr<CItemData>& data);
    /// The quality frame: below 0 as 0, 6 and above as 4; hidden while qualities are off.
    void SetQuality(int32_t quality);
    /// The quality frame and the count with thousands separators.
    void ShowBgQualityAndCount(int32_t quality, int64_t count);
    void SetCount(const std::string& text);
    /// Turns the count text on or off; it keeps its content.
    void SetCountEnable(bool enable);
    void SetDescEnable(bool enable) { _isShowDesc = enable; }
    void SetQualityEnable(bool enable) { _isShowQuality = enable; }
    /// Taps do nothing from now on.
    void SetClickEmpty() { _isHaveClick = false; }
    void SetCallback(std::function<void(const std::shared_ptr<ItemIconData>&)> callback) {
        clickAction = std::move(callback);
    }
    /// Shows or hides the highlight frame.
    void SetQualityFrame(bool on);
    /// Opens the detail view: the item's pop-up, a hero's preview, or the name and description rows.
    void ShowDesc();
    /// The tap: nothing once clicks are off, else the callback, else the detail view when allowed.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<PropData>& GetPropData() const { return _propData; }
    [[nodiscard]] const std::string& Desc() const { return _desc; }
    [[nodiscard]] const std::string& Name() const { return _name; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetBadges(bool heroPatch, bool medalPatch);
    void SetIcon(const std::string& name, const std::string& root);

    std::shared_ptr<ItemIconData> _data;   ///< the owned-type view shown, or null
    std::shared_ptr<CItemData> _itemData;  ///< the entry shown, or null
    std::shared_ptr<PropData> _propData;   ///< the item behind what is shown, or null
    std::string _desc;
    std::string _name;
    bool _isShowDesc = true;
    bool _isHaveClick = true;
    bool _isShowQuality = true;
};

}  // namespace wendle
