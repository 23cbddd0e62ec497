// The report inbox's detail panel: the shown report's sections as a column of pooled section components.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "ui/framework/BoundComponent.h"
#include "worldmap/reports/SlgReportSections.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class SlgBattleLogData;
class UICommonBaseCom;

/// Stacks one section component per section record of the shown report, in the record order the report detail
/// gives. Components come from one template per component class, found under "goTempRoot", and go back to a pool
/// per exact class when the report changes. A report's detail is fetched the first time it is shown; the first
/// gathering report shown after each enabling is fetched again. Enabled and disabled by the inbox.
class UISLGBattleLogPanel : public BoundComponent<UISLGBattleLogPanel>, public CEventOwner {
public:
    UISLGBattleLogPanel();
    ~UISLGBattleLogPanel() override;

    /// The panel's rows at `path` of its host's table: the panel with its binder, its content and pool roots, and the
    /// template root with every section's template.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Subscribes to the detail and reward events; the next gathering report shown is fetched again.
    void OnUIEnable();
    /// Drops every subscription.
    void OnUIDisable();
    /// −1 (any negative index) clears the panel; otherwise shows the report at manager index `logIdx`, at once when
    /// its detail is held, else once the detail arrives.
    void ShowLogInfo(int32_t logIdx);
    /// Builds the sections of the shown report.
    void InitLogList();
    /// A component for the section record at `index`, moved last under the content; null for a kind without a
    /// component class or template.
    UICommonBaseCom* GetItemTemp(int32_t index);
    /// Moves the component to the pool of its exact class; its `OnHide` is not run.
    void RecycleItem(UICommonBaseCom* obj);
    void OnAllBattleLog();
    void OnGetRewardLog(int64_t id);

    /// The component class of each section kind.
    [[nodiscard]] const std::map<EReportContentType, std::type_index>& ComItemClass() const { return _comItemClass; }
    /// The live sections, in display order.
    [[nodiscard]] const std::vector<eng::Ref<UICommonBaseCom>>& ListItem() const { return _listItem; }
    [[nodiscard]] const std::shared_ptr<SlgBattleLogData>& LogData() const { return _logData; }
    [[nodiscard]] bool IsSendCollect() const { return _isSendCollect; }
    /// Section components copied from a template so far.
    [[nodiscard]] int32_t ItemsMade() const { return itemsMade_; }

protected:
    /// Warns once when the panel has no widget list.
    void Awake() override;
    /// The templates, one per component class, from below the template root.
    void OnBound() override;

private:
    friend BoundComponent<UISLGBattleLogPanel>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogPanel>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void RecycleAll();
    void RebuildContent();
    /// The component class of the section record at `index`, or null.
    [[nodiscard]] const std::type_index* ClassAt(int32_t index) const;

    eng::Ref<eng::RectTransform> _rectContent;                          ///< "goLogContent": parent of the live sections
    eng::Ref<eng::RectTransform> _poolContent;                          ///< "goPoolRoot": parent of recycled sections
    eng::Ref<eng::SceneObject> _tempRoot;                               ///< "goTempRoot": the sections' templates
    std::map<std::type_index, eng::Ref<UICommonBaseCom>> _allItemTemp;  ///< one template per component class
    std::shared_ptr<SlgBattleLogData> _logData;                         ///< the report shown
    std::vector<std::shared_ptr<SlgBattleLogItemBaseData>> _listData;   ///< its section records, in order
    std::vector<eng::Ref<UICommonBaseCom>> _listItem;                   ///< the live sections
    std::map<std::type_index, std::vector<eng::Ref<UICommonBaseCom>>> _listPool;  ///< recycled, per class
    bool _isSendCollect = false;  ///< a gathering report was fetched again since the last enabling
    std::map<EReportContentType, std::type_index> _comItemClass;  ///< section kind -> component class
    int32_t itemsMade_ = 0;
};

}  // namespace wendle
