// The player's item lines of the client.
#include "ItemLines.h"

#include <set>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"

namespace wendle::app {
namespace {

// Joins the entries as "type=count" in the map's own order, so 3→5 and 7→1 read "3=5, 7=1"; a null
// map and an empty one both give "none".
std::string Counts(const std::shared_ptr<eng::OrderedMap<int32_t, int32_t>>& map) {
    std::string text;
    if (map) {
        for (const auto& [type, count] : *map) {
            text += (text.empty() ? "" : ", ") + std::to_string(type) + "=" + std::to_string(count);
        }
    }
    return text.empty() ? std::string("none") : text;
}

}  // namespace

// The handler is registered under this object and captures it, so it relies on the destructor to
// unregister it.
ItemLines::ItemLines(PrintFn print) : print_(std::move(print)) {
    CEventManager::RegEventHandler<CEvent::PropDataChangeList>(
        this, [this](const EventSender&, const CEvent::PropDataChangeList& e) {
            print_("item push: removed " + Counts(e.deleteData) + "; changed " + Counts(e.data));
        });
}

// Unregisters in the destructor's body, while print_ still exists, because the handler calls
// print_.
ItemLines::~ItemLines() { CEventManager::UnregEventHandler(this); }

std::string ItemLines::Describe() {
    PropMgr& props = *PropMgr::Instance();
    // A set, so stacks sharing an item id count once: ids 5, 5 and 9 make 3 stacks of 2 types.
    std::set<int32_t> types;
    for (int64_t stackId : props.GetAllPropIds()) {
        // A stack without data adds no type, yet the stack total below still counts its id.
        if (const std::shared_ptr<PropData> prop = props.GetPropData(stackId)) {
            types.insert(prop->PropID());
        }
    }
    std::string tabs;
    for (int32_t tab : props.GetTabTypeList()) {
        tabs += (tabs.empty() ? "" : ",") + std::to_string(tab);
    }
    return "items: " + std::to_string(props.GetAllPropIds().size()) + " stack(s) of " + std::to_string(types.size()) +
           " item type(s); tabs " + tabs;
}

void ItemLines::PrintItems() const { print_(Describe()); }

std::string ItemLines::Reward(int32_t type, int32_t id, int64_t number) {
    JCItemData reward;
    reward.type = type;
    reward.id = id;
    reward.number = number;
    const std::string name = reward.Name();
    // With no name, type 2, id 15 and number 10 give "item 2:15 x10", unquoted.
    const std::string shown =
        name.empty() ? "item " + std::to_string(type) + ":" + std::to_string(id) : "\"" + name + "\"";
    return shown + " x" + std::to_string(number);
}

}  // namespace wendle::app
