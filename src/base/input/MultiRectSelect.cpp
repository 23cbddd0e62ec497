// The rectangle the two-finger gesture last spanned.
#include "base/input/MultiRectSelect.h"

namespace wendle {

void MultiRectSelect::SetRectSelect(eng::Vector2 a, eng::Vector2 b) {
    a_ = a;
    b_ = b;
    ++count_;
}

}  // namespace wendle
