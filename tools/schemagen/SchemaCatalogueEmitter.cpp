// C++ generation of command tables and of the event catalogue declaring their events' records.
#include <algorithm>
#include <sstream>

#include "SchemaEmitDetail.h"

namespace schemagen::detail {

// The events of a table, each once, in the order of their first row.
std::vector<std::pair<std::string, std::vector<std::string>>> EventsOf(const Table& t) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const TableRow& row : t.rows) {
        if (row.eventName.empty()) {
            continue;
        }
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == row.eventName; });
        if (it == out.end()) {
            out.push_back({row.eventName, {}});
            it = out.end() - 1;
        }
        it->second.push_back(row.command);
    }
    return out;
}

void EmitCatalogue(std::ostringstream& h, const Catalogue& c) {
    h << "class " << c.envelope << ";\n\n";
    h << DocLines(c.doc, "");
    h << "namespace " << c.scope << " {\n\n";
    for (const auto& [name, commands] : EventsOf(*c.table)) {
        h << "///";
        for (size_t i = 0; i < commands.size(); ++i) {
            h << (i ? ", \"" : " \"") << Escaped(commands[i]) << "\"";
        }
        h << "\n";
        h << "struct " << name << " final : " << c.base << "<" << c.envelope << "> {\n";
        h << "    using " << c.base << "::" << c.base << ";\n";
        h << "};\n";
    }
    for (const Catalogue::Extra& x : c.extras) {
        h << DocLines(x.doc.empty() ? "Fired by its own firer; no command fires it." : x.doc, "");
        h << "struct " << x.name << " final : " << c.base << "<" << c.envelope << "> {\n";
        h << "    using " << c.base << "::" << c.base << ";\n";
        h << "};\n";
    }
    h << "\n}  // namespace " << c.scope << "\n\n";
}

namespace {

// The namespace (in the table's) of the factories of one side of a table's classes that are
// compiled with the classes' own files.
std::string FactoryScope(const Table& t, bool request) { return t.function + (request ? "Requests" : "Responses"); }

// The declarations of the factories that the classes' own files define.
void EmitFactoryDeclarations(std::ostringstream& s, const Table& t) {
    for (const bool request : {true, false}) {
        std::vector<const Record*> apart;
        for (const TableRow& row : t.rows) {
            const Record* cls =
                request ? (row.requestApart ? row.request : nullptr) : (row.responseApart ? row.response : nullptr);
            if (cls && std::find(apart.begin(), apart.end(), cls) == apart.end()) {
                apart.push_back(cls);
            }
        }
        if (apart.empty()) {
            continue;
        }
        s << "// The factories of the " << (request ? "request" : "response")
          << " classes, compiled with the schema files that declare them.\n";
        s << "namespace " << FactoryScope(t, request) << " {\n";
        for (const Record* cls : apart) {
            s << "std::shared_ptr<" << (request ? t.requestBase : t.responseBase) << "> " << cls->Mangled() << "();\n";
        }
        s << "}  // namespace " << FactoryScope(t, request) << "\n\n";
    }
}

// A row's factory: a function of the class's own file, or made here.
std::string Factory(const Table& t, const Record& cls, bool request, bool apart) {
    if (apart) {
        return "&" + FactoryScope(t, request) + "::" + cls.Mangled();
    }
    return "+[]() -> std::shared_ptr<" + (request ? t.requestBase : t.responseBase) + "> { return std::make_shared<" +
           FullName(cls) + ">(); }";
}

// The C++ name of a catalogue record.
std::string RecordName(const Catalogue& c, const std::string& record) {
    return "::" + c.file->ns + "::" + c.scope + "::" + record;
}

}  // namespace

