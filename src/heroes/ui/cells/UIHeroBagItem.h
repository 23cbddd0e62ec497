// The compact hero portrait cell: one hero-bag entry (a hero, a fragment stack, a material, an empty place or the
// expansion place) with its level, star number, fragment count, glow, break badge, grey-out, selection tint, and
// optional click and long-press actions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroData;
class UICommonBreakLv;
class UIHeroBagItemData;

/// Registered as "UIHeroBagItem"; its object carries the button whose click is `ClickIcon`. The cell of the
/// consumable selection, the arena opponents, the level-up dialog and the pedestal list.
class UIHeroBagItem : public eng::Component,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IPointerExitHandler {
public:
    static constexpr float kLongPressDelay = 0.2f;   ///< seconds held before the first long-press call
    static constexpr float kLongPressRepeat = 0.1f;  ///< seconds between the later calls

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgLFrame;       ///< left frame; tinted for selection
    eng::Ref<eng::Image> _imgRFrame;       ///< right frame; tinted for selection
    eng::Ref<eng::Image> _imgIcon;         ///< portrait; carries the grey-out
    eng::Ref<eng::Image> _imgPatch;        ///< fragment marker
    eng::Ref<eng::Text> _txtPatchNumber;   ///< fragment count
    eng::Ref<eng::SceneObject> _goStar;    ///< star badge
    eng::Ref<eng::SceneObject> _goLight;   ///< rank-up glow
    eng::Ref<eng::Text> _txtStarNumber;    ///< star number inside the badge
    eng::Ref<eng::Text> _txtLevel;         ///< level text
    eng::Ref<eng::SceneObject> _goExpand;  ///< the expansion place's art
    eng::Ref<UICommonBreakLv> _imgBreak;   ///< break-through badge (optional)

    ~UIHeroBagItem() override;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows a bag record; ends with grey-out and selection off. The actions stay.
    void Show(std::shared_ptr<UIHeroBagItemData> data);
    /// Shows any hero by its small portrait (a hero not in the bag); the shown record is not changed.
    void Show(const std::shared_ptr<HeroData>& hero);
    /// Greys the portrait out, or restores it.
    void SetGray(bool isGray);
    /// Tints both frames green when selected, white otherwise.
    void SetSelect(bool isSelect);
    /// Hides the cell, clears both actions and cancels a pending long press.
    void SetEmpty();
    /// Writes `count` into the fragment count when a fragment is shown; nothing otherwise.
    void SetCount(int32_t count);
    /// The click action; replaces the default click.
    void SetClickCallBack(std::function<void()> callback);
    /// The action repeated while the cell is held.
    void SetLongPressCallback(std::function<void()> callback);
    /// The click of the cell's button.
    void ClickIcon();
    /// One call of the long-press action.
    void LongPress();

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& ShowData() const { return _showData; }
    [[nodiscard]] bool IsGray() const;
    /// A long press repeats now.
    [[nodiscard]] bool IsLongPressing() const { return longPressing_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StartLongPress();
    void CancelLongPress();

    eng::Ref<GrayGraphics> _imageGray;             ///< the portrait's grey-out, found on creation
    std::shared_ptr<UIHeroBagItemData> _showData;  ///< the record shown
    std::function<void()> _callback;               ///< the click action
    std::function<void()> _longPressCallback;      ///< the long-press action
    bool longPressing_ = false;                    ///< the repeat is scheduled
};

}  // namespace wendle
