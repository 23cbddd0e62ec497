// DelegateCreator: method look-up, binding checks, and the untyped callables over one capture.
#include "util/game/DelegateCreator.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace wendle {
namespace {

// The method bound to its argument classes: what a built callable holds. Its call checks
// argument i against class i, in order, before anything runs.
struct Capture {
    struct Typed {
        const eng::MethodInfo* method = nullptr;  // filed in a registry that outlives the callable
        std::vector<std::type_index> argTypes;    // T1 ... Tn
    };
    Typed delg;  ///< the typed delegate

    // Without a registry there is no class hierarchy to ask, so a derived class is then refused
    // where its base is expected.
    [[nodiscard]] bool IsInstance(std::type_index from, std::type_index to) const {
        const eng::TypeRegistry* reg = delg.method->registry;
        return reg ? reg->IsInstanceOf(from, to) : from == to;
    }
    [[nodiscard]] std::string NameOf(std::type_index id) const {
        const eng::TypeRegistry* reg = delg.method->registry;
        return reg ? reg->NameOf(id) : std::string(id.name());
    }

    // `args` has as many entries as `argTypes`, because Pick chooses the callable's arity from
    // that list; this is what keeps the indexing below in range.
    AnyRef Call(std::span<const AnyRef> args) const {
        std::vector<eng::MethodArg> given(args.size());
        for (size_t i = 0; i < args.size(); ++i) {
            const AnyRef& a = args[i];
            if (!a) {
                // Whether null is accepted depends on the method's own parameter, not on the class
                // the callable was bound with. A skipped entry keeps its default-constructed
                // MethodArg.
                if (!delg.method->ArgNullable(i)) {
                    throw eng::NullReferenceError(delg.method->Signature() + ": null argument " +
                                                  std::to_string(i + 1) + " where a " + NameOf(delg.argTypes[i]) +
                                                  " is needed");
                }
                continue;  // a null stays null
            }
            // The object's run-time class is tested against the bound argument class. CheckBinding
            // has already shown that this class fits the method's parameter, so the two checks
            // together cover the call.
            if (!IsInstance(*a.Type(), delg.argTypes[i])) {
                throw eng::InvalidCastError(delg.method->Signature() + ": argument " + std::to_string(i + 1) +
                                            " is a " + NameOf(*a.Type()) + ", not a " + NameOf(delg.argTypes[i]));
            }
            given[i] = {a.Erased(), a.Type()};
        }
        eng::MethodResult r = delg.method->Invoke(given);
        // The result type is dereferenced once an object is known to be there; without one the
        // caller gets an empty AnyRef.
        return r.object ? AnyRef::FromErased(std::move(r.object), *r.type) : AnyRef();
    }
};

// Refuses a method that a callable of these argument classes (and this result, for a
// function) cannot be bound to.
void CheckBinding(const Capture& c, std::optional<std::type_index> result) {
    const eng::MethodInfo& mi = *c.delg.method;
    const auto& args = c.delg.argTypes;
    // The count is compared first so that ArgType(i) in the loop below stays within the method's
    // arguments. For an instance method the count includes the target.
    if (args.size() != mi.ArgCount()) {
        throw DelegateBindError(mi.Signature() + " is " + (mi.isStatic ? "static" : "an instance method") +
                                " and takes " + std::to_string(mi.ArgCount()) + " arguments" +
                                (mi.isStatic ? "" : " with its target") + ", not " + std::to_string(args.size()));
    }
    for (size_t i = 0; i < args.size(); ++i) {
        // The bound class may be narrower than the parameter: a method taking a base class can be
        // bound with a derived one, but not the reverse.
        if (!c.IsInstance(args[i], mi.ArgType(i))) {
            throw DelegateBindError(mi.Signature() + ": argument " + std::to_string(i + 1) + " takes a " +
                                    c.NameOf(mi.ArgType(i)) + ", not a " + c.NameOf(args[i]));
        }
    }
    // An empty `result` means an action is being built. For a function the direction turns round:
    // the method may return something narrower than the result asked for.
    if (!result) {
        if (mi.resultType != typeid(void)) {
            throw DelegateBindError(mi.Signature() + " returns a value: bind it as a function");
        }
    } else if (mi.resultType == typeid(void)) {
        throw DelegateBindError(mi.Signature() + " returns nothing: bind it as an action");
    } else if (!c.IsInstance(mi.resultType, *result)) {
        throw DelegateBindError(mi.Signature() + " returns a " + c.NameOf(mi.resultType) + ", not a " +
                                c.NameOf(*result));
    }
}

template <class R, size_t... I>
detail::Untyped<R, sizeof...(I)> Wrap(std::shared_ptr<const Capture> c, std::index_sequence<I...>) {
    // The index pack yields one untyped parameter per index. The lambda shares ownership of the
    // capture, so copies of the callable use the same constant binding and keep it alive.
    return [c = std::move(c)](detail::UntypedArg<I>... p) -> R {
        const std::array<AnyRef, sizeof...(I)> args{std::move(p)...};
        if constexpr (std::is_void_v<R>) {
            (void)c->Call(args);
        } else {
            return c->Call(args);
        }
    };
}

template <class Variant, class R, size_t N>
Variant MakeOne(std::shared_ptr<const Capture> c) {
    // Alternative 0 is the empty state that `return {}` yields in the create operations, so a
    // callable of N arguments sits at N + 1: two arguments give alternative 3.
    return Variant(std::in_place_index<N + 1>, Wrap<R>(std::move(c), std::make_index_sequence<N>()));
}

// The builders by argument count, 0 to 8.
template <class Variant, class R, size_t... N>
Variant Pick(size_t count, std::shared_ptr<const Capture> c, std::index_sequence<N...>) {
    using Builder = Variant (*)(std::shared_ptr<const Capture>);
    // The table turns the run-time count into the compile-time N that MakeOne needs. Entry i
    // builds the callable of i arguments, and at() throws for a count past the end.
    static constexpr std::array<Builder, sizeof...(N)> builders{&MakeOne<Variant, R, N>...};
    return builders.at(count)(std::move(c));
}

// One more than the limit, because a callable without arguments needs a builder as well.
constexpr size_t kBuilders = DelegateCreator::SupprotParamCount + 1;

// Step 1 and 2 of both create operations: the limit, then the look-up.
const eng::MethodInfo* Lookup(std::type_index classType, std::string_view methodName, bool isStatic,
                              std::span<const std::type_index> paramTypes) {
    // The target of an instance method takes one of the callable's argument places, which leaves
    // room for one parameter fewer.
    const size_t limit = DelegateCreator::SupprotParamCount - (isStatic ? 0 : 1);
    if (paramTypes.size() > limit) {
        return nullptr;
    }
    // The target is not part of the look-up list. A null from here, like one from the limit above,
    // becomes an empty variant in the create operations, whereas a method that is found but does
    // not fit throws.
    return eng::TypeRegistry::Global().FindMethod(classType, methodName, paramTypes);
}

std::vector<std::type_index> ArgTypes(std::type_index classType, bool isStatic,
                                      std::span<const std::type_index> paramTypes) {
    std::vector<std::type_index> out;
    // The target's class goes first, where CheckBinding compares it with the method's argument 0.
    if (!isStatic) {
        out.push_back(classType);
    }
    out.insert(out.end(), paramTypes.begin(), paramTypes.end());
    return out;
}

}  // namespace

