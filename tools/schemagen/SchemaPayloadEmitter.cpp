// C++ generation of event payloads: their structs, constructors and the types they carry.
#include <map>
#include <sstream>

#include "SchemaEmitDetail.h"

namespace schemagen::detail {
namespace {

// The C++ type of a type a payload carries, inside its container: records, and names of later
// layers, behind shared pointers of forward declarations in the file's namespace, so a payload
// holds the firer's own objects; widgets through handles that test absent once they are
// destroyed; enums of other layers as opaque declarations.
std::string PayloadInnerType(const TypeRef& t, const std::string& ns) {
    switch (t.form) {
        case TypeRef::Form::List:
            return "std::vector<" + PayloadInnerType(*t.elem, ns) + ">";
        case TypeRef::Form::Map:
            return "eng::OrderedMap<" + PayloadInnerType(*t.key, ns) + ", " + PayloadInnerType(*t.elem, ns) + ">";
        case TypeRef::Form::Named:
            if (!t.builtin.empty()) {
                return t.builtin;
            }
            if (t.enumType) {
                return FullName(*t.enumType);
            }
            if (t.carried) {
                const std::string name = "::" + t.carried->file->ns + "::" + t.carried->CppName();
                switch (t.carried->kind) {
                    case Carried::Kind::Enum:
                        return name;
                    case Carried::Kind::Widget:
                        return "eng::Ref<" + name + ">";
                    case Carried::Kind::Record:
                        return "std::shared_ptr<" + name + ">";
                }
            }
            if (t.record) {
                return "std::shared_ptr<" + FullName(*t.record) + ">";
            }
            return "std::shared_ptr<::" + ns + "::" + t.name + ">";
        default:
            return CppType(t);
    }
}

// The record a copy member holds: its shared form's element type.
std::string CopiedType(const Field& f, const std::string& ns) {
    const std::string shared = PayloadInnerType(f.type, ns);
    const std::string open = "std::shared_ptr<";
    return shared.substr(open.size(), shared.size() - open.size() - 1);
}

// A payload member's C++ type: a list or map is the firer's own container, behind a shared pointer.
// A copy is the firer's record copied whole, behind a pointer to const that nobody can change.
std::string PayloadCppType(const Field& f, const std::string& ns) {
    const std::string t = PayloadInnerType(f.type, ns);
    if (f.copy) {
        return "std::shared_ptr<const " + CopiedType(f, ns) + ">";
    }
    const bool container = f.type.form == TypeRef::Form::List || f.type.form == TypeRef::Form::Map;
    return container ? "std::shared_ptr<" + t + ">" : t;
}

}  // namespace

void CollectPayloadNeeds(const TypeRef& t, const SchemaFile& file, PayloadNeeds& out) {
    if (t.form == TypeRef::Form::Map) {
        out.headers.insert("engine/json/OrderedMap.h");
    }
    if (t.elem) {
        CollectPayloadNeeds(*t.elem, file, out);
    }
    if (t.form != TypeRef::Form::Named) {
        return;
    }
    auto sameNamespace = [&](const SchemaFile* other) {
        if (other->ns != file.ns) {
            throw SchemaError(file.path + ": a payload names " + t.name + " of namespace " + other->ns +
                              "; payloads carry types of their own namespace");
        }
    };
    if (!t.builtin.empty()) {
        out.headers.insert(t.builtinHeader);
    } else if (t.carried) {
        sameNamespace(t.carried->file);
        if (!t.carried->header.empty()) {
            out.headers.insert(t.carried->header);
        } else if (t.carried->file != &file) {
            out.headers.insert(HeaderOf(t.carried->file));
        }
        if (t.carried->kind == Carried::Kind::Widget) {
            out.headers.insert("engine/core/Life.h");
        }
    } else if (t.enumType) {
        if (t.enumType->parent == nullptr) {
            sameNamespace(t.enumType->file);
            out.declared[t.enumType->name] = ScalarCpp(t.enumType->underlying);
        }
    } else if (t.record) {
        sameNamespace(t.record->file);
        out.declared[t.record->Mangled()] = "";
    } else {
        out.declared[t.name] = "";
    }
}

// The types a file declares for payloads to carry: opaque enums and forward-declared classes.
void EmitCarried(std::ostringstream& h, const SchemaFile& file) {
    bool any = false;
    for (const auto& k : file.carried) {
        if (!k->header.empty()) {
            continue;
        }
        h << DocLines(k->doc, "");
        switch (k->kind) {
            case Carried::Kind::Enum:
                h << "enum class " << k->CppName() << " : int32_t;\n";
                break;
            case Carried::Kind::Widget:
                h << "class " << k->CppName() << ";\n";
                break;
            case Carried::Kind::Record:
                h << "struct " << k->CppName() << ";\n";
                break;
        }
        any = true;
    }
    if (any) {
        h << "\n";
    }
}

// The order a payload's constructor takes its members in: the declared one, else field order.
std::vector<const Field*> ConstructorArgs(const Record& p) {
    std::vector<const Field*> out;
    if (p.constructorOrder.empty()) {
        for (const Field& f : p.fields) {
            out.push_back(&f);
        }
        return out;
    }
    for (const std::string& name : p.constructorOrder) {
        for (const Field& f : p.fields) {
            if (f.json == name) {
                out.push_back(&f);
            }
        }
    }
    return out;
}

// The payloads of a file, each in its scope: its enums at namespace scope (named by an alias in
// the payload), then the struct with a default constructor and, unless it has none, one storing
// every member (in the declared argument order), or the declaration of its own.
void EmitPayloads(std::ostringstream& h, const SchemaFile& file) {
    PayloadNeeds needs;
    for (const auto& p : file.payloads) {
        for (const Field& f : p->fields) {
            CollectPayloadNeeds(f.type, file, needs);
        }
    }
    bool any = false;
    for (const auto& [name, underlying] : needs.declared) {
        h << (underlying.empty() ? "struct " + name : "enum class " + name + " : " + underlying) << ";\n";
        any = true;
    }
    if (any) {
        h << "\n";
    }
    std::string open;  // the scope whose namespace is open
    for (const auto& p : file.payloads) {
        if (p->payloadScope != open) {
            if (!open.empty()) {
                h << "}  // namespace " << open << "\n\n";
            }
            open = p->payloadScope;
            if (!open.empty()) {
                h << "namespace " << open << " {\n\n";
            }
        }
        for (const auto& e : p->enums) {
            EmitEnum(h, *e);
        }
        h << DocLines(p->doc, "");
        h << "struct " << p->name << " final : IEvent {\n";
        bool aliases = false;
        for (const auto& e : p->enums) {
            if (!MemberNamed(*p, e->name)) {
                h << "    using " << e->name << " = " << FullName(*e) << ";\n";
                aliases = true;
            }
        }
        if (aliases && !p->fields.empty()) {
            h << "\n";
        }
        for (const Field& f : p->fields) {
            h << "    " << (p->readOnly ? "const " : "") << PayloadCppType(f, file.ns) << " " << f.name << "{};";
            if (!f.doc.empty()) {
                h << "  ///< " << f.doc;
            }
            h << "\n";
        }
        if (!p->fields.empty()) {
            h << "\n    " << p->name << "() = default;\n";
        }
        if (!p->fields.empty() && p->constructs) {
            const std::vector<const Field*> args = ConstructorArgs(*p);
            // A copy member takes the record itself; the constructor is a template so that the
            // copy is made where the firer has the record's definition, which this header lacks.
            std::vector<std::string> copies;
            for (const Field* a : args) {
                if (a->copy) {
                    copies.push_back(CopiedType(*a, file.ns));
                }
            }
            if (!copies.empty()) {
                h << "    template <";
                for (size_t i = 0; i < copies.size(); ++i) {
                    h << (i ? ", " : "") << "class Copy" << i;
                }
                h << ">\n        requires(";
                for (size_t i = 0; i < copies.size(); ++i) {
                    h << (i ? " && " : "") << "std::same_as<Copy" << i << ", " << copies[i] << ">";
                }
                h << ")\n";
            }
            h << "    " << (args.size() == 1 ? "explicit " : "") << p->name << "(";
            size_t copyAt = 0;
            for (size_t i = 0; i < args.size(); ++i) {
                h << (i ? ", " : "");
                if (args[i]->copy) {
                    h << "const Copy" << copyAt++ << "& " << args[i]->name;
                } else {
                    h << PayloadCppType(*args[i], file.ns) << " " << args[i]->name;
                }
            }
            if (p->ownConstructor) {
                h << ");  // written by hand\n";
            } else {
                // Members are initialised in declaration order, whatever the argument order.
                h << ")\n        : ";
                copyAt = 0;
                std::map<std::string, size_t> copyIndex;
                for (const Field* a : args) {
                    if (a->copy) {
                        copyIndex[a->name] = copyAt++;
                    }
                }
                for (size_t i = 0; i < p->fields.size(); ++i) {
                    const Field& f = p->fields[i];
                    if (f.copy) {
                        h << (i ? ", " : "") << f.name << "(std::make_shared<const Copy" << copyIndex[f.name] << ">("
                          << f.name << "))";
                    } else {
                        h << (i ? ", " : "") << f.name << "(std::move(" << f.name << "))";
                    }
                }
                h << " {}\n";
            }
        }
        for (const auto& v : p->verbatim) {
            h << "    " << v << "\n";
        }
        h << "};\n\n";
    }
    if (!open.empty()) {
        h << "}  // namespace " << open << "\n\n";
    }
}

}  // namespace schemagen::detail
