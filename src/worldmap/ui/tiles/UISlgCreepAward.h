// The creep's reward tables: by creep kind, the reward lists with their drop rates and the player's drop counts
// against their limits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct JCNormal;
class SlgEnemyInfo;
class UISlgMonsterAwardNode;
struct JCItemData;

/// Opened by the creep pop-up with the creep's record (a `std::shared_ptr<SlgEnemyInfo>`) as payload.
class UISlgCreepAward final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgCreepAward";  ///< layout
    static constexpr int64_t kHuntingActivity = 4101;                 ///< the hunting event that adds its drop table
    static constexpr float kRowHeight = 80;                           ///< one reward row
    static constexpr float kHuntingHeight = 160;                      ///< the hunting drop table

    /// One table as shown.
    struct Table {
        std::string title;
        float height = 0;
        eng::Ref<UISlgMonsterAwardNode> node;
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The description and the tables of the context's creep; nothing without one.
    void SetInfo();
    /// The tables made by the last `SetInfo`, top first.
    [[nodiscard]] const std::vector<Table>& Tables() const { return _tables; }

    eng::Ref<eng::Text> _txtDes;
    eng::Ref<UISlgMonsterAwardNode> _goAwardNode;

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgCreepAward>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// Adds a table of `rewards` with `rates` under `title`, `height` high.
    void SetAwardInfo(const std::vector<JCItemData>& rewards, const std::vector<int>& rates, const std::string& title,
                      float height);
    void ClearTables();

    std::shared_ptr<SlgEnemyInfo> _info;
    std::shared_ptr<JCNormal> _normalConfig;
    std::vector<Table> _tables;
};

}  // namespace wendle
