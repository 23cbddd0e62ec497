// The item record's behaviour: comparison, the kept display object, quality correction and credit amounts.
#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"

namespace wendle {

bool JCItemData::Compare(const JCItemData& data) const {
    return type == data.type && id == data.id && quality == data.quality && lev == data.lev;
}

std::shared_ptr<CItemData> JCItemData::GetItemData() {
    if (!itemData_) {
        itemData_ = CItemData::Create(this);
    }
    return itemData_;
}

std::shared_ptr<CItemData> JCItemData::GetItemDataNew() const { return CItemData::Create(this); }

std::shared_ptr<CItemData> JCItemData::UpdateItemData() {
    itemData_ = CItemData::Create(this);
    return itemData_;
}

std::string JCItemData::Name() { return GetItemData()->Name(); }

std::string JCItemData::Des() { return GetItemData()->Des(); }

void JCItemData::ResetQuality() {
    if (BigType() != EType::TYPE_ITEM) {
        return;
    }
    std::shared_ptr<const JCPropData> config = ItemLookups::Current().GetPropConfig(id);
    if (!config) {
        return;
    }
    quality = config->quality;
    if (itemData_) {
        itemData_->SetQuality(quality);
    }
}

// The amount is cut to its low 32 bits, as the design's int conversion does (defined in C++20).
int32_t JCItemData::Credit() const { return BigType() == EType::TYPE_CREDIT ? static_cast<int32_t>(number) : 0; }

int32_t JCItemData::Credit2() const {
    return BigType() == EType::TYPE_CHANGE_CREDIT ? static_cast<int32_t>(number) : 0;
}

int32_t JCItemData::AnyCredit() const {
    const EType kind = BigType();
    return kind == EType::TYPE_CREDIT || kind == EType::TYPE_CHANGE_CREDIT ? static_cast<int32_t>(number) : 0;
}

}  // namespace wendle
