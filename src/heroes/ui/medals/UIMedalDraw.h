// The medal draw dialog: the best and the normal draw panels, the stock of the two draw items and the rules text;
// a draw result shows the rewards with buttons to draw again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ResItem;
class UIMedalDrawCom;
struct JCItemData;
template <class Owner>
struct BoundWidget;
enum class MedalTrainType : int32_t;

/// Opened by its class name ("UIMedalDraw") with no context.
class UIMedalDraw final : public CGameUI {
public:
    static constexpr const char* kResKey = "Medal/UIMedalDraw";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowDesc();
    void OnTrain(MedalTrainType type, const std::vector<JCItemData>& rewards);

    eng::Ref<UIMedalDrawCom> _firstDrawCom;   ///< the best draw
    eng::Ref<UIMedalDrawCom> _secondDrawCom;  ///< the normal draw
    eng::Ref<ResItem> _firstRes;              ///< the normal draw item
    eng::Ref<ResItem> _secondRes;             ///< the best draw item

protected:
    void Awake() override;

private:
    /// The medal draw's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMedalDraw>>& Bindings();

    void SetResInfo();
    void SetComItem();

    eng::Ref<eng::SceneObject> btnReturn_;  ///< the return button, hidden: the close and the mask leave
};

}  // namespace wendle
