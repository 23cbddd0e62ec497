// A part slot of the strengthening dialog: the piece's cell without its star and level, the piece's name, an info
// line and a red dot the dialog counts itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class HeroEquipData;
class HeroEquipItem;
class RedDotCom;

/// Registered as "UIHeroEquipStrengthenPart"; binds "goEquip", "txtName", "txtPart" and "goRedDot" below it on
/// creation.
class UIHeroEquipStrengthenPart final : public eng::Component {
public:
    /// Registers the layout type (once).
    static void RegisterClass();

    void SetEquipData(const std::shared_ptr<HeroEquipData>& equipData);
    /// Unbinds the red dot from any function, hides the cell and empties both texts.
    void SetEmpty();
    [[nodiscard]] bool IsHaveEquip() const { return equipData != nullptr; }
    void SetOtherInfo(const std::string& info);
    /// Shows the red dot from a count of 1.
    void SetRed(int32_t num);

    std::shared_ptr<HeroEquipData> equipData;
    eng::Ref<HeroEquipItem> _equipItem;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtOherInfo;  ///< (sic) the info line, "txtPart"
    eng::Ref<RedDotCom> _redDotCom;

protected:
    void Awake() override { Bind(); }

private:
    /// Binds the widgets once; the setters bind first too, since an owner may fill the slot before its creation
    /// step has run.
    void Bind();

    bool _bound = false;
};

}  // namespace wendle