DelegateCreator::AnyAction DelegateCreator::CreateActionDelegate(std::type_index classType, std::string_view methodName,
                                                                 bool isStatic,
                                                                 std::span<const std::type_index> paramTypes) {
    // `isStatic` is the caller's claim. If the method found is of the other kind, the argument
    // counts differ and CheckBinding throws: an instance method with two parameters, claimed
    // static, is given 2 classes but takes 3.
    const eng::MethodInfo* mi = Lookup(classType, methodName, isStatic, paramTypes);
    if (!mi) {
        return {};
    }
    std::vector<std::type_index> args = ArgTypes(classType, isStatic, paramTypes);
    // The list is empty just for a static method without parameters, as an instance method adds
    // its target.
    if (args.empty()) {
        return AnyAction(std::in_place_index<1>, MakeActionDelegate0(*mi));
    }
    return BuildAction(*mi, std::move(args));
}

DelegateCreator::AnyFunc DelegateCreator::CreateFuncDelegate(std::type_index classType, std::string_view methodName,
                                                             bool isStatic,
                                                             std::span<const std::type_index> paramTypes) {
    const eng::MethodInfo* mi = Lookup(classType, methodName, isStatic, paramTypes);
    if (!mi) {
        return {};
    }
    // Passing the method's own result type makes the result check a formality, except that a
    // method returning nothing is refused with DelegateBindError.
    return BuildFunc(*mi, ArgTypes(classType, isStatic, paramTypes), mi->resultType);
}

DelegateCreator::Action DelegateCreator::MakeActionDelegate0(const eng::MethodInfo& mi) {
    // An empty argument list selects the builder for N = 0, which fills alternative 1, so this get
    // cannot miss.
    return std::get<1>(BuildAction(mi, {}));
}

DelegateCreator::AnyAction DelegateCreator::BuildAction(const eng::MethodInfo& mi,
                                                        std::vector<std::type_index> argTypes) {
    if (argTypes.size() >= kBuilders) {
        throw DelegateBindError(mi.Signature() + ": no action takes " + std::to_string(argTypes.size()) + " arguments");
    }
    auto c = std::make_shared<Capture>();
    c->delg = {&mi, std::move(argTypes)};
    // The check runs before a callable is built, so a method that does not fit leaves nothing
    // behind but the exception.
    CheckBinding(*c, std::nullopt);
    // The count is read before `c` is moved: inside the call below, the order in which arguments
    // are evaluated is not fixed, and `c` could already be empty.
    const size_t n = c->delg.argTypes.size();
    return Pick<AnyAction, void>(n, std::move(c), std::make_index_sequence<kBuilders>());
}

DelegateCreator::AnyFunc DelegateCreator::BuildFunc(const eng::MethodInfo& mi, std::vector<std::type_index> argTypes,
                                                    std::type_index resultType) {
    if (argTypes.size() >= kBuilders) {
        throw DelegateBindError(mi.Signature() + ": no function takes " + std::to_string(argTypes.size()) +
                                " arguments");
    }
    auto c = std::make_shared<Capture>();
    c->delg = {&mi, std::move(argTypes)};
    CheckBinding(*c, resultType);
    const size_t n = c->delg.argTypes.size();
    // Functions of any result class share the AnyRef return type; the class itself was checked
    // against the method above.
    return Pick<AnyFunc, AnyRef>(n, std::move(c), std::make_index_sequence<kBuilders>());
}

}  // namespace wendle
