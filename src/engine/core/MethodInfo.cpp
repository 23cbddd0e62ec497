// Calls through the method registry: every argument checked before the method runs.
#include "engine/core/MethodInfo.h"

#include "engine/core/TypeRegistry.h"

namespace eng {
namespace {

// Turns an untyped argument list into a checked call on a filed method. Invoke compares the count,
// then takes the arguments in order, asking ArgType and ArgNullable what each position accepts and
// casting each object to that class. The cast pointers go to the stored callable beside the
// original arguments, which still carry ownership. Without a registry, classes must match exactly
// and messages use the raw type names.
std::string ClassName(const TypeRegistry* registry, std::type_index id) {
    return registry ? registry->NameOf(id) : std::string(id.name());
}

}  // namespace

std::type_index MethodInfo::ArgType(size_t i) const {
    if (!isStatic) {
        if (i == 0) {
            return owner;
        }
        // Positions count the target but params does not: argument 1 of an instance method is
        // params[0].
        --i;
    }
    return i < params.size() ? params[i].type : std::type_index(typeid(void));
}

bool MethodInfo::ArgNullable(size_t i) const {
    if (!isStatic) {
        if (i == 0) {
            return false;
        }
        --i;
    }
    return i < params.size() && params[i].nullable;
}

std::string MethodInfo::Signature() const {
    std::string out = ClassName(registry, owner) + "::" + name + "(";
    for (size_t i = 0; i < params.size(); ++i) {
        out += (i ? ", " : "") + ClassName(registry, params[i].type);
    }
    return out + ")";
}

MethodResult MethodInfo::Invoke(std::span<const MethodArg> args) const {
    if (args.size() != ArgCount()) {
        throw std::invalid_argument(Signature() + " takes " + std::to_string(ArgCount()) + " arguments, got " +
                                    std::to_string(args.size()));
    }
    std::vector<void*> objects(args.size(), nullptr);
    for (size_t i = 0; i < args.size(); ++i) {
        const MethodArg& a = args[i];
        const std::type_index want = ArgType(i);
        if (!a.object.get()) {
            if (!ArgNullable(i)) {
                // The number in the message counts the target too, so an instance method's first
                // parameter is reported as argument 2.
                throw NullReferenceError(
                    Signature() + ": " +
                    (!isStatic && i == 0 ? std::string("null target") : "null argument " + std::to_string(i + 1)) +
                    " where a " + ClassName(registry, want) + " is needed");
            }
            continue;
        }
        if (!a.type) {
            throw InvalidCastError(Signature() + ": argument " + std::to_string(i + 1) + " has no class");
        }
        const std::type_index have(*a.type);
        // The cast result replaces the stored address, since a base class may sit at an offset
        // inside the object.
        void* p = registry ? registry->Cast(a.object.get(), have, want) : (have == want ? a.object.get() : nullptr);
        if (!p) {
            throw InvalidCastError(Signature() + ": argument " + std::to_string(i + 1) + " is a " +
                                   ClassName(registry, have) + ", not a " + ClassName(registry, want));
        }
        objects[i] = p;
    }
    if (!call) {
        throw std::logic_error(Signature() + " has nothing to call");
    }
    return call(objects, args);
}

}  // namespace eng
