// What the level reward dialog and page share: one row per level task group, built when shown and destroyed when
// hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UILevelRewardItem;

namespace level_reward {

using Rows = std::vector<eng::Ref<UILevelRewardItem>>;

/// The row template, as both screens name it.
inline constexpr const char* kRowTemplate = "UILevelRewardItem";
/// The list's content, where the rows stand.
std::string Content();
/// The layout hints of the rows' list, standing after the screen's bound widget `after`: the list, its content laying
/// the rows out one below the other, and the row template (saved hidden) with its own rows.
std::vector<eng::WidgetRow> ListHints(const std::string& after);

/// On creation: the row template hidden, the title set and shown.
void OnCreate(UILevelRewardItem* rowTemplate, eng::Text* title);
/// `InitUI`: a row per level task group, in the task manager's order, under `content`; at most what `bound` lets
/// through of the groups the server listed.
void InitUI(const UILevelRewardItem* rowTemplate, eng::SceneObject* content, Rows& rows, ServerListBound& bound);
/// `ClearItemList`: destroys every row's object and empties the list.
void ClearItemList(Rows& rows);
/// Each showing: the rows of a previous showing go first, then the rows are built again.
void OnShow(const UILevelRewardItem* rowTemplate, eng::SceneObject* content, Rows& rows, ServerListBound& bound);

}  // namespace level_reward
}  // namespace wendle
