// Fixture: the card uses the slot record of the heroes library and defines only its own names.
#pragma once

#include "heroes/SlotData.h"

namespace wendle {

namespace {
struct Local {};
}  // namespace

class Card {
public:
    struct Entry {};  // wendle::Card::Entry, not wendle::SlotData::Entry
    SlotData slot;
};

namespace world {
class SlotData {};  // another namespace: wendle::world::SlotData
}  // namespace world

}  // namespace wendle
