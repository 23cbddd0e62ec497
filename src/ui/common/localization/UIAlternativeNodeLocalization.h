// Two groups of scene objects: one shown in the languages it lists, the other otherwise.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Shows a first group of nodes in the languages it lists and a second group otherwise (the
/// second with no languages stands for all the others). It applies from its creation on and
/// again whenever the texts change.
class UIAlternativeNodeLocalization : public eng::Component {
public:
    /// A group: languages and the nodes shown in them.
    struct LanguageNodeInfo {
        std::vector<std::string> Languages;             ///< language names
        std::vector<eng::Ref<eng::SceneObject>> Nodes;  ///< the nodes; entries may be empty
    };

    std::optional<LanguageNodeInfo> LagsNode;       ///< the first choice
    std::optional<LanguageNodeInfo> OtherLagsNode;  ///< used when the language is not in the first

    /// Shows the chosen group and hides the other (both hidden when none is chosen).
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Subscription dataChanged_;  ///< the refresh on `DataChgDlg`
};

}  // namespace wendle
