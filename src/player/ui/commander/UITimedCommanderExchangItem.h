// The target picker of the card conversion: the source card's conversion targets, the current one marked.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CommanderBookItemCell;
class HeroCardData;
template <class Owner>
struct BoundWidget;

/// Opened by type from the conversion panel with the source card and the current target (or none) as the context's
/// arguments (sic). A pick, or the close button, disposes it.
class UITimedCommanderExchangItem : public CGameUI {
public:
    /// The layout (sic).
    static constexpr const char* kResKey = "UI/TimedCommanderStore/UITimedCommanderExchangItem";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnClickClose();

    [[nodiscard]] const std::vector<eng::Ref<CommanderBookItemCell>>& Cells() const {
        return _commanderBookItemCellsList;
    }
    [[nodiscard]] const std::shared_ptr<HeroCardData>& HeroData() const { return _heroData; }

protected:
    void Awake() override;

private:
    /// The widgets and what the picker binds to them (sic).
    static const std::vector<BoundWidget<UITimedCommanderExchangItem>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The cards from the context, then one cell per candidate (sic).
    void Intialize();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _scrollRect;
    eng::Ref<eng::SceneObject> _content;  ///< the cells' parent
    eng::Ref<CommanderBookItemCell> _commanderBookItemCell;
    std::vector<std::shared_ptr<HeroCardData>> _intiHeroDataList;  ///< [0] the source, [1] the current target
    std::shared_ptr<HeroCardData> _heroData;                       ///< the current target
    std::vector<eng::Ref<CommanderBookItemCell>> _commanderBookItemCellsList;
    std::vector<std::shared_ptr<HeroCardData>> heroDataList;  ///< the candidates
};

}  // namespace wendle