void EmitRows(std::ostringstream& s, const Table& t) {
    EmitFactoryDeclarations(s, t);
    s << "std::span<const " << t.rowType << "> " << t.function << "() {\n";
    s << "    static constexpr " << t.rowType << " kRows[] = {\n";
    for (const TableRow& row : t.rows) {
        s << "        {\"" << Escaped(row.command) << "\", \"" << row.requestClass << "\", \"" << row.responseClass
          << "\", ";
        if (row.request) {
            s << Factory(t, *row.request, true, row.requestApart) << ", ";
        } else {
            s << "nullptr, ";
        }
        if (row.response) {
            s << Factory(t, *row.response, false, row.responseApart);
        } else {
            s << "nullptr";
        }
        s << "},\n";
    }
    s << "    };\n    return kRows;\n}\n\n";
    if (t.events.line == 0) {
        return;
    }
    const std::string scope = "::" + t.catalogue->file->ns + "::" + t.catalogue->scope + "::";
    if (!t.catalogue->partOf.empty()) {
        s << "// The firings compiled by the parts of the catalogue.\n";
        for (const auto& [name, commands] : EventsOf(t)) {
            if (t.catalogue->partOf.count(name)) {
                const std::string fire = t.events.firer + "<" + scope + name + ">";
                s << "extern template decltype(" << fire << ") " << fire << ";\n";
            }
        }
        s << "\n";
    }
    s << "std::span<const " << t.events.rowType << "> " << t.events.function << "() {\n";
    s << "    static constexpr " << t.events.rowType << " kRows[] = {\n";
    for (const TableRow& row : t.rows) {
        if (!row.eventName.empty()) {
            s << "        {\"" << Escaped(row.command) << "\", \"" << row.eventName << "\", &" << t.events.firer << "<"
              << scope << row.eventName << ">},\n";
        }
    }
    s << "    };\n    return kRows;\n}\n\n";
}

void EmitFactories(std::ostringstream& s, const SchemaFile& file, const std::string& ns) {
    for (const bool request : {true, false}) {
        const Table* open = nullptr;
        for (const RowFactory& f : file.factories) {
            if (f.request != request || f.table->file->ns != ns) {
                continue;
            }
            if (f.table != open) {
                if (open) {
                    s << "}  // namespace " << FactoryScope(*open, request) << "\n\n";
                }
                open = f.table;
                s << "// The " << (request ? "request" : "response") << " factories of the rows of " << open->function
                  << ".\n";
                s << "namespace " << FactoryScope(*open, request) << " {\n\n";
            }
            s << "std::shared_ptr<" << (request ? open->requestBase : open->responseBase) << "> " << f.record->Mangled()
              << "() {\n    return std::make_shared<" << FullName(*f.record) << ">();\n}\n";
        }
        if (open) {
            s << "\n}  // namespace " << FactoryScope(*open, request) << "\n\n";
        }
    }
}

void EmitCataloguePart(std::ostringstream& s, const CataloguePart& part, const std::string& ns) {
    const Catalogue& c = *part.catalogue;
    const Table& t = *c.table;
    std::string stems;
    for (size_t i = 0; i < part.stems.size(); ++i) {
        stems += (i == 0 ? "" : i + 1 == part.stems.size() ? " and " : ", ") + part.stems[i];
    }
    const bool firings = t.file->ns == ns;
    const bool hooks = c.file->ns == ns;
    if (!firings && !hooks) {
        return;
    }
    s << "// The "
      << (firings && hooks ? "firings and bus operations"
          : firings        ? "firings"
                           : "bus operations")
      << " of the records of " << c.scope << " fired for the commands\n// of " << stems << ".\n";
    for (const std::string& record : part.records) {
        const std::string name = RecordName(c, record);
        if (firings) {
            const std::string fire = t.events.firer + "<" + name + ">";
            s << "template decltype(" << fire << ") " << fire << ";\n";
        }
        if (hooks) {
            for (const char* hook : {"SubscribePayload", "FireDefaultPayload"}) {
                const std::string op = std::string(hook) + "<" + name + ">";
                s << "template decltype(" << op << ") " << op << ";\n";
            }
        }
    }
    s << "\n";
}

}  // namespace schemagen::detail
