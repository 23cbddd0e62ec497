// The pop-up that recommends the smallest pack covering a missing cost in credits or tickets.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

struct JCItemData;
class UIChargeItem;

/// Names the missing amount of a cost, recommends the smallest pack that covers it (the largest
/// when none does) and lists the others; optionally starts the recommended purchase at once.
/// The callback hears `true` once a purchase made the cost affordable, `false` when closed.
class UIRecommendCharge final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Charge/UIRecommendCharge";  ///< layout

    /// Stores the cost (only read during the call), the flag and the callback and shows them;
    /// a null cost is ignored.
    static void ShowRecommend(const JCItemData* needCost, bool autoLaunch, std::function<void(bool)> callback);
    /// The open pop-up, or null.
    [[nodiscard]] static UIRecommendCharge* Instance();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Names the missing amount, picks the recommended pack and fills the list (steps a to g).
    void _Refresh();
    /// The close button: calls back `false`, then disposes of the pop-up.
    void _OnClickClose();
    /// A purchase was credited: closes with `true` once the cost is affordable, else refreshes.
    void _OnNtfCharge();

    /// The listed entries, the template first.
    [[nodiscard]] const std::vector<eng::Ref<UIChargeItem>>& Items() const { return _chargeItems; }

    UIChargeItem* _recChargeItem = nullptr;  ///< the recommended pack
    UIChargeItem* _chargeItem = nullptr;     ///< the template
    eng::Text* _txtTitle = nullptr;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIRecommendCharge>>& Bindings();
    std::vector<eng::Ref<UIChargeItem>> _chargeItems;  ///< the entries, the template first
};

}  // namespace wendle
