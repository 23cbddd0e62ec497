// The stage tabs of the campaign ranking and reward dialogs.
#include "battle/campaign/ui/rank/CampaignRankTabs.h"

#include <algorithm>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void CampaignRankTabs::Fill(std::vector<eng::Ref<eng::SceneObject>>& made, eng::SceneObject* temp,
                            TabButtonGroup* group, const std::vector<std::string>& names) {
    for (const auto& tab : made) {
        widget_show::SetShown(tab.get(), false);
    }
    if (!group) {
        return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= made.size()) {
            eng::SceneObject* copy = temp ? eng::Instantiate(*temp, &group->GameObject().transform()) : nullptr;
            if (copy) {
                copy->SetName("goTab" + std::to_string(i));  // a name of its own, to be found by
            }
            made.emplace_back(copy);
        }
        eng::SceneObject* tab = made[i].get();
        if (!tab) {
            continue;
        }
        widget_show::SetShown(tab, true);
        if (eng::SceneObject* name = tab->FindChild("txtName")) {
            widget_show::SetText(name->GetComponent<eng::Text>(), names[i]);
        }
    }
    // A tab bar without a layout group of its own (a synthesised layout) gets its tabs side by side across its
    // width, so each stays where a press finds it.
    if (!group->GameObject().GetComponent<eng::LayoutGroup>()) {
        const float share = 1.0f / static_cast<float>(std::max<size_t>(names.size(), 1));
        for (size_t i = 0; i < names.size() && i < made.size(); ++i) {
            eng::SceneObject* tab = made[i].get();
            if (auto* rt = tab ? dynamic_cast<eng::RectTransform*>(&tab->transform()) : nullptr) {
                rt->SetAnchorMin({share * static_cast<float>(i), 0});
                rt->SetAnchorMax({share * static_cast<float>(i + 1), 1});
                rt->SetSizeDelta({0, 0});
                rt->SetAnchoredPosition({0, 0});
            }
        }
    }
    group->ReInit();
}

}  // namespace wendle
