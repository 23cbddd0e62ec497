// The shared pop-ups' answers to the item look-ups.
#include "ui/shared/SharedItemLookups.h"

#include <memory>

#include "ui/shared/UIPopItem.h"

namespace wendle {

void SharedItemLookups::Install() { ItemLookups::Install(std::make_shared<SharedItemLookups>()); }

void SharedItemLookups::ShowHeroCardDesc(eng::Vector3 worldPos, const std::shared_ptr<HeroCardModel>& data) {
    UIPopItem::ShowHeroCardDesc(worldPos, data);
}

}  // namespace wendle
