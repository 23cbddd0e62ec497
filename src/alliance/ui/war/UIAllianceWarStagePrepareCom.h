// The alliance-war hub's panel of the sign-up stage (Prepare): the roster of the own alliance with each member's war
// state, the own row, and for the leader the applicants, the lock and the fighter count.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"
#include "alliance/ui/war/WarRowCache.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class RectTransform;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class AllianceWarPlayerData;
class ScrollViewEx;
class UIAllianceWarPlayerListItem;
class UIAllianceWarPlayerSelfCom;
template <class Owner>
struct BoundWidget;

/// The hub's sign-up panel. Its subscriptions live while it is shown; each show re-reads the leader permission and
/// rebuilds the roster and the three lines.
class UIAllianceWarStagePrepareCom : public AllianceWarStageCom {
public:
    /// The rows of the panel at `path`: its binder, its lines and tools, the roster with its row template and the own
    /// row.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// The roster in display order: war state, hero score and level, all descending; ties keep the manager's order.
    static std::vector<std::shared_ptr<AllianceWarPlayerData>> SortedRoster(const AllianceWarMgr& mgr);

    void SetPermission();
    void ShowContent();
    void SetPlayerList();
    /// The lock line, the fighters line and, for the leader, the applicants line.
    void SetJoinInfo();
    void UpdateList(int32_t index, eng::RectTransform* row);

    [[nodiscard]] const std::vector<std::shared_ptr<AllianceWarPlayerData>>& ShowPlayer() const { return _showPlayer; }
    [[nodiscard]] bool IsHavePermission() const { return _isHavePermission; }
    [[nodiscard]] UIAllianceWarPlayerSelfCom* SelfCom() const { return _selfCom.get(); }
    /// The row showing `playerId`, or null.
    [[nodiscard]] UIAllianceWarPlayerListItem* RowOf(int64_t playerId) const;
    /// How often the roster was rebuilt.
    [[nodiscard]] int RebuildCount() const { return _rebuilds; }

protected:
    void OnAwake() override;
    void RegisterEvent() override;
    void OnShow() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStagePrepareCom>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickChange() { Open("UIAllianceWarChangePerson"); }
    void OnClickLock();

    eng::Ref<eng::Text> _txtJoinTip;
    eng::Ref<eng::Text> _txtApplyTip;
    eng::Ref<eng::Text> _txtLockTip;
    eng::Ref<eng::SceneObject> _btnLock;
    eng::Ref<eng::SceneObject> _btnChange;
    eng::Ref<eng::SceneObject> _goFail;  ///< hidden on every show
    eng::Ref<eng::SceneObject> _goInfo;  ///< shown on every show
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _playerTemp;
    eng::Ref<UIAllianceWarPlayerSelfCom> _selfCom;
    bool _isHavePermission = false;
    std::shared_ptr<AllianceWarPlayerData> _selfData;
    std::vector<std::shared_ptr<AllianceWarPlayerData>> _showPlayer;
    WarRowCache<UIAllianceWarPlayerListItem> _listItem;
    int _rebuilds = 0;
};

}  // namespace wendle
