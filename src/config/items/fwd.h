// Forward declarations of the item classes, for headers that only pass them by pointer.
#pragma once

namespace wendle {

class CItemData;
class CItemDataProp;
class CItemDataUnit;
class CItemDataHero;
class CItemDataHearCard;
class ItemLookups;
struct JCItemData;
struct JCPropData;

}  // namespace wendle
