// The shared store page and its row as the screens that host them reach them: two small interfaces that the store
// widgets' own classes implement, found on the host layout's store node.
#pragma once

namespace wendle {

struct JCActivityData;

/// The store page (`UICommonStore`): two store tabs, each bound to one activity whose server type is a shop group.
class CommonStorePage {
public:
    virtual ~CommonStorePage() = default;
    /// Binds the two stores (either may be null); the page shows them once both are set.
    virtual void SetConfig(const JCActivityData* config1, const JCActivityData* config2) = 0;
};

/// One store row (`UICommonStoreItem`), also the row item of other shop lists; lists fill it as the list cell it
/// also is.
class CommonStoreRow {
public:
    virtual ~CommonStoreRow() = default;
    /// Shows the bound row again (hosts call it on every visible row after a purchase).
    virtual void UpdateUI() = 0;
};

}  // namespace wendle
