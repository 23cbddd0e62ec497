// The text of the current call stack.
#include "util/log/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Builds the stack text from the C library's backtrace, demangling the function names it can,
// unless a replacement source is set. The replacement is kept in engine global state, which
// SetStackTextSource writes and CurrentStackText checks first on each call.
struct StackTextSource {
    std::function<std::string()> source;  // empty: the real stack
};

std::function<std::string()>& Source() { return eng::Global<StackTextSource>().source; }

// "binary(_ZN6wendle3FooEv+0x1c) [0x...]" -> "binary(wendle::Foo()+0x1c) [0x...]"
std::string Demangle(const char* symbol) {
    std::string s(symbol);
    size_t open = s.find('(');
    size_t plus = s.find('+', open == std::string::npos ? 0 : open);
    // "binary(+0x1c)" has no name between the bracket and the plus sign, so it is returned
    // unchanged, as is text without either mark.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) {
        return s;
    }
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name) {
        return s;
    }
    return s.substr(0, open + 1) + name.get() + s.substr(plus);
}

}  // namespace

__attribute__((noinline)) std::string CurrentStackText() {
    if (Source()) {
        return Source()();
    }
    void* frames[64];
    int n = backtrace(frames, 64);
    // backtrace_symbols returns one allocated block holding the pointers and the strings, so a
    // single free releases it all.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string text;
    // Frame 0 is this function; the caller's frame becomes line 0.
    for (int i = 1; i < n; ++i) {
        text += symbols ? Demangle(symbols.get()[i]) : std::string("?");
        text += '\n';
    }
    return text;
}

void SetStackTextSource(std::function<std::string()> source) { Source() = std::move(source); }

}  // namespace wendle
