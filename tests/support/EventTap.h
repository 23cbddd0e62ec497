// A test's record of the events fired on the bus: which payload types, in firing order, with
// their payloads and senders.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"

namespace wendle::test {

/// Subscribes to every payload type it is given while it lives and keeps each firing in order.
/// `EventTap<CEvent::A, CEvent::B> tap;` ... `EXPECT_EQ(tap.Names(), (Names{"A", "B", "A"}));`
template <class... Events>
class EventTap : public CEventOwner {
public:
    /// One firing: the payload's type and simple name, a copy of the payload and its sender.
    struct Fired {
        std::type_index type;  ///< the payload's type
        std::string name;      ///< its simple name ("LoginSuccessEvent")
        std::any payload;      ///< a copy of the payload as fired
        EventSender sender;    ///< who fired it
    };

    EventTap() { (Subscribe<Events>(), ...); }
    ~EventTap() { CEventManager::UnregEventHandler(this); }
    EventTap(const EventTap&) = delete;
    EventTap& operator=(const EventTap&) = delete;

    /// Every firing seen, oldest first.
    [[nodiscard]] const std::vector<Fired>& All() const { return fired_; }
    /// The simple names of the payload types seen, in firing order.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(fired_.size());
        for (const Fired& f : fired_) {
            names.push_back(f.name);
        }
        return names;
    }
    /// The payloads of type E seen, in firing order.
    template <class E>
    [[nodiscard]] std::vector<E> Of() const {
        std::vector<E> out;
        for (const Fired& f : fired_) {
            if (f.type == std::type_index(typeid(E))) {
                out.push_back(std::any_cast<const E&>(f.payload));
            }
        }
        return out;
    }
    /// How often a payload of type E was seen.
    template <class E>
    [[nodiscard]] size_t Count() const {
        size_t n = 0;
        for (const Fired& f : fired_) {
            n += f.type == std::type_index(typeid(E)) ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] size_t Size() const { return fired_.size(); }
    void Clear() { fired_.clear(); }

private:
    template <class E>
    void Subscribe() {
        CEventManager::RegEventHandler<E>(this, [this](const EventSender& sender, E e) {
            fired_.push_back({std::type_index(typeid(E)), std::string(eng::SimpleTypeName<E>()), std::any(e), sender});
        });
    }

    std::vector<Fired> fired_;  // in firing order
};

}  // namespace wendle::test
