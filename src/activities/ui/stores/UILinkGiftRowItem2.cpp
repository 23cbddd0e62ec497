// A cell of the two-pack list of the chained gift packs: which chain index each slot shows.
#include "activities/ui/stores/UILinkGiftRowItem2.h"

#include "activities/ActLinkGiftMgr.h"
#include "activities/ui/stores/UILinkGiftItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"

namespace wendle {
namespace {

using T = UILinkGiftRowItem2;

// Maps a list cell to two neighbouring places in the chain and fills its slots with the rows
// ActLinkGiftMgr gives for them.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UILinkGiftRowItem2", {MemberRefList<UILinkGiftItem, &T::items>("items")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return UILinkGiftItem::Shipped();
}();

}  // namespace

bool UILinkGiftRowItem2::Shipped() { return kShipped; }

// Odd cells run bottom to top: cell 0 shows 0 and 1, cell 1 shows 3 and 2, cell 2 shows 4 and 5.
int32_t UILinkGiftRowItem2::ChainIndexOf(int32_t cell, int32_t slot) {
    return cell % 2 == 0 ? 2 * cell + slot : 2 * cell + 1 - slot;
}

void UILinkGiftRowItem2::SetFillParam(const AnyRef& p, int32_t idx) {
    (void)p;
    ActLinkGiftMgr* mgr = ActLinkGiftMgr::Instance();
    for (size_t i = 0; i < items.size(); ++i) {
        UILinkGiftItem* pack = items[i].get();
        if (!pack) {
            continue;
        }
        const auto slot = static_cast<int32_t>(i);
        // A negative cell index or a chain index without a row hides the slot; a later fill
        // activates it again.
        const std::shared_ptr<JCShopData> row = idx < 0 ? nullptr : mgr->GetShowData(ChainIndexOf(idx, slot));
        if (!row) {
            pack->GameObject().SetActive(false);
            continue;
        }
        pack->GameObject().SetActive(true);
        // The pack gets its position, not its chain index, because ArrowOf chooses by position:
        // cell 1, slot 0 passes 2 while showing chain index 3.
        pack->SetData(row, 2 * idx + slot);
    }
}

}  // namespace wendle
