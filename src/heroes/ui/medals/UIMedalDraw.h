// The medal draw dialog: the best and the normal draw panels, the stock of the two draw items and the rules text;
// a draw result shows the rewards with buttons to draw again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

class ResItem;
class UIMedalDrawCom;
struct JCItemData;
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
    void SetResInfo();
    void SetComItem();
};

}  // namespace wendle
