// The mail dialog: the defence and attack battle reports and the system mail, in three tabs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
struct Vector3;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
struct CJsonBattleLog;
struct CJsonMail;
class TabButtonGroup;
class ScrollViewFiller;
class UIHallMainRedItem;
class UILogsItem;
class UIMailItem;
class UIPopMenu;
template <class Owner>
struct BoundWidget;

/// Opened by class name with no context (the hall's mail button, the sea map). Every showing starts on the attack
/// reports; the report lists are asked for anew on each report tab, the mail list follows the mail manager. Closing
/// it, or entering a battle from it, destroys it.
class UIHallMail : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Mail/UIHallMail";  ///< layout
    static constexpr int32_t kDefenceTab = 0;
    static constexpr int32_t kAttackTab = 1;
    static constexpr int32_t kMailTab = 2;
    static constexpr int32_t kBaseLogGroup = 1;         ///< the base-battle reports
    static constexpr int32_t kPvpActivityType = 20009;  ///< the cross-server event whose reports merge in
    static constexpr int32_t kDefenseLogDot = 1;        ///< the red-dot feature of the defence reports
    static constexpr int32_t kOnePageMailCnt = 30;      ///< `_OnePageMailCnt`
    static constexpr float kLogRowHeight = 440;         ///< a report row's height in the list: its widgets stand in it

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// `_OnTabChange`: another tab is selected and the content rebuilt; the open one does nothing.
    void OnTabChange(int32_t index);
    /// `_RefreshContent`: badges, reports and mail.
    void RefreshContent();
    /// `_RefershRed` (sic): the defence badge from the red dots, the attack badge hidden, the mail badge.
    void RefershRed();
    /// `_RefreshLogs`: on a report tab, the list shown and its reports asked for.
    void RefreshLogs();
    /// `_RefreshMail`: on the mail tab, the mailbox from its first page.
    void RefreshMail();
    /// `_ShowMail`: page `page` (from 0) when it exists; otherwise no rows and the label kept.
    void ShowMail(int32_t page);
    void OnClickClose();
    void OnClickDec();  ///< a page back, clamped
    /// The report menu of report `index` beside the row at `position`: visit, details and, when the opponent has
    /// one, the opponent's alliance.
    void OnShowPopMenu(int32_t index, const eng::Vector3& position);
    void OnClickInvite();  ///< visits the opponent's base
    void OnClickMore();    ///< the opponent's details in the ranking dialog
    void OnClickUnion();   ///< the opponent's alliance
    void OnClickAdd();     ///< a page forward, clamped

    [[nodiscard]] int32_t Tab() const { return _idx; }
    [[nodiscard]] int32_t CurPage() const { return _curPageIdx; }
    [[nodiscard]] int32_t PageCount() const { return _totalPageCnt; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonMail>>& ShownMails() const { return _showMailList; }
    [[nodiscard]] const std::vector<eng::Ref<UIMailItem>>& MailItems() const { return _mailItems; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonBattleLog>>& Logs() const { return _logData; }
    [[nodiscard]] ScrollViewFiller* LogList() const { return _svfScrollView.get(); }
    [[nodiscard]] UIPopMenu* PopMenu() const { return _popMenu.get(); }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHallMail>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnPVPBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// The cross-server event's reports asked for too while it runs outside its show and pre-show times.
    void CheckPVPActivity();
    /// The reports of the open tab, newest first.
    void UpdateLogView();
    /// Appends the reply's reports; false when the reply carries none or failed (its tip shown).
    bool TakeLogs(const std::shared_ptr<CSTcpMsg>& msg, bool clear);
    void OnMailChange(bool bList, int64_t mailId, bool isGetReward);
    void MovePage(int32_t step);
    /// The report whose menu is open, or null.
    [[nodiscard]] std::shared_ptr<CJsonBattleLog> MenuLog() const;
    /// The opponent's side of `log`: the defender when the player attacked, else the attacker.
    [[nodiscard]] static bool OpponentIsDefender(const CJsonBattleLog& log);

    eng::Ref<TabButtonGroup> goTabBtns;
    eng::Ref<UIHallMainRedItem> redDefend;
    eng::Ref<UIHallMainRedItem> redAttack;
    eng::Ref<UIHallMainRedItem> redMail;
    eng::Ref<ScrollViewFiller> _svfScrollView;  ///< the report list
    eng::Ref<UILogsItem> _logItem;              ///< the report row template
    eng::Ref<eng::ScrollRect> sr;               ///< the mail list
    eng::Ref<UIMailItem> mailItem;              ///< the mail row template
    eng::Ref<eng::SceneObject> goPages;
    eng::Ref<eng::Text> txtPages;
    eng::Ref<UIPopMenu> _popMenu;
    std::vector<eng::Ref<UIMailItem>> _mailItems;  ///< rows made so far, reused between pages
    int32_t _idx = kAttackTab;
    std::vector<std::shared_ptr<CJsonBattleLog>> _logData;
    int32_t _logIndex = -1;  ///< the report whose menu is open
    int32_t _curPageIdx = 0;
    int32_t _totalPageCnt = 0;
    std::vector<std::shared_ptr<CJsonMail>> _mailList;
    std::vector<std::shared_ptr<CJsonMail>> _showMailList;
};

}  // namespace wendle
