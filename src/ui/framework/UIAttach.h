// The base of the pages that a host dialog loads into itself.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "events/EventSender.h"
#include "ui/common/resources/ResLoadHandle.h"
#include "ui/framework/UIContex.h"

namespace wendle {

/// A page inside a host dialog, made by `CUIManager::AttachUI`. Its object goes with its
/// host's hierarchy, which disposes it.
class UIAttach : public eng::Component, public CEventOwner {
public:
    UIAttach() = default;
    ~UIAttach() override;

    std::shared_ptr<UIContex> uicontext;  ///< the host's attach context

    /// Once only: sets `disposed`, runs `Dispose(true)`, drops the page's subscriptions and
    /// releases its layout.
    void Dispose();
    /// The key under which hosts keep the page.
    [[nodiscard]] virtual int32_t GetAttachIdx() { return 0; }

    template <class T>
    void FireEvent(const T& e) {
        CEventManager::FireEvent(EventSender(this), e);
    }
    template <class T>
    void RegEventHandler(CEventManager::OnEventRecv<T> recv) {
        CEventManager::RegEventHandler<T>(this, std::move(recv));
    }
    [[nodiscard]] const ResLoadHandle& AssHandle() const { return _assetHandle; }
    /// Setting a different handle releases the old one first; the same handle changes nothing.
    void SetAssHandle(ResLoadHandle handle);
    [[nodiscard]] bool disposed() const { return disposed_; }

protected:
    /// Binds the widgets of a page registered with a bound table (members filled, clicks wired) before the derived
    /// page's own `Awake` body, which calls this first.
    void Awake() override;
    /// The on-destruction hook: `Dispose()`.
    void OnDestroy() override;
    /// The subclass clean-up hook.
    virtual void Dispose(bool disposing) { (void)disposing; }

private:
    ResLoadHandle _assetHandle;  ///< the page layout's handle
    bool disposed_ = false;      ///< `disposed`
};

}  // namespace wendle
