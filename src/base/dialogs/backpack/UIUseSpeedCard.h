// The time-speed card pop-up: the card and the state of its buff kind, counted down each second,
// and the use that asks the server to start the buff.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct ItemIconData;
struct PropData;
struct JCNonCombatBuffData;
template <class Owner>
struct BoundWidget;

/// Opened with a context whose `customContex` is the card's `std::shared_ptr<ItemIconData>`.
class UIUseSpeedCard final : public CGameUI {
public:
    static constexpr const char* kResKey = "Bag/UIUseSpeedCard";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The use button: nothing while a buff of the kind is valid now, else the buff-card request.
    void OnClickUse();

    [[nodiscard]] bool IsUseGrey() const { return _grey; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Image* imgIcon = nullptr;
    eng::Image* imgIconBg = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtNumber = nullptr;
    eng::Text* txtDescribe = nullptr;
    eng::Text* txtCurStateTip = nullptr;
    eng::Button* btnUse = nullptr;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIUseSpeedCard>>& Bindings();
    void ShowView();
    void ShowBuffState();
    /// The card's buff row, or null (logged with `what`).
    [[nodiscard]] std::shared_ptr<const JCNonCombatBuffData> BuffRow() const;
    void SetGrey(bool grey);
    [[nodiscard]] std::string Prefix() const;
    eng::Routine StateTick();

    std::shared_ptr<ItemIconData> _data;  ///< the card
    std::shared_ptr<PropData> _propData;  ///< its first owned stack, else the item row alone
    int32_t _curBuffType = 0;             ///< the kind of the card's buff
    bool _grey = false;                   ///< the use button is greyed
};

}  // namespace wendle
