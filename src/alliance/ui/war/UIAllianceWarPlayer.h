// The alliance war's fighter list: the members chosen to fight, sorted, with the viewer's own line.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "alliance/ui/war/WarRowCache.h"
#include "app/ports/AlliancePort.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AllianceWarMgr;
class AllianceWarPlayerData;
class ScrollViewEx;
class UIAllianceWarPlayerWarItem;
template <class Owner>
struct BoundWidget;

/// Opened with no context from the stage panels' member button. It subscribes to nothing: the list is rebuilt each
/// time the dialog is shown and stays as it was while shown.
class UIAllianceWarPlayer : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarPlayer";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The fighters in state Join by alliance rank, hero score and level, all descending; ties keep the manager's
    /// order.
    static std::vector<std::shared_ptr<AllianceWarPlayerData>> SortedFighters(const AllianceWarMgr& mgr);
    /// The stages in which fighters ask for help and receive reinforcements (BattlePrepare and Battle).
    [[nodiscard]] static bool IsHelpStage(EAllianceWarState state);
    /// The viewer's alliance as the help dialog wants it; alliance id 0 (logged) when no alliance data is found.
    static UIAllianceOpenParam HelpOpenParam();
    /// Asks the alliance for help: opens the help dialog with `HelpOpenParam`.
    static void OnClickSend();

    void SetPlayerList();
    void UpdateList(int32_t index, eng::RectTransform* row);

    [[nodiscard]] const std::vector<std::shared_ptr<AllianceWarPlayerData>>& ShowPlayer() const { return _showPlayer; }
    [[nodiscard]] eng::SceneObject* SelfInfo() const { return _selfInfo.get(); }
    /// The row component of the row showing `index`, or null.
    [[nodiscard]] UIAllianceWarPlayerWarItem* RowOf(size_t index) const;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarPlayer>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void OnClickApply() { OnClickSend(); }

    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtBattleNum;
    eng::Ref<eng::SceneObject> _selfInfo;  ///< the own line
    eng::Ref<eng::SceneObject> _btnApply;  ///< the own line's help button
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _playerTemp;
    AllianceWarMgr* _allianceWarMgr = nullptr;
    std::shared_ptr<AllianceWarPlayerData> _selfData;
    std::vector<std::shared_ptr<AllianceWarPlayerData>> _showPlayer;
    WarRowCache<UIAllianceWarPlayerWarItem> _listItem;
};

}  // namespace wendle
