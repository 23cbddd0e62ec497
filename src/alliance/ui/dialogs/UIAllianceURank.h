// The page that explains the alliance ranks; all its content is in its layout.
#pragma once

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

class UILink;

/// Opened with no context by a click on a member's rank badge; it only closes.
class UIAllianceURank final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceURank";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<UILink> _uiLink;

protected:
    void Awake() override;
};

}  // namespace wendle
