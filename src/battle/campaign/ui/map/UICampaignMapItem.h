// One item standing on the campaign map: a small layout whose button leads to one or more campaign functions.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class RectTransform;
}  // namespace eng

namespace wendle {

class RedDotCom;
class UIPopMenu;
class UIPopMenuCustomData;

/// The root element of a map item's layout; its references and function list come from the layout. The functions
/// are sorted by their `order` once, on creation (stable; a function without data sorts with 0).
class UICampaignMapItem : public eng::Component {
public:
    /// Keeps the item's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;
    /// The first function while the list is not empty and the button shows, else -1.
    [[nodiscard]] int32_t GetItemFuncID() const;
    [[nodiscard]] eng::RectTransform* GetFocus() const;
    /// The sort key of a function: its `order`, 0 without data.
    [[nodiscard]] static int32_t OrderFunc(int32_t funcID);
    /// The bubble button: the first function.
    void OnClickBubble();
    /// Jumps to the function boxed in `data` with the fixed campaign (`_campaignID` from 1) or the current one.
    void OnClickMenu(const std::any& data);
    /// Opens the pop-up menu with one entry per function that has data.
    void OnClickItem();
    void HidePopMenu();
    void ShowPopMenu(eng::Vector3 position, const std::vector<std::shared_ptr<UIPopMenuCustomData>>& entries);

    // ---- layout fields ----
    std::vector<int32_t> _function;
    int32_t _campaignID = -1;
    /// The item's button.
    [[nodiscard]] eng::Button* ItemButton() const { return _btnItem.get(); }

    eng::Ref<eng::Button> _btnItem;
    eng::Ref<eng::Image> _imgBubble;
    eng::Ref<eng::RectTransform> _popMenuPos;
    eng::Ref<RedDotCom> _redDotCom;

protected:
    void Awake() override;

private:
    eng::Ref<UIPopMenu> _popMenu;
};

}  // namespace wendle
