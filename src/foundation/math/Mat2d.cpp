// Mat2d: the rotation matrix of an angle.
#include "foundation/math/Mat2d.h"

namespace wendle {

void Mat2d::Set(int64_t angle) {
    int64_t s = 0;
    int64_t c = 0;
    FixedMath::FixSinCos(angle, s, c);
    Set(c, wrapping::Neg(s), s, c);
}

}  // namespace wendle
