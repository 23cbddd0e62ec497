// The equipment forging passes (groups 20010 and 20011), opened by the forge screen with the group as its tab.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "player/ui/pass/GroupPassDialog.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIEquipPass final : public GroupPassDialog {
public:
    static constexpr const char* kResKey = "UI/Pass/UIEquipPass";
    static constexpr const char* IMGBGPATH = "Assets/ArtResources/Textures/FullTextures/HeroEquip/";
    static constexpr int32_t kGroup1 = 20010;
    static constexpr int32_t kGroup2 = 20011;
    static const Host kHost;

    UIEquipPass() : GroupPassDialog(kHost) {}

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void SetInfo() override;
    /// Shows the forge page of the pass (the first for 20010, the second otherwise) and disposes the dialog.
    void Jump();

    [[nodiscard]] int32_t EquipPassType() const { return equipPassType_; }

protected:
    void Awake() override;
    void OnUIEnable() override;
    void Subscribe() override;
    void SetScoreLines() override;
    void OnClickBattle() override { Jump(); }

private:
    /// The dialog's widgets and what it binds to them.
    static const BindTable<UIEquipPass>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();

    int32_t equipPassType_ = 0;  ///< `_EquipPassType`: the group shown
    eng::Ref<eng::Image> _imgHero1;
    eng::Ref<eng::Image> _imgHero2;
    eng::Ref<eng::SceneObject> _goNewImage;
    eng::Ref<eng::SceneObject> _goHHInfoItemGet1;
    eng::Ref<eng::SceneObject> _goLastOfFirst;  ///< the first group's last-level row
    eng::Ref<eng::SceneObject> _goPassCommonInfoItemLast1;
};

}  // namespace wendle
