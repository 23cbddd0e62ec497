// The preview of the current gift reward level: one block per drop of the level.
#pragma once

#include <cstdint>
#include <vector>

#include "config/tables/JCAlliance.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UIAllianceGiftPreviewItem;
template <class Owner>
struct BoundWidget;

/// Opened with no context from the gift dialog; its blocks are made anew at each showing.
class UIAllianceGiftPreview final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceGiftPreview";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The drops of the level shown.
    [[nodiscard]] const AllianceRewardData& ShowDrop() const { return _showDrop; }
    /// The blocks shown, one per drop.
    [[nodiscard]] const std::vector<UIAllianceGiftPreviewItem*>& Blocks() const { return _listItem; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceGiftPreview>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickReturn() { Close(); }

    eng::Ref<eng::SceneObject> _giftItem;     ///< the block template
    eng::Ref<eng::SceneObject> _itemContent;  ///< where the blocks go
    int32_t _giftLevel = 0;
    AllianceRewardData _showDrop;
    std::vector<UIAllianceGiftPreviewItem*> _listItem;
};

}  // namespace wendle
