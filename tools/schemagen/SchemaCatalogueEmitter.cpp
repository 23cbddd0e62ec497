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

void EmitRows(std::ostringstream& s, const Table& t) {
    s << "std::span<const " << t.rowType << "> " << t.function << "() {\n";
    s << "    static constexpr " << t.rowType << " kRows[] = {\n";
    for (const TableRow& row : t.rows) {
        s << "        {\"" << Escaped(row.command) << "\", \"" << row.requestClass << "\", \"" << row.responseClass
          << "\", ";
        if (row.request) {
            s << "+[]() -> std::shared_ptr<" << t.requestBase << "> { return std::make_shared<"
              << FullName(*row.request) << ">(); }, ";
        } else {
            s << "nullptr, ";
        }
        if (row.response) {
            s << "+[]() -> std::shared_ptr<" << t.responseBase << "> { return std::make_shared<"
              << FullName(*row.response) << ">(); }";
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

}  // namespace schemagen::detail
