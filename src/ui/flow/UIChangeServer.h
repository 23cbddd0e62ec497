// The server list screen: the servers with the account's characters, and the move to another one.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonServer;
class ScrollViewFiller;

/// Lists `ServerMgr.GetServerList()` in rows of `UIServerItem`; refreshes each time it shows and
/// on every new server list while shown.
class UIChangeServer : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ServerList/UIChangeServer";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- widgets ----
    ScrollViewFiller* _svf = nullptr;
    eng::SceneObject* _item = nullptr;  ///< the row template, hidden

    /// Refills the list from the first row.
    void _RefreshContent();
    /// The close button.
    void _OnClickClose() { Close(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIChangeServer>>& Bindings();
    std::vector<std::shared_ptr<CJsonServer>> servers_;  ///< the list shown
};

}  // namespace wendle
