// The confirmation of the card conversion: the source and the target (or the random placeholder), and the request.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CommanderBookItemCell;
class CSTcpMsg;
class HeroCardData;
template <class Owner>
struct BoundWidget;

/// Opened by type from the conversion panel with the source card and the target (none for a random conversion) as
/// the context's arguments. The reply, or the close button, disposes it.
class UITimeCommanderTipDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/TimedCommanderStore/UITimeCommanderTipDialog";  ///< layout
    /// The screen lock of both conversions.
    static constexpr const char* kLock = "game.targetConvertHeroCard";
    /// The title, the same in every language.
    static constexpr const char* kTitle = "转换";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnClickClose();
    /// Sends the conversion: targeted with a target, random without.
    void OnClickBtn1();
    /// Does nothing.
    void OnClickBtn0();

    [[nodiscard]] int32_t ConvertType() const { return convertType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const std::vector<BoundWidget<UITimeCommanderTipDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The cards from the context into the two cells (sic).
    void Intialize();
    /// The conversion reply (`_OnConvertDown`).
    void OnConvertDown(const std::shared_ptr<CSTcpMsg>& msg);

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Button> _btn1;
    eng::Ref<eng::Text> _txt1;  ///< the confirm button's label
    eng::Ref<eng::Button> _btn0;
    eng::Ref<CommanderBookItemCell> _commanderBookItemCell1;
    eng::Ref<CommanderBookItemCell> _commanderBookItemCell2;
    eng::Ref<eng::SceneObject> _goheroItemB;                       ///< the random-result placeholder
    std::vector<std::shared_ptr<HeroCardData>> _intiHeroDataList;  ///< [0] the source, [1] the target or none
    int32_t convertType = 0;                                       ///< 1 random, 2 targeted
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);   ///< for the reply
};

}  // namespace wendle
