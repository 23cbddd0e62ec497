// The report dialogs' shared rows: the section templates below a root, a hero card and a nested widget list.
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"

#include <utility>

#include "ui/common/widgets/UILink.h"
#include "worldmap/ui/reports/UISLGBattleLogBuffCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyBuffCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyOverviewCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillCom.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewCom.h"
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogRewardCom.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutTipCom.h"
#include "worldmap/ui/reports/UISLGBattleLogTipCom.h"
#include "worldmap/ui/reports/UISLGBattleLogTitleCom.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitCom.h"

namespace wendle {
namespace {

/// Appends a section's own rows, as its component's table gives them.
/// Adds a section's rows, its own first: a section is a template the panel clones into its list, so it is saved hidden
/// and its widgets stand inside it, where each clone carries them.
void AddRows(std::vector<eng::WidgetRow>& w, std::vector<eng::WidgetRow> rows) {
    if (!rows.empty()) {
        rows.front().inactive = true;
    }
    for (eng::WidgetRow& row : rows) {
        w.push_back(std::move(row));
    }
}

}  // namespace

eng::WidgetRow UISLGBattleLogLayout::Linked(const std::string& path, std::vector<std::string> parts,
                                            const std::vector<std::string>& names, bool inactive) {
    return UILink::NestedRow(path, names, std::move(parts), inactive);
}

void UISLGBattleLogLayout::AddScoutSections(std::vector<eng::WidgetRow>& w, const std::string& root) {
    // Scouted resources.
    AddRows(w, UISLGBattleLogResCom::Widgets(root + "/goScoutRes", "UISLGBattleLogScoutResCom"));
    // Players found.
    AddRows(w, UISLGBattleLogEnemyOverviewCom::Widgets(root + "/goEnemyOverview"));
    // Their bonuses.
    AddRows(w, UISLGBattleLogEnemyBuffCom::Widgets(root + "/goEnemyBuff"));
    // Their heroes.
    AddRows(w, UISLGBattleLogEnemyHeroCom::Widgets(root + "/goEnemyHero"));
    // Their troops.
    AddRows(w, UISLGBattleLogEnemyUnitCom::Widgets(root + "/goEnemyUnit"));
    // The nobody-found tip.
    AddRows(w, UISLGBattleLogTipCom::Widgets(root + "/goTip"));
    // The scouted player's notice.
    AddRows(w, UISLGBattleLogScoutTipCom::Widgets(root + "/goScoutTip"));
}

void UISLGBattleLogLayout::AddHeroCard(std::vector<eng::WidgetRow>& w, const std::string& card, const std::string& type,
                                       int skills) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow widgetRow{card, K::Registered, type};
    widgetRow.values = {{"_goBaseEquip", V::String(card + "/goEquips")},
                        {"_goSpEquip", V::String(card + "/goSpEquip")},
                        {"_goSpStars", V::String(card + "/goSpEquip/goSpStars")},
                        {"_imgSpStar", V::String(card + "/goSpEquip/goSpStars/imgSpStar")},
                        {"_specialEquip", V::String(card + "/goSpEquip/goSpecial")}};
    std::vector<std::string> skillPaths;
    for (int k = 0; k < skills; ++k) {
        skillPaths.push_back(card + "/goSkills/imgSkill" + std::to_string(k + 1));
    }
    widgetRow.refLists = {{"_imgSkills", skillPaths}};
    w.push_back(std::move(widgetRow));
    w.push_back({card + "/goEquips", K::Go, ""});
    for (int part = 1; part <= 4; ++part) {
        const std::string slot = card + "/goEquips/goEquip" + std::to_string(part);
        w.push_back({slot, K::Btn, ""});
        w.push_back({slot + "/goWear", K::Go, ""});
        w.push_back({slot + "/goLock", K::Go, ""});
    }
    w.push_back({card + "/goSpEquip", K::Go, ""});
    w.push_back({card + "/goSpEquip/goSpecial", K::Go, ""});
    w.push_back({card + "/goSpEquip/goSpStars", K::Go, ""});
    w.push_back({card + "/goSpEquip/goSpStars/imgSpStar", K::Img, ""});
    w.push_back({card + "/goSkills", K::Go, ""});
    for (const std::string& path : skillPaths) {
        w.push_back({path, K::Btn, ""});
    }
}

void UISLGBattleLogLayout::AddBattleSections(std::vector<eng::WidgetRow>& w, const std::string& root) {
    // Title.
    AddRows(w, UISLGBattleLogTitleCom::Widgets(root + "/goTitle"));
    // Gathering and plundered resources.
    AddRows(w, UISLGBattleLogResCom::Widgets(root + "/goRes", "UISLGBattleLogResCom"));
    AddRows(w, UISLGBattleLogResCom::Widgets(root + "/goPlunderRes", "UISLGBattleLogPlunderResCom"));
    // Overview.
    AddRows(w, UISLGBattleLogOverviewCom::Widgets(root + "/goOverview"));
    // Heroes.
    AddRows(w, UISLGBattleLogHeroCom::Widgets(root + "/goHero"));
    // Units.
    AddRows(w, UISLGBattleLogUnitCom::Widgets(root + "/goUnit"));
    // Buffs.
    AddRows(w, UISLGBattleLogBuffCom::Widgets(root + "/goBuff"));
    // Kill statistics button.
    AddRows(w, UISLGBattleLogKillCom::Widgets(root + "/goKill"));
    // Rewards.
    AddRows(w, UISLGBattleLogRewardCom::Widgets(root + "/goReward"));
}

}  // namespace wendle
