// Scene objects shown or hidden by the current language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Shows each entry's nodes in its language only, or with `TagExcapt` in every other language;
/// the nodes of the last plain entry of the current language end up shown. It applies from its
/// creation on and again whenever the texts change.
class UINodeLocalization : public eng::Component {
public:
    /// One entry: a language and the nodes that go with it.
    struct LanguageNodeInfo {
        std::string Language;                           ///< a language name ("English")
        bool TagExcapt = false;                         ///< stands for every language but `Language` (sic)
        std::vector<eng::Ref<eng::SceneObject>> Nodes;  ///< the nodes; entries may be empty
    };

    std::vector<LanguageNodeInfo> LanguageNodes;  ///< the entries, in order

    /// Applies the entries to the current language.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Subscription dataChanged_;  ///< the refresh on `DataChgDlg`
};

}  // namespace wendle
