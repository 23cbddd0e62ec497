// Fixture: names that only look like a second definition.
#pragma once

#include <vector>

namespace wendle {

class Card;                   // a forward declaration
enum class Kind : int { A };  // an enum class

/// A comment naming "struct Card {" is not code.
class SlotData {
public:
    struct Entry {};  // nested: wendle::SlotData::Entry
    int part = 0;
};

template <class T>
struct IsList {};
template <class T>
struct IsList<std::vector<T>> {};  // a specialisation

namespace {
struct Local {};
}  // namespace

inline void Draw() {
    struct Local {};  // local to a function
    const char* text = "struct Card {";
    (void)text;
}

}  // namespace wendle
