// The ore-war battle log: one row per fight of the ore war on show, newest first.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;
class UIOresWarLogItem;

/// Asks for the log each time it is shown and clones a row per record; hiding destroys the rows.
class UIOresWarLogDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIOresWarLogDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The log reply: a refusal shows its tip; the records are listed.
    void OnBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// Lists the newest `kShownLogs` of `logs`, newest first, or shows the tip when there are none.
    void UpdateLogView(std::vector<std::shared_ptr<CJsonBattleLog>> logs);
    /// Destroys the rows.
    void ClearList();
    void OnClickReturn() { Back(); }
    void OnClickClose() { Close(); }

    [[nodiscard]] const std::vector<eng::Ref<UIOresWarLogItem>>& ItemList() const { return _itemList; }

    /// The fights the log lists, the newest ones: a longer log from the server is cut.
    static constexpr size_t kShownLogs = ServerListBound::kScrolledRows;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOresWarLogDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTip;                        ///< shown when there is no log
    eng::Ref<UIOresWarLogItem> _logItem;                ///< the row template
    eng::Ref<eng::SceneObject> _goContent;              ///< parent of the rows
    std::vector<eng::Ref<UIOresWarLogItem>> _itemList;  ///< the cloned rows
    ServerListBound logs_{"UIOresWarLogDialog", "fights", kShownLogs};
};

}  // namespace wendle
