// The dialog base: every screen and pop-up of the game is a scene object with one of these.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "events/EventSender.h"
#include "ui/common/resources/ResLoadHandle.h"
#include "ui/common/widgets/UIBehaviourBase.h"
#include "ui/framework/CUILayer.h"
#include "ui/framework/UIContex.h"

namespace eng {
class CanvasGroup;
class Image;
class Tween;
template <class T>
class Tweener;
}  // namespace eng

namespace wendle {

class UIAttach;

/// A dialog: built from a layout asset by `CUIManager`, which registers, stacks, caches and
/// purges it. Becoming active (Activation) tells the manager, which may hide the dialogs it
/// covers, then runs `OnUIEnable` and the default tab; becoming inactive (Deactivation) tells
/// the manager, which may bring back what it covered, then runs `OnUIDisable`. Subclasses
/// override the virtual operations below, in the design's slot order.
class CGameUI : public CGameUIBase, public CEventOwner {
public:
    CGameUI() = default;
    ~CGameUI() override;

    // ---- fields, in the design's order ----

    int32_t index = -1;                   ///< the manager's slot; -1 while not registered
    std::shared_ptr<UIContex> uicontext;  ///< the latest open request's context; cleared on disposal
    bool CloseWithoutBack = false;        ///< set by `Close` (false) and `CloseAbsolute` (true)
    bool IsMainFace = false;              ///< the hall's main screen
    bool isFullScreen = false;            ///< a marker the framework does not read
    bool needTweenAlpha = false;          ///< showing fades the dialog in
    bool needShowNotice = true;           ///< a marker the framework does not read
    bool isIgnoreClose = false;           ///< skipped by `CloseAll` and `CloseDialogues`
    int32_t EnableCount = 0;              ///< activations so far
    float showTime = 0;                   ///< real time of the latest activation
    std::vector<std::string> Textures;    ///< not used by the framework
    std::vector<eng::SpritePtr> sprites;  ///< the layout binder's sprites, for `SetSprite`

    // ---- virtual operations, in slot order ----

    /// Disposes the dialog: once, it unregisters, destroys its object, stops its fades, drops
    /// its subscriptions and releases its layout; every call clears the context.
    virtual void Dispose();
    /// The dialog's layer: one of the named values.
    [[nodiscard]] virtual const CUILayer* GetLayer() const = 0;
    /// Asset paths that must be in the loader's cache before the dialog shows; none by default.
    [[nodiscard]] virtual std::vector<std::string> PreloadAssets() { return {}; }
    /// Fades in from alpha 0 to 1 over 0.5 s of unscaled time, restarting the fade.
    virtual void TweenIn();
    /// Fades out from alpha 1 to 0 the same way; nothing deactivates the dialog at its end.
    virtual void TweenOut();
    /// The back action: `Close()`.
    virtual void Back() { Close(); }
    /// Hides the dialog, letting the manager bring back what it covered.
    virtual void Close();
    /// Whether the back key may close the dialog.
    [[nodiscard]] virtual bool AllowClose() { return true; }

protected:
    /// Binds the widgets of a class registered with a bound table (members filled, clicks wired) before the derived
    /// class's own `Awake` body, which calls this first.
    void Awake() override;
    void Update() override {}
    void LateUpdate() override {}

public:
    /// Runs each time the dialog becomes visible and each time an open request reaches it shown.
    virtual void OnUIEnable() {}
    /// Runs each time the dialog is hidden.
    virtual void OnUIDisable() {}

protected:
    /// The on-destruction hook: `Dispose()`.
    void OnDestroy() override;

public:
    /// Runs after `OnUIEnable` on activation when the dialog has a context.
    virtual void OnDefaultTab(int32_t tabIndex) { (void)tabIndex; }
    /// A page asked for through `CUIManager::AttachUI` was made (null when the loaded object
    /// is not a page).
    virtual void OnAttachUI(UIAttach* uiAttach) { (void)uiAttach; }

protected:
    /// The subclass clean-up, called once with true by `Dispose()`.
    virtual void Dispose(bool disposing) { (void)disposing; }

public:
    // ---- operations ----

    /// Not disposed, and its object is active.
    [[nodiscard]] bool IsShow() const;
    /// Activates the dialog when it is hidden (fading in unless it is a free dialog, which then
    /// fires nothing) and fires `CEvent.UIEnableEvent`; nothing once disposed.
    void Show();
    /// `Close` that does not bring back what the dialog covered, except the main face.
    void CloseAbsolute();

    /// The open request's payload when it is a `T`; null without a context or payload, or for another type.
    template <class T>
    [[nodiscard]] const T* Payload() const {
        return uicontext ? std::any_cast<T>(&uicontext->customContex) : nullptr;  // the context's spelling (sic)
    }

    /// Fires `e` on the event bus with the dialog as sender.
    template <class T>
    void FireEvent(const T& e) {
        CEventManager::FireEvent(EventSender(this), e);
    }
    /// Subscribes `recv` to `T` with the dialog as owner; all such subscriptions end on disposal.
    template <class T>
    void RegEventHandler(CEventManager::OnEventRecv<T> recv) {
        CEventManager::RegEventHandler<T>(this, std::move(recv));
    }

    /// The registration name (the short class name).
    [[nodiscard]] const std::string& Name() const { return name_; }
    /// Sets the name and the object's name.
    void SetName(std::string name);
    /// The layout's asset handle, owned by the dialog.
    [[nodiscard]] const ResLoadHandle& AssHandle() const { return _assetHandle; }
    /// Setting a different handle releases the old one first; the same handle changes nothing.
    void SetAssHandle(ResLoadHandle handle);
    /// Places the dialog's root at `pos` in world space.
    void SetPosition(eng::Vector3 pos);
    /// Gives `image` the first of `sprites` named `spriteName`; nothing without a match.
    void SetSprite(eng::Image* image, std::string_view spriteName);
    /// Disables (true) or enables (false) every pointer hit-test component on the active
    /// objects of the dialog.
    void ShieldGraphicRaycaster(bool isShield);
    /// The active object at `path`, searched in the whole scene, or null.
    [[nodiscard]] static eng::SceneObject* FindObj(std::string_view path);
    /// True after `Dispose`.
    [[nodiscard]] bool disposed() const { return disposed_; }

    /// The group-alpha component of the fades, or null before the first fade (sic).
    [[nodiscard]] eng::CanvasGroup* cavasGroup() const;
    /// The fade tweens, or null before their first use or once killed.
    [[nodiscard]] eng::Tween* tweenIn() const;
    [[nodiscard]] eng::Tween* tweenOut() const;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    /// A tween owned by the tween manager, held by its liveness.
    struct TweenSlot {
        eng::Tweener<float>* tween = nullptr;
        std::shared_ptr<eng::LifeToken> life;
        [[nodiscard]] eng::Tweener<float>* get() const { return life && life->IsAlive() ? tween : nullptr; }
    };
    void Fade(TweenSlot& mine, TweenSlot& other, float from, float to);
    void HideCommon(bool withoutBack);

    std::string name_;                       ///< `Name`
    TweenSlot tweenIn_;                      ///< `tweenIn`
    TweenSlot tweenOut_;                     ///< `tweenOut`
    eng::Ref<eng::CanvasGroup> cavasGroup_;  ///< `cavasGroup` (sic)
    ResLoadHandle _assetHandle;              ///< the layout's handle
    bool disposed_ = false;                  ///< `disposed`
};

}  // namespace wendle
