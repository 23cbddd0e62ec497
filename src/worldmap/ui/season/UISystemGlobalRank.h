// The season ranking of the world battle: alliances and players, with the own alliance or own entry pinned below.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/RankMgr.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UISystemGlobalRankItem;

/// Opened from the season hub's info page. It asks for nothing: it shows the lists the ranking manager holds and
/// redraws on every showing (alliance tab first), every tab change and every ranking reply.
class UISystemGlobalRank : public SingleInstanceUI<UISystemGlobalRank> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemGlobal/UISystemGlobalRank";
    static constexpr int32_t kPlayerTab = 0;
    static constexpr int32_t kUnionTab = 1;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the ranking replies and opens the alliance tab.
    void OnUIEnable() override;
    void OnUIDisable() override;

    void OnClickGroup();   ///< the alliance tab
    void OnClickPlayer();  ///< the player tab
    void UpdateTab();
    /// The list of the tab, its own row and the headers.
    void UpdateUI();
    void OnClickClose() { Close(); }

    [[nodiscard]] int32_t TabIndex() const { return _tabIndex; }
    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }
    [[nodiscard]] UISystemGlobalRankItem* SelfRank() const { return _selfRank.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISystemGlobalRank>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<eng::SceneObject> _rankItem;  ///< the row template
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtServer;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<UISystemGlobalRankItem> _selfRank;  ///< "goSelfRank"
    eng::Ref<eng::Button> _btnGroup;
    eng::Ref<eng::Button> _btnPlayer;
    int32_t _tabIndex = kUnionTab;
    RankMgr::UnionList unions_;    ///< the alliance list shown
    RankMgr::PlayerList players_;  ///< the player list shown
};

}  // namespace wendle
