// C++ generation of payload manifests: each payload's members, constructor, enums and bus operations.
#include <sstream>

#include "SchemaEmitDetail.h"

namespace schemagen::detail {
namespace {

// The bus operations of a manifest row: the payload's identity, a subscription and a firing.
std::string WiringHooks(const std::string& full) {
    return "EventTypeOf<" + full + ">(), &SubscribePayload<" + full + ">, &FireDefaultPayload<" + full + ">";
}

}  // namespace

// Whether a file declares payloads or an event catalogue, and so has a manifest.
bool HasManifest(const SchemaFile& file) { return !file.payloads.empty() || !file.catalogues.empty(); }

// The name of a file's payload manifest function: its stem's last part and "Manifest".
std::string ManifestFunction(const SchemaFile& file) { return file.stem.substr(file.stem.rfind('/') + 1) + "Manifest"; }

// The manifest of a file's payloads, as the compiler sees them: each member's C++ type is read
// from the generated member itself, so a test of the manifest checks the real classes.
void EmitManifest(std::ostringstream& decls, std::ostringstream& anon, std::ostringstream& defs,
                  const SchemaFile& file) {
    std::vector<std::string> rows;
    if (!file.catalogues.empty()) {
        anon << "constexpr std::string_view kCatalogueConstructor[] = {\"msg\"};\n";
    }
    for (const auto& p : file.payloads) {
        const std::string scope = p->payloadScope;
        const std::string full = "::" + file.ns + (scope.empty() ? "" : "::" + scope) + "::" + p->name;
        std::string m = (scope.empty() ? "" : scope + "_") + p->name;
        for (size_t at; (at = m.find("::")) != std::string::npos;) {
            m.replace(at, 2, "_");
        }
        std::string fields = "{}", ctor = "{}", enums = "{}";
        if (!p->fields.empty()) {
            anon << "constexpr PayloadFieldInfo kPayloadFields_" << m << "[] = {\n";
            for (const Field& f : p->fields) {
                anon << "    {\"" << Escaped(f.json) << "\", eng::QualifiedTypeName<decltype(" << full << "::" << f.name
                     << ")>()},\n";
            }
            anon << "};\n";
            fields = "kPayloadFields_" + m;
        }
        if (p->constructs && !p->fields.empty()) {
            anon << "constexpr std::string_view kPayloadConstructor_" << m << "[] = {";
            const std::vector<const Field*> args = ConstructorArgs(*p);
            for (size_t i = 0; i < args.size(); ++i) {
                anon << (i ? ", " : "") << "\"" << Escaped(args[i]->json) << "\"";
            }
            anon << "};\n";
            ctor = "kPayloadConstructor_" + m;
        }
        if (!p->enums.empty()) {
            for (const auto& e : p->enums) {
                anon << "constexpr PayloadEnumValue kPayloadEnum_" << e->Mangled() << "_" << m << "[] = {";
                for (size_t i = 0; i < e->members.size(); ++i) {
                    anon << (i ? ", " : "") << "{\"" << e->members[i].name << "\", static_cast<int64_t>("
                         << FullName(*e) << "::" << e->members[i].name << ")}";
                }
                anon << "};\n";
            }
            anon << "constexpr PayloadEnumInfo kPayloadEnums_" << m << "[] = {";
            for (size_t i = 0; i < p->enums.size(); ++i) {
                const Enum& e = *p->enums[i];
                anon << (i ? ", " : "") << "{\"" << e.name << "\", kPayloadEnum_" << e.Mangled() << "_" << m << "}";
            }
            anon << "};\n";
            enums = "kPayloadEnums_" + m;
        }
        static const char* const kWiring[] = {"Wired", "FiredOnly", "Unused"};
        rows.push_back("    {\"" + scope + "\", \"" + p->name + "\", " + fields + ", " +
                       (p->constructs && !p->fields.empty() ? "true" : "false") + ", " + ctor + ", " + enums +
                       ", PayloadWiring::" + kWiring[static_cast<int>(p->wiring)] + ", " + WiringHooks(full) + "},\n");
    }
    // The records of an event catalogue: each carries the exchange as its one member.
    for (const auto& c : file.catalogues) {
        std::vector<std::string> names;
        for (const auto& [name, commands] : EventsOf(*c->table)) {
            names.push_back(name);
        }
        for (const Catalogue::Extra& x : c->extras) {
            names.push_back(x.name);
        }
        bool apart = false;
        for (const std::string& name : names) {
            const std::string full = "::" + file.ns + "::" + c->scope + "::" + name;
            if (c->partOf.count(name)) {
                // Compiled by the catalogue's part that the record's commands belong to.
                if (!apart) {
                    decls << "// The bus operations compiled by the parts of the catalogue.\n";
                    apart = true;
                }
                for (const char* hook : {"SubscribePayload", "FireDefaultPayload"}) {
                    const std::string op = std::string(hook) + "<" + full + ">";
                    decls << "extern template decltype(" << op << ") " << op << ";\n";
                }
            }
            const std::string m = c->scope + "_" + name;
            anon << "constexpr PayloadFieldInfo kPayloadFields_" << m
                 << "[] = {{\"msg\", eng::QualifiedTypeName<decltype(" << full << "::msg)>()}};\n";
            rows.push_back("    {\"" + c->scope + "\", \"" + name + "\", kPayloadFields_" + m +
                           ", true, kCatalogueConstructor, {}, PayloadWiring::Wired, " + WiringHooks(full) + "},\n");
        }
    }
    anon << "constexpr PayloadManifest kPayloadManifest[] = {\n";
    for (const std::string& r : rows) {
        anon << r;
    }
    anon << "};\n\n";
    defs << "std::span<const PayloadManifest> " << ManifestFunction(file)
         << "() {\n    return kPayloadManifest;\n}\n\n";
}

}  // namespace schemagen::detail
