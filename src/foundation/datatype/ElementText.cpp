// The stream-formatted element texts of the array containers.
#include "foundation/datatype/ElementText.h"

#include <sstream>

namespace wendle::detail {

namespace {

template <class V>
std::string Streamed(const V& value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

}  // namespace

std::string NumberText(long long value) { return Streamed(value); }

std::string NumberText(unsigned long long value) { return Streamed(value); }

std::string NumberText(double value) { return Streamed(value); }

std::string NumberText(long double value) { return Streamed(value); }

std::string PointerText(const void* address) { return Streamed(address); }

std::string StreamedText(const void* item, void (*write)(std::ostream& out, const void* item)) {
    std::ostringstream s;
    write(s, item);
    return s.str();
}

}  // namespace wendle::detail
