// The report dialogs' widget tables: the detail panel with its section templates, and objects that carry a widget
// list of their own.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"

namespace wendle {

/// Rows of the widget tables from which the report dialogs' layouts are made when no package holds them.
class UISLGBattleLogLayout {
public:
    UISLGBattleLogLayout() = delete;

    /// A row for the object at `path` carrying a widget list (`UILink`) and then the components `parts`; the list
    /// names each of `names`, a path below `path`, by its last name.
    [[nodiscard]] static eng::WidgetRow Linked(const std::string& path, std::vector<std::string> parts,
                                               const std::vector<std::string>& names, bool inactive = false);
    /// A report hero card of component `type` at `card`: its equipment slots, special equipment block, stars and
    /// `skills` skill slots.
    static void AddHeroCard(std::vector<eng::WidgetRow>& w, const std::string& card, const std::string& type,
                            int skills);
    /// The scout section templates below `root`.
    static void AddScoutSections(std::vector<eng::WidgetRow>& w, const std::string& root);
    /// The battle and gathering section templates below `root`.
    static void AddBattleSections(std::vector<eng::WidgetRow>& w, const std::string& root);
};

}  // namespace wendle
