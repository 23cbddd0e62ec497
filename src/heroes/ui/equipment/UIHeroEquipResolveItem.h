// One cell of the dismantle list: the piece, its mark and its wearer; a tap opens the piece's description with
// OK and Cancel, which mark and unmark it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Image;
class SceneObject;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class HeroEquipItem;
class HeroEquipResolveData;
class UILink;
class UIPropItem;

/// Registered as "UIHeroEquipResolveItem"; it binds its widgets from its own table through the `UILink` on its
/// object.
class UIHeroEquipResolveItem final : public BoundComponent<UIHeroEquipResolveItem> {
public:
    /// Registers the layout type (once).
    static void RegisterClass();
    /// The widget rows of a cell at `path` (with its binder).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path, bool inactive);

    /// Binds the widgets now (the panel calls it on each cell it copies).
    void InitBase() { BindOnce(); }
    void Show(const std::shared_ptr<HeroEquipResolveData>& data, int32_t index);
    void SetSelect(bool select);
    /// The piece's description with its OK and Cancel buttons, which answer `ChoiceCallback`.
    void ClickCallback();
    /// OK (true) marks, Cancel unmarks: only a change reaches the panel.
    void ChoiceCallback(bool isChoice);

    [[nodiscard]] const std::shared_ptr<HeroEquipResolveData>& ShowData() const { return _showData; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::SceneObject> _selectObj;
    eng::Ref<eng::SceneObject> _goHero;
    eng::Ref<eng::Image> _goHeroIcon;
    eng::Ref<HeroEquipItem> _equipItem;

protected:
    void OnBound() override;

private:
    friend BoundComponent<UIHeroEquipResolveItem>;
    /// The cell's widgets and what it binds to them.
    static const BindTable<UIHeroEquipResolveItem>& Bindings();
    /// The same rows at `path` of a host's table.
    static BindTable<UIHeroEquipResolveItem> Table(const std::string& path);

    std::shared_ptr<HeroEquipResolveData> _showData;
    int32_t _showIndex = -1;
};

}  // namespace wendle
