// The arena battle log: the player's arena battles, newest first, each with its replay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;
class ScrollViewFiller;
class UIArenaLogItem;
struct CJsonBattleLog;

/// The log of the arena `RankMgr.ArenaRankType` names: each showing asks the server for it once.
class UIArenaLogDialog final : public SingleInstanceUI<UIArenaLogDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIArenaLogDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void OnBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void UpdateLogView();
    void ClearList();
    void OnClickReturn() { Back(); }
    void OnClickClose() { Close(); }

    /// The arena number of a rank type: 20002 for the zone arena's 5, 20003 for any other.
    [[nodiscard]] static int32_t ArenaGroupOf(int32_t rankType) { return rankType == 5 ? 20002 : 20003; }
    /// The layout hints of an arena list `list` of made-up rows and of its row template `row` (saved hidden): the rows
    /// a made-up template's height apart, so none covers another, the list on the screen's main part. The log's and
    /// the ranking's.
    [[nodiscard]] static std::vector<eng::WidgetRow> ListHints(const char* list, const char* row);
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Text* _txtTitle = nullptr;
    eng::Ref<eng::SceneObject> _goContent;  ///< bound, not used by the list
    eng::Text* _txtTip = nullptr;           ///< shown when there is no log
    eng::Ref<UIArenaLogItem> _logItem;      ///< the row template
    eng::Ref<ScrollViewFiller> _svfScrollView;

    [[nodiscard]] const std::vector<std::shared_ptr<CJsonBattleLog>>& Logs() const { return _logs; }
    /// The title label and the list of fights; null without one.
    [[nodiscard]] const eng::Text* TitleText() const { return _txtTitle; }
    [[nodiscard]] const ScrollViewFiller* ScrollView() const { return _svfScrollView.get(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIArenaLogDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::vector<eng::Ref<UIArenaLogItem>> _itemList;  ///< never filled: the rows belong to the list
    std::vector<std::shared_ptr<CJsonBattleLog>> _logs;
};

}  // namespace wendle
