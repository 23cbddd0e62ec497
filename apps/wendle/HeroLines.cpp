// The client's hero push lines.
#include "HeroLines.h"

#include <utility>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle::app {

// The three counting handlers print nothing; HeroUpdate turns their totals into one line, so an
// event raised after it counts towards the next line.
HeroLines::HeroLines(PrintFn print) : print_(std::move(print)) {
    CEventManager::RegEventHandler<CEvent::HeroAdd>(this,
                                                    [this](const EventSender&, const CEvent::HeroAdd&) { ++added_; });
    CEventManager::RegEventHandler<CEvent::HeroChange>(
        this, [this](const EventSender&, const CEvent::HeroChange&) { ++changed_; });
    CEventManager::RegEventHandler<CEvent::HeroDelete>(
        this, [this](const EventSender&, const CEvent::HeroDelete&) { ++deleted_; });
    CEventManager::RegEventHandler<CEvent::HeroUpdate>(this, [this](const EventSender&, const CEvent::HeroUpdate&) {
        // Two adds and one change give "heroes: +2 ~1 −0"; the last sign is U+2212, not an ASCII
        // hyphen, which matters when searching the output.
        print_("heroes: +" + std::to_string(added_) + " ~" + std::to_string(changed_) + " \u2212" +
               std::to_string(deleted_));
        // Without this reset, each line would also include the counts of earlier ones.
        added_ = changed_ = deleted_ = 0;
    });
}

// The handlers capture this, so they must be unregistered before the object goes.
HeroLines::~HeroLines() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle::app
