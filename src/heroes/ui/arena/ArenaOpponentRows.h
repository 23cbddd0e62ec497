// The opponent rows both hero arenas carry: five opponent widgets under the list's parent, each with its tier picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/arena/UIHeroBattlePlayerItem.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

/// The name of opponent `i`'s widget.
inline std::string ArenaOpponentName(int i) { return "goPlayerItem" + std::to_string(i); }

/// The rows of opponents 1 to `count` under `content`: each opponent widget the layout has fills `list` in order and
/// is hidden until it is filled; a missing one is skipped.
template <class Dialog>
std::vector<BoundWidget<Dialog>> ArenaOpponentRows(const std::string& content, int count,
                                                   std::vector<eng::Ref<UIHeroBattlePlayerItem>> Dialog::*list) {
    using K = eng::WidgetKind;
    std::vector<BoundWidget<Dialog>> rows;
    for (int i = 1; i <= count; ++i) {
        const std::string name = ArenaOpponentName(i);
        const std::string row = content + "/" + name;
        rows.emplace_back(eng::WidgetRow{row, K::Registered, "UIHeroBattlePlayerItem"},
                          [name, list](Dialog& dialog, UILink& link) {
                              eng::SceneObject* o = link.Get(name);
                              auto* item = o ? o->GetComponent<UIHeroBattlePlayerItem>() : nullptr;
                              if (item) {
                                  widget_show::SetShown(o, false);
                                  (dialog.*list).emplace_back(item);
                              }
                          });
    }
    return rows;
}

/// The layout hints of the rows of `ArenaOpponentRows`: each opponent widget's tier picture `tierIcon`, which only
/// the layout has, standing right after its opponent.
inline LayoutHintTable ArenaOpponentHints(const std::string& content, int count, const std::string& tierIcon) {
    LayoutHintTable hints;
    for (int i = 1; i <= count; ++i) {
        const std::string row = content + "/" + ArenaOpponentName(i);
        hints.push_back(HintFor(row));
        hints.push_back(eng::WidgetRow{row + "/" + tierIcon, eng::WidgetKind::Img, {}});
    }
    return hints;
}

}  // namespace wendle
