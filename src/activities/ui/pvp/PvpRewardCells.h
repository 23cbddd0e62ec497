// The reward cells the PvP dialog and its tier rows share: kept in order, grown from a template, hidden when unused.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::pvp_rewards {

/// Shows one cell of `cells` per reward, copying `temp` under `content` when the cells run out (nothing more
/// without either), and hides the cells past the last reward.
inline void Show(std::vector<eng::Ref<UIPropItem>>& cells, const eng::SceneObject* temp, eng::SceneObject* content,
                 const std::vector<JCItemData>& rewards) {
    for (const eng::Ref<UIPropItem>& item : cells) {
        if (item) {
            item->GameObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        UIPropItem* item = i < cells.size() ? cells[i].get() : nullptr;
        if (!item) {
            if (!temp || !content) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(*temp, &content->transform());
            item = copy ? copy->GetComponent<UIPropItem>() : nullptr;
            if (!item) {
                break;
            }
            cells.emplace_back(item);
        }
        item->GameObject().SetActive(true);
        JCItemData reward = rewards[i];
        item->Show(reward);
        item->SetDescEnable(true);
    }
}

}  // namespace wendle::pvp_rewards
