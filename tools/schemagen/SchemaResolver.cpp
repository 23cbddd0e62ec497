// Schema resolution: the names a file uses, looked up across all files and checked against the
// layering, then the tables, catalogues, registries, payloads and deep copies that depend on them.
#include "SchemaResolver.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace schemagen {
namespace {

// The "path:line" prefix of the resolver's errors, the same form that ParseSchema promises for its
// own.
std::string At(const SchemaFile* f, int line) { return f->path + ":" + std::to_string(line); }

// The lookup tables of one ResolveSchemas run. The pointers are borrowed: the files keep owning
// the declarations, so the files must stay in place while this is used. Nested records and enums
// are not entered here; Lookup reaches them through their outer record.
struct Names {
    std::map<std::string, Record*> records;  // top-level records by simple name
    std::map<std::string, Enum*> enums;
    std::map<std::string, Table*> tables;     // command tables by function name
    std::map<std::string, Carried*> carried;  // extern types payloads carry, by dotted name
    std::map<std::string, const Library*> libraries;
};

// True when declarations of `from` may name those of `to`: the same library, a library it
// uses, or an imported file. Imported files are not generated, so they are not checked.
bool MayUse(const Names& names, const SchemaFile* from, const SchemaFile* to) {
    // An import on either side settles the question before any library is looked up.
    if (from->imported || to->imported || from->library == to->library) {
        return true;
    }
    auto it = names.libraries.find(from->library);
    // The uses set is read one step deep. If A uses B and B uses C, a file of A may not name C
    // unless A lists it too. A library without an entry may use no other.
    return it != names.libraries.end() && it->second->uses.count(to->library) > 0;
}

// Here `what` is the name as the schema wrote it and `where` the "path:line" of the use, not of
// the declaration, so the error points at the line to edit.
void CheckUse(const Names& names, const SchemaFile* from, const SchemaFile* to, const std::string& what,
              const std::string& where) {
    if (!MayUse(names, from, to)) {
        throw SchemaError(where + ": " + what + " belongs to library " + to->library + ", which library " +
                          from->library + " does not use");
    }
}

// Looks among the direct children of r alone. Records nested deeper are reached part by part in
// Lookup, and those of a base record are not considered. Returns null when there is none.
Record* FindNested(Record* r, const std::string& name) {
    for (auto& n : r->nested) {
        if (n->name == name) {
            return n.get();
        }
    }
    return nullptr;
}

Enum* FindNestedEnum(Record* r, const std::string& name) {
    for (auto& e : r->enums) {
        if (e->name == name) {
            return e.get();
        }
    }
    return nullptr;
}

// Looks a (possibly dotted) name up from the scope of `scope`: nested records and enums
// outwards, then top level.
void Lookup(const Names& names, Record* scope, const std::string& dotted, Record*& record, Enum*& enumType) {
    // Both results are cleared first, and at most one is set on return. Both null means the name
    // is unknown; callers decide whether that is an error, as ResolvePayloadType accepts some
    // unknown names.
    record = nullptr;
    enumType = nullptr;
    // "A.B.C" becomes {"A", "B", "C"}. The last part is pushed after the loop, so there is at
    // least one part and parts[0] exists even for an empty name.
    std::vector<std::string> parts;
    std::string part;
    for (char ch : dotted) {
        if (ch == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    parts.push_back(part);
    Record* first = nullptr;
    // The innermost scope that knows the first part wins, which lets a nested record hide an outer
    // or top-level one of the same name. A null scope skips the loop and leaves just the top-level
    // tables.
    for (Record* s = scope; s && !first && !enumType; s = s->parent) {
        first = FindNested(s, parts[0]);
        // A nested record is preferred to an enum of the same name. The enum counts only for an
        // undotted name, because nothing can be nested in an enum.
        if (!first && parts.size() == 1) {
            enumType = FindNestedEnum(s, parts[0]);
        }
        // Lets a record inside Outer write "Outer.Inner": when the walk reaches the top-level
        // record itself, its own name matches the first part. A single-part name skips this and is
        // found in the top-level table below.
        if (!first && s->name == parts[0] && s->parent == nullptr && parts.size() > 1) {
            first = s;
        }
    }
    if (enumType) {
        return;
    }
    if (!first) {
        if (auto it = names.records.find(parts[0]); it != names.records.end()) {
            first = it->second;
        }
    }
    if (!first) {
        if (parts.size() == 1) {
            if (auto it = names.enums.find(parts[0]); it != names.enums.end()) {
                enumType = it->second;
            }
        }
        return;
    }
    // Follows the remaining parts downwards. For "A.B.C", B must be a record nested in A; C may be
    // a record or, as the last part, an enum of B. A missing middle part makes first null, which
    // ends the loop with nothing found.
    for (size_t i = 1; i < parts.size() && first; ++i) {
        if (i + 1 == parts.size() && !FindNested(first, parts[i])) {
            enumType = FindNestedEnum(first, parts[i]);
            // Cleared so that the outer record is not returned as the match, whether or not the
            // enum was found.
            first = nullptr;
            break;
        }
        first = FindNested(first, parts[i]);
    }
    record = first;
}

// Fills in t.record or t.enumType for each named type inside t, recursing through containers. The
// scope must not be null, since its file and its outermost record are read here. Later passes rely
// on these pointers and do not look the names up again.
void ResolveType(const Names& names, Record* scope, TypeRef& t, const std::string& where) {
    switch (t.form) {
        case TypeRef::Form::Scalar:
        case TypeRef::Form::String:
        case TypeRef::Form::Object:
            return;
        case TypeRef::Form::Engine:
        case TypeRef::Form::Fixed:
            // The outermost record decides, so a record nested in a native one may hold these
            // types by this test, and CheckNativeUse then judges the member by its own record.
            if (!scope->Outermost()->isNative) {
                throw SchemaError(where + ": only a native record holds a FixedList, vec2 or rect");
            }
            if (t.elem) {
                // The element is resolved before it is judged, as the test below reads its
                // enumType and record.
                ResolveType(names, scope, *t.elem, where);
                const TypeRef& e = *t.elem;
                if (!(e.form == TypeRef::Form::Scalar || e.form == TypeRef::Form::Engine ||
                      (e.form == TypeRef::Form::Named && (e.enumType || (e.record && e.record->isNative))))) {
                    throw SchemaError(where + ": a FixedList holds numbers, enums, vec2, rect or native records");
                }
            }
            return;
        case TypeRef::Form::List:
            ResolveType(names, scope, *t.elem, where);
            return;
        case TypeRef::Form::Map: {
            ResolveType(names, scope, *t.key, where);
            ResolveType(names, scope, *t.elem, where);
            const TypeRef& k = *t.key;
            // The key was resolved above, so an enum key is recognised by its enumType. A key
            // naming a record has none and is refused, as is a floating-point scalar.
            const bool intKey = k.form == TypeRef::Form::Scalar && IsIntegerKeyword(k.scalar);
            const bool enumKey = k.form == TypeRef::Form::Named && k.enumType;
            if (!intKey && !enumKey && k.form != TypeRef::Form::String) {
                throw SchemaError(where + ": a Dictionary key must be an integer, an enum or string");
            }
            return;
        }
        case TypeRef::Form::Named:
            Lookup(names, scope, t.name, t.record, t.enumType);
            if (!t.record && !t.enumType) {
                throw SchemaError(where + ": unknown type " + t.name);
            }
            // One of the two pointers is set at this point, so the file of the declaration is
            // known whichever kind it is.
            CheckUse(names, scope->file, t.record ? t.record->file : t.enumType->file, t.name, where);
            return;
    }
}

// True when `t` names a native record anywhere (as itself, an element or a map value).
bool NamesNative(const TypeRef& t) {
    // Follows elements and keys to any depth, so a native record inside a list of lists is found.
    // It reads resolved pointers and gives false for a type that was not resolved yet.
    return (t.record && t.record->isNative) || (t.elem && NamesNative(*t.elem)) || (t.key && NamesNative(*t.key));
}

// A native record has no field table: it holds plain data only (numbers, enums, engine values,
// inline lists and native records), takes no member marker, and only native records hold it.
void CheckNativeUse(const Record* r, const Field& f) {
    // Must run after ResolveType on the same field, because both halves of the check look at
    // t.record and t.enumType.
    const std::string where = At(r->file, f.line) + ": " + f.json;
    if (!r->isNative) {
        if (NamesNative(f.type)) {
            throw SchemaError(where + ": a native record has no field table, so only a native record holds one");
        }
        return;
    }
    if (f.nullable || f.client || f.getter || !f.alias.empty() || f.type.shared) {
        throw SchemaError(where + ": a native record's member takes no marker");
    }
    const TypeRef& t = f.type;
    // Strings, lists and maps fall outside this set, and so does a record that is not native. What
    // a FixedList contains was already checked in ResolveType.
    const bool plain = t.form == TypeRef::Form::Scalar || t.form == TypeRef::Form::Engine ||
                       t.form == TypeRef::Form::Fixed ||
                       (t.form == TypeRef::Form::Named && (t.enumType || (t.record && t.record->isNative)));
    if (!plain) {
        throw SchemaError(where + ": a native record holds numbers, enums, vec2, rect, FixedList and native records");
    }
    // What remains that may carry a default is a scalar or an enum.
    if ((t.form == TypeRef::Form::Engine || t.form == TypeRef::Form::Fixed || t.record) && !f.defaultText.empty()) {
        throw SchemaError(where + ": a vec2, rect, FixedList or record member starts empty, without a default");
    }
}

// Links the base and the member types of r, then does the same for its nested records. It may
// reach records whose own base is not linked yet, so checks that need complete base chains wait
// for CheckRecord.
void ResolveRecord(const Names& names, Record* r) {
    const std::string where = At(r->file, r->line);
    if (!r->baseName.empty()) {
        Enum* e = nullptr;
        // The search starts at the parent, not at r, so a record cannot name one of its own nested
        // records as its base. An enum of that name is received in e and ignored, which leaves the
        // base null and ends in the error below.
        Lookup(names, r->parent ? r->parent : nullptr, r->baseName, r->base, e);
        if (!r->base) {
            throw SchemaError(where + ": unknown base record " + r->baseName);
        }
        CheckUse(names, r->file, r->base->file, "base " + r->baseName, where);
        // Bases are linked one record at a time, so the link that closes a cycle finds it. With A
        // : B and B : A, A passes while B has no base yet; then B's walk goes A, B and throws.
        // Later loops over base chains rely on this to end.
        for (Record* b = r->base; b; b = b->base) {
            if (b == r) {
                throw SchemaError(where + ": record " + r->name + " derives from itself");
            }
        }
    }
    for (auto& f : r->fields) {
        ResolveType(names, r, f.type, At(r->file, f.line));
        CheckNativeUse(r, f);
        // The test reads enumType, so it too has to follow ResolveType.
        if (f.getter && f.type.form != TypeRef::Form::Scalar &&
            !(f.type.form == TypeRef::Form::Named && f.type.enumType)) {
            throw SchemaError(At(r->file, f.line) + ": " + f.json + ": a getter member is a number, a bool or an enum");
        }
        if (f.name == "Schema" || f.name == "GetSchema") {
            throw SchemaError(At(r->file, f.line) + ": the member name " + f.name +
                              " is taken by the generated field table");
        }
    }
    for (auto& n : r->nested) {
        ResolveRecord(names, n.get());
    }
}

// A second JSON name must name nothing else: no member and no other second name.
void CheckAliases(const Record* r, const std::vector<const Field*>& flat, std::set<std::string> json) {
    for (const Field* f : flat) {
        // The set comes by value, already holding the first JSON name of every member, and
        // collects the second names on top. A second name equal to its own member's first name is
        // therefore refused as well.
        if (!f->alias.empty() && !json.insert(f->alias).second) {
            throw SchemaError(At(r->file, f->line) + ": the second JSON name " + f->alias + " of " + f->json +
                              " is taken by another member of " + r->QualifiedName());
        }
    }
}

// Checks a record together with what it inherits, so the base links of all files must be in place.
// Nested records are checked on their own at the end.
void CheckRecord(Record* r) {
    if (r->isValue && r->IsPolymorphic()) {
        // Held by value, a derived object would be cut down to the base.
        throw SchemaError(At(r->file, r->line) + ": a value record cannot be polymorphic");
    }
    const std::vector<const Field*> flat = r->AllFields();
    // JSON names and C++ names are kept apart: two members may differ in one and still clash in
    // the other, and either clash is an error.
    std::set<std::string> json, cpp;
    for (const Field* f : flat) {
        if (!json.insert(f->json).second || !cpp.insert(f->name).second) {
            throw SchemaError(At(r->file, r->line) + ": record " + r->QualifiedName() + " has two members named " +
                              f->json + " (its own or inherited)");
        }
    }
    CheckAliases(r, flat, json);
    // The limit counts inherited members too, since flat holds them.
    if (flat.size() > 60000) {
        throw SchemaError(r->file->path + ": record " + r->name + " has too many fields");
    }
    for (auto& n : r->nested) {
        CheckRecord(n.get());
    }
}

// A record counts as derived from itself, so the base passes as well. This form compares identity
// and is used where the base has been resolved to a record.
bool DerivesFrom(const Record* r, const Record* base) {
    for (const Record* b = r; b; b = b->base) {
        if (b == base) {
            return true;
        }
    }
    return false;
}

bool DerivesFrom(const Record* r, const std::string& base) {
    for (const Record* b = r; b; b = b->base) {
        // For bases known by name, as a table gives them. A nested record that happens to share
        // the name does not count; the base must be top-level.
        if (b->name == base && !b->parent) {
            return true;
        }
    }
    return false;
}

// Enters the top-level names of one file. It has to run for every file before the first lookup,
// since a schema may name types of a file that comes later in the list.
void Declare(Names& names, SchemaFile* f) {
    auto taken = [&](const std::string& name, int line) {
        // Records and enums share one set of names across all files, whatever their namespace,
        // because Lookup gets a bare name and could not choose between two.
        if (names.records.count(name) || names.enums.count(name)) {
            throw SchemaError(At(f, line) + ": " + name + " is declared twice");
        }
    };
    for (auto& r : f->records) {
        taken(r->name, r->line);
        names.records[r->name] = r.get();
    }
    for (auto& e : f->enums) {
        taken(e->name, e->line);
        names.enums[e->name] = e.get();
    }
    for (auto& k : f->carried) {
        if (names.records.count(k->name) || names.enums.count(k->name) || names.carried.count(k->name)) {
            throw SchemaError(At(f, k->line) + ": " + k->name + " is declared twice");
        }
        names.carried[k->name] = k.get();
    }
    for (auto& t : f->tables) {
        if (names.tables.count(t->function)) {
            throw SchemaError(At(f, t->line) + ": table " + t->function + " is declared twice");
        }
        names.tables[t->function] = t.get();
    }
}

void BindRows(const Names& names, Table& t) {
    // Both sets live for one table, so the same command or request class may appear in another
    // table. Response classes are not tracked: several rows may answer with the same one.
    std::set<std::string> commands, requests;
    for (TableRow& row : t.rows) {
        const std::string where = At(t.file, row.line);
        if (!commands.insert(row.command).second) {
            throw SchemaError(where + ": command \"" + row.command + "\" is listed twice");
        }
        if (!row.requestClass.empty() && !requests.insert(row.requestClass).second) {
            throw SchemaError(where + ": request class " + row.requestClass + " is bound to two commands");
        }
        if (row.requestClass.empty() && row.responseClass.empty()) {
            throw SchemaError(where + ": a row needs a request or a response class");
        }
        // Shared by both halves of the row. The result pointer is written last, after the base and
        // the library were checked; an empty class name leaves it as it was.
        auto bind = [&](const std::string& cls, const std::string& base, Record*& out) {
            if (cls.empty()) {
                return;
            }
            auto it = names.records.find(cls);
            if (it == names.records.end()) {
                return;  // the class is not declared yet: the row stays, without a class
            }
            if (!DerivesFrom(it->second, base)) {
                throw SchemaError(where + ": " + cls + " does not derive from " + base);
            }
            CheckUse(names, t.file, it->second->file, cls, where);
            out = it->second;
        };
        bind(row.requestClass, t.requestBase, row.request);
        bind(row.responseClass, t.responseBase, row.response);
    }
}

// A class that a generated table of another file of its library binds has its factory compiled
// with its own file: the table's file then includes none of the classes' headers, and an edit of
// a class's schema rebuilds only its own file.
void PlaceFactories(Table& t) {
    if (t.file->imported) {
        return;
    }
    // A null class, meaning an empty name or one not declared yet, is not apart and gets no
    // factory. Nor does a class of another library, an imported one, or one in the table's own
    // file.
    auto apart = [&](const Record* cls) {
        return cls && cls->file != t.file && !cls->file->imported && cls->file->library == t.file->library;
    };
    for (TableRow& row : t.rows) {
        for (const bool request : {true, false}) {
            const Record* cls = request ? row.request : row.response;
            if (!apart(cls)) {
                continue;
            }
            (request ? row.requestApart : row.responseApart) = true;
            std::vector<RowFactory>& factories = cls->file->factories;
            // Rows may share a response class. If three rows answer with the same one, all three
            // are flagged apart, but its file lists a single factory for this table. Request and
            // response uses are listed separately.
            const bool listed = std::any_of(factories.begin(), factories.end(), [&](const RowFactory& f) {
                return f.table == &t && f.record == cls && f.request == request;
            });
            if (!listed) {
                factories.push_back({&t, cls, request});
            }
        }
    }
}

// A generated record may not take the name of a class that an imported table binds: the real
// class could never be told from it, and it would stand in once the real one is declared.
void CheckBorrowedNames(const Names& names, const std::vector<SchemaFile*>& files) {
    // Works on the class names in the rows, not on bound records, because the class of an imported
    // table may have no declaration at all. The first row found for a name is kept for the error
    // message.
    std::map<std::string, std::pair<const Table*, int>> bound;  // class name -> imported table and row line
    for (const auto& [function, t] : names.tables) {
        if (!t->file->imported) {
            continue;
        }
        for (const TableRow& row : t->rows) {
            for (const std::string* cls : {&row.requestClass, &row.responseClass}) {
                if (!cls->empty()) {
                    bound.try_emplace(*cls, t, row.line);
                }
            }
        }
    }
    for (SchemaFile* f : files) {
        if (f->imported) {
            continue;
        }
        for (auto& r : f->records) {
            if (auto it = bound.find(r->name); it != bound.end()) {
                throw SchemaError(At(f, r->line) + ": record " + r->name + " takes the name of a class of table " +
                                  it->second.first->function + " (" + At(it->second.first->file, it->second.second) +
                                  "); give it a name of its own");
            }
        }
    }
}

void ResolveCatalogues(const Names& names, const std::vector<SchemaFile*>& files) {
    for (SchemaFile* f : files) {
        for (auto& c : f->catalogues) {
            const std::string where = At(f, c->line);
            auto it = names.tables.find(c->tableName);
            if (it == names.tables.end()) {
                throw SchemaError(where + ": unknown table " + c->tableName);
            }
            Table* t = it->second;
            if (t->events.line == 0) {
                throw SchemaError(where + ": table " + t->function + " has no events line");
            }
            if (t->catalogue) {
                throw SchemaError(where + ": the events of table " + t->function + " are declared twice (" +
                                  At(t->catalogue->file, t->catalogue->line) + ")");
            }
            // Linked both ways: the table finds its catalogue in the second loop below, and
            // ResolveCatalogueParts reads the rows through the catalogue's table.
            t->catalogue = c.get();
            c->table = t;
            // Several rows may fire the same event, so repeats among the rows are dropped
            // silently. An extra record, however, must differ from every row's event and from the
            // extras before it.
            std::set<std::string> names;
            for (const TableRow& row : t->rows) {
                names.insert(row.eventName);
            }
            for (const Catalogue::Extra& x : c->extras) {
                if (!names.insert(x.name).second) {
                    throw SchemaError(At(f, x.line) + ": " + x.name + " is already a record of catalogue " + c->scope);
                }
            }
        }
    }
    // A second loop, because the catalogue of a table may be declared in a file that comes after
    // the table's. Imported tables are skipped and may go without one.
    for (SchemaFile* f : files) {
        for (auto& t : f->tables) {
            if (t->events.line == 0 || f->imported) {
                continue;
            }
            const std::string where = At(f, t->events.line);
            if (!t->catalogue) {
                throw SchemaError(where + ": no schema declares the events of table " + t->function +
                                  " (events Scope of " + t->function + " : Base<Envelope>)");
            }
            // The table's source includes the payloads' header.
            CheckUse(names, f, t->catalogue->file, "the events of table " + t->function, where);
        }
    }
}

// A part of a catalogue compiles the records fired for the rows that its files own, each record
// once (by its first row); the other records stay with the catalogue.
void ResolveCatalogueParts(const std::vector<SchemaFile*>& files) {
    std::map<std::string, const SchemaFile*> byStem;
    std::map<std::string, Catalogue*> catalogues;  // by scope; null when two catalogues share it
    for (SchemaFile* f : files) {
        byStem[f->stem] = f;
        for (auto& c : f->catalogues) {
            auto [it, fresh] = catalogues.try_emplace(c->scope, c.get());
            if (!fresh) {
                // Two catalogues may share a scope name as long as no part refers to it. The null
                // marks the name as ambiguous, and the error is raised where a part uses it.
                it->second = nullptr;
            }
        }
    }
    // A file belongs to one part at most, across all catalogues. Listing the same stem twice in
    // one part is refused by the same insertion.
    std::map<const SchemaFile*, CataloguePart*> partOfFile;
    for (SchemaFile* f : files) {
        if (f->imported) {
            continue;
        }
        for (auto& part : f->parts) {
            const std::string where = At(f, part->line);
            auto it = catalogues.find(part->scope);
            if (it == catalogues.end()) {
                throw SchemaError(where + ": unknown catalogue " + part->scope);
            }
            if (!it->second) {
                throw SchemaError(where + ": two catalogues are named " + part->scope);
            }
            Catalogue* c = it->second;
            if (c->file->imported || c->file->library != f->library) {
                throw SchemaError(where + ": a part of catalogue " + c->scope + " belongs to its library (" +
                                  At(c->file, c->line) + ")");
            }
            part->catalogue = c;
            for (const std::string& stem : part->stems) {
                auto named = byStem.find(stem);
                if (named == byStem.end()) {
                    throw SchemaError(where + ": no schema file " + stem);
                }
                auto [taken, fresh] = partOfFile.try_emplace(named->second, part.get());
                if (!fresh) {
                    throw SchemaError(where + ": the records of " + stem + " are compiled by another part (" +
                                      At(taken->second->file, taken->second->line) + ")");
                }
            }
        }
    }
    // Runs after all parts have claimed their files. Each catalogue's table is set here, since
    // ResolveCatalogues either linked it or threw.
    for (SchemaFile* f : files) {
        for (auto& c : f->catalogues) {
            std::set<std::string> seen;
            for (const TableRow& row : c->table->rows) {
                // The event is marked as seen before its owner is looked at, so the first row
                // alone decides. If the first row firing Won is owned by file a and a later one by
                // file b, a part that lists just b does not get Won.
                if (row.eventName.empty() || !seen.insert(row.eventName).second) {
                    continue;
                }
                auto part = partOfFile.find(row.Owner());
                // A file may also own rows of another catalogue's table; those are not given to
                // this part.
                if (part != partOfFile.end() && part->second->catalogue == c.get()) {
                    c->partOf[row.eventName] = part->second;
                    part->second->records.push_back(row.eventName);
                }
            }
        }
    }
    for (SchemaFile* f : files) {
        for (auto& part : f->parts) {
            // A part that gets nothing is an error, which also catches one whose events were all
            // settled by earlier rows of other files.
            if (!f->imported && part->records.empty()) {
                throw SchemaError(At(f, part->line) + ": no row of table " + part->catalogue->table->function +
                                  " owned by its files fires a record of catalogue " + part->scope);
            }
        }
    }
}

void ResolveRegistries(const Names& names, const std::vector<SchemaFile*>& files) {
    std::map<std::string, Registry*> byLibrary;
    for (SchemaFile* f : files) {
        for (auto& g : f->registries) {
            const std::string where = At(f, g->line);
            Enum* e = nullptr;
            // The base is looked up at top level only, with no scope. As for record bases, a name
            // that turns out to be an enum leaves the base null.
            Lookup(names, nullptr, g->baseName, g->base, e);
            if (!g->base) {
                throw SchemaError(where + ": unknown base record " + g->baseName);
            }
            CheckUse(names, f, g->base->file, "base " + g->baseName, where);
            // An imported registry gets its base resolved but is not entered, so it neither
            // collects tables nor counts against the one registry per library.
            if (f->imported) {
                continue;
            }
            auto [it, fresh] = byLibrary.try_emplace(f->library, g.get());
            if (!fresh) {
                throw SchemaError(where + ": a library has one registry (" + At(it->second->file, it->second->line) +
                                  ")");
            }
        }
    }
    // Separate from the loop above because a config table may stand in a file before its library's
    // registry.
    for (SchemaFile* f : files) {
        if (f->imported) {
            continue;
        }
        for (auto& r : f->records) {
            if (r->configKey.empty()) {
                continue;
            }
            const std::string where = At(f, r->line);
            auto it = byLibrary.find(f->library);
            if (it == byLibrary.end()) {
                throw SchemaError(where + ": config table " + r->name + " has no registry in its library");
            }
            Registry& g = *it->second;
            if (!DerivesFrom(r.get(), g.base)) {
                throw SchemaError(where + ": config table " + r->name + " does not derive from " + g.baseName);
            }
            // The tables accepted so far are compared one by one, so both the key and the class
            // name are unique within a registry. Other registries may reuse them.
            for (const Record* other : g.tables) {
                if (other->configKey == r->configKey) {
                    throw SchemaError(where + ": config key \"" + r->configKey + "\" is taken by " + other->name);
                }
                if (other->configName == r->configName) {
                    throw SchemaError(where + ": config class name \"" + r->configName + "\" is taken by " +
                                      other->name);
                }
            }
            // Tables are listed in file order, then in declaration order within a file.
            g.tables.push_back(r.get());
        }
    }
}

// A record with a DeepClone() copies every record it names, so each of those gets one too.
void MarkClone(Record* r, const std::string& why) {
    // These refusals come before the early return, so they apply to each way a record is reached.
    // Here `why` is the position that asked for the copy: the record itself for a root, otherwise
    // the member that names it.
    if (r->isExtern) {
        throw SchemaError(why + ": " + r->QualifiedName() + " is extern, so it cannot be deep-copied");
    }
    if (r->IsPolymorphic()) {
        throw SchemaError(why + ": " + r->QualifiedName() + " is polymorphic, so a deep copy would cut it down");
    }
    // Two flags are needed: isClone alone may come from the schema, in which case the members have
    // not been walked yet.
    if (r->isClone && r->cloneVisited) {
        return;
    }
    r->isClone = true;
    // Set before the members are walked. A record Node with a list of Node comes back here and
    // returns at once; without this the recursion would not end.
    r->cloneVisited = true;
    // Goes through nested containers, so a record inside a list of maps is reached. The function
    // has to be named to call itself, hence std::function.
    std::function<void(const TypeRef&, int)> walk = [&](const TypeRef& t, int line) {
        if (t.record) {
            MarkClone(t.record, At(r->file, line));
        }
        if (t.elem) {
            walk(*t.elem, line);
        }
        if (t.key) {
            walk(*t.key, line);
        }
    };
    // Inherited members are copied too, so their records are marked as well. The base record
    // itself is not marked by this.
    for (const Record* b = r; b; b = b->base) {
        for (const Field& f : b->fields) {
            walk(f.type, f.line);
        }
    }
}

void PropagateClone(const std::vector<SchemaFile*>& files) {
    // Roots are gathered before any marking, because MarkClone sets isClone on further records.
    // Collected during marking, some of those would pass for roots.
    std::vector<Record*> roots;
    std::function<void(Record*)> collect = [&](Record* r) {
        if (r->isClone) {
            roots.push_back(r);
        }
        for (auto& n : r->nested) {
            collect(n.get());
        }
    };
    for (SchemaFile* f : files) {
        for (auto& r : f->records) {
            collect(r.get());
        }
    }
    for (Record* r : roots) {
        MarkClone(r, At(r->file, r->line));
    }
}

// The engine and foundation types a payload names by a word of its own, with their headers.
struct BuiltinType {
    const char* word;
    const char* cpp;
    const char* header;
};
// These words are matched after the payload's own enums but before carried types and records, so
// in a payload they hide a schema type of the same name. The header given here ends up among the
// includes that CollectPayloadNeeds gathers.
constexpr BuiltinType kPayloadBuiltins[] = {
    {"Vector2", "eng::Vector2", "engine/math/Vector2.h"},
    {"Vector3", "eng::Vector3", "engine/math/Vector3.h"},
    {"Vector2Int", "eng::Vector2Int", "engine/math/Vector2Int.h"},
    {"Entity", "eng::ecs::Entity", "engine/ecs/Entity.h"},
    {"any", "AnyRef", "foundation/design/AnyRef.h"},
};

// A payload field's type: scalars, texts, lists and maps of them, its own enums, the engine's
// types, carried (extern) types, and records of any library, which the payload's header
// forward-declares (a payload carries them, it never reads them). Any other name is a class of a
// later layer, forward-declared too; a dotted one must be declared as a carried type.
void ResolvePayloadType(const Names& names, Record* p, TypeRef& t, const std::string& where) {
    if (t.form == TypeRef::Form::Map) {
        const TypeRef& k = *t.key;
        // Stricter than ResolveType, which also accepts an enum key. An accepted key names no
        // type, so it needs no resolving of its own.
        if (k.form != TypeRef::Form::String && !(k.form == TypeRef::Form::Scalar && IsIntegerKeyword(k.scalar))) {
            throw SchemaError(where + ": a payload's Dictionary key must be an integer or string");
        }
    }
    if (t.elem) {
        ResolvePayloadType(names, p, *t.elem, where);
    }
    if (t.form != TypeRef::Form::Named) {
        return;
    }
    // The first match decides, from the nearest meaning to the farthest: own enum, built-in word,
    // carried type, then top-level names. Changing this order changes which type an existing
    // schema gets.
    if (Enum* own = FindNestedEnum(p, t.name)) {
        t.enumType = own;
        return;
    }
    for (const BuiltinType& b : kPayloadBuiltins) {
        if (t.name == b.word) {
            t.builtin = b.cpp;
            t.builtinHeader = b.header;
            return;
        }
    }
    // Carried types are stored under their full dotted name, so "Outer.Inner" is matched as one
    // string and not split into parts.
    if (auto it = names.carried.find(t.name); it != names.carried.end()) {
        CheckUse(names, p->file, it->second->file, t.name, where);
        t.carried = it->second;
        return;
    }
    // No CheckUse follows for a record or enum found here, unlike for a carried type. If nothing
    // is found, an undotted name stays unresolved, and PayloadInnerType turns it into a shared
    // pointer to a class of the payload's namespace.
    Lookup(names, nullptr, t.name, t.record, t.enumType);
    if (t.enumType && t.enumType->parent) {
        throw SchemaError(where + ": a payload names its own or top-level enums only, not " + t.name);
    }
    // C++ cannot forward-declare a nested class outside its enclosing class, so the emitter could
    // not declare such a name.
    if (!t.record && !t.enumType && t.name.find('.') != std::string::npos) {
        throw SchemaError(where + ": " + t.name +
                          " is nested in a class the schema does not declare: declare it as extern record or "
                          "extern enum");
    }
}

void CheckPayloads(const Names& names, const std::vector<SchemaFile*>& files) {
    std::map<std::string, std::string> seen;  // "ns::Scope::Name" -> where it was declared
    for (SchemaFile* f : files) {
        for (auto& p : f->payloads) {
            const std::string where = At(f, p->line);
            const std::string dotted = p->payloadScope.empty() ? p->name : p->payloadScope + "::" + p->name;
            // The namespace is part of the key, so the same scope and name may occur in two
            // namespaces.
            if (auto [it, fresh] = seen.try_emplace(f->ns + "::" + dotted, where); !fresh) {
                std::string shown = dotted;
                // Turns "Battle::Won" into "Battle.Won" for the message, one separator per turn,
                // until none is left.
                for (size_t at; (at = shown.find("::")) != std::string::npos;) {
                    shown.replace(at, 2, ".");
                }
                throw SchemaError(where + ": payload " + shown + " is declared twice (" + it->second + ")");
            }
            if (!p->nested.empty()) {
                throw SchemaError(where + ": a payload declares no records");
            }
            std::set<std::string> fieldNames;
            for (Field& fd : p->fields) {
                const std::string at = At(f, fd.line);
                if (fd.client || fd.getter || !fd.defaultText.empty() || !fd.alias.empty()) {
                    throw SchemaError(at + ": " + fd.json +
                                      ": a payload member stores what its firer gives (no marker but nullable or "
                                      "copy, no default)");
                }
                // Comes before the copy check, which reads the builtin, enumType and carried that
                // this call fills in.
                ResolvePayloadType(names, p.get(), fd.type, at);
                if (fd.copy && (!fd.type.builtin.empty() || fd.type.enumType ||
                                (fd.type.carried && fd.type.carried->kind != Carried::Kind::Record))) {
                    throw SchemaError(at + ": " + fd.json + ": only a record can be carried as a copy");
                }
                // The emitter makes the copy in the generated constructor's initialiser list. For
                // an own constructor it writes a declaration only, so there would be no place for
                // the copy.
                if (fd.copy && p->ownConstructor) {
                    throw SchemaError(at + ": " + fd.json + ": a copy is taken by the generated constructor");
                }
                fieldNames.insert(fd.json);
            }
            // EmitPayloads writes no second constructor when there are no members, so an argument
            // order or an own constructor would be dropped without a word.
            if (p->constructs && p->fields.empty() && (!p->constructorOrder.empty() || p->ownConstructor)) {
                throw SchemaError(where + ": a payload without members has only its default constructor");
            }
            std::set<std::string> named;
            for (const std::string& a : p->constructorOrder) {
                // Order names are JSON names. ConstructorArgs passes over a name it cannot match,
                // so a misspelt one has to be caught here.
                if (!fieldNames.count(a)) {
                    throw SchemaError(where + ": the constructor of " + p->name + " names " + a + ", no member of it");
                }
                // A repeated name would give the constructor two parameters of the same name.
                if (!named.insert(a).second) {
                    throw SchemaError(where + ": the constructor of " + p->name + " names " + a + " twice");
                }
            }
            // Names are known and distinct by now, so equal sizes mean equal sets. The generated
            // initialisers take each member from a parameter of its name: with members a and b and
            // the order a alone, b(std::move(b)) would read the member itself, not an argument.
            if (!p->ownConstructor && !p->constructorOrder.empty() && named.size() != fieldNames.size()) {
                throw SchemaError(where + ": the constructor of " + p->name +
                                  " takes every member (an own constructor may take fewer)");
            }
        }
    }
}

}  // namespace

// The record a typed member holds objects of: its type is a polymorphic record or a list of one.
const Record* TypedRoot(const Record* r, const Field& f) {
    const std::string where = At(r->file, f.line) + ": " + f.json;
    // One list level is looked through. A map or a list of lists keeps a type that is not a
    // polymorphic record and is refused below.
    const TypeRef* t = f.type.form == TypeRef::Form::List ? f.type.elem.get() : &f.type;
    if (t->form != TypeRef::Form::Named || !t->record || !t->record->IsPolymorphic()) {
        throw SchemaError(where + ": a typed member holds a polymorphic record or a list of one");
    }
    // The shared flag is tested on the list and on its element, as either could carry it.
    if (f.nullable || f.client || f.getter || !f.alias.empty() || f.type.shared || t->shared ||
        !f.defaultText.empty()) {
        throw SchemaError(where + ": a typed member takes no other marker and no default");
    }
    if (r->isExtern || r->isNative || r->isPayload) {
        throw SchemaError(where + ": only a generated record has typed members");
    }
    return t->record;
}

// Visits the outer record before its nested ones.
void EachRecord(Record* r, const std::function<void(Record*)>& fn) {
    fn(r);
    for (auto& n : r->nested) {
        EachRecord(n.get(), fn);
    }
}

// Typed members: their families are entered in the type registry, and every record that holds one (itself or
// through the records it holds) gets a restore function for layouts.
void ResolveLayoutRecords(const std::vector<SchemaFile*>& files) {
    std::set<const Record*> roots;
    for (SchemaFile* f : files) {
        for (auto& top : f->records) {
            EachRecord(top.get(), [&](Record* r) {
                for (const Field& fd : r->fields) {
                    if (fd.typed) {
                        // TypedRoot also validates the member, so each typed member is checked
                        // here even when its family is already in the set.
                        roots.insert(TypedRoot(r, fd));
                    }
                }
            });
        }
    }
    // Without typed members the layout flags and registrar lists keep the values they had.
    if (roots.empty()) {
        return;
    }
    for (SchemaFile* f : files) {
        for (auto& top : f->records) {
            EachRecord(top.get(), [&](Record* r) {
                for (const Record* b = r; b; b = b->base) {
                    // A record belongs to a family when it or any of its bases is a root. Classes
                    // of a family restore themselves, apart from extern ones, and are the starting
                    // points for the loop below.
                    r->layoutClass = r->layoutClass || roots.count(b) != 0;
                }
                r->restoresLayout = r->layoutClass && !r->isExtern;
            });
        }
    }
    // Repeats until a full pass changes nothing, because a holder may be visited before what it
    // holds. If Screen holds Panel and Panel has a typed member, a first pass that meets Screen
    // first marks just Panel, the second marks Screen, and the third finds nothing new. Flags only
    // go from false to true, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (SchemaFile* f : files) {
            for (auto& top : f->records) {
                EachRecord(top.get(), [&](Record* r) {
                    if (r->restoresLayout || r->isExtern || r->isNative || r->isPayload) {
                        return;
                    }
                    for (const Field* fd : r->AllFields()) {
                        const TypeRef* t = fd->type.form == TypeRef::Form::List ? fd->type.elem.get() : &fd->type;
                        // A typed member is enough by itself. Otherwise the member must be a
                        // restoring record or a list of them, and not a client member. Records
                        // held as map values do not pass the need on.
                        if (fd->typed || (!fd->client && t->form == TypeRef::Form::Named && t->record &&
                                          t->record->restoresLayout)) {
                            r->restoresLayout = grew = true;
                            return;
                        }
                    }
                });
            }
        }
    }
    for (SchemaFile* f : files) {
        bool holdsTyped = false;
        for (auto& top : f->records) {
            EachRecord(top.get(), [&](Record* r) { holdsTyped = holdsTyped || r->restoresLayout; });
        }
        if (!holdsTyped) {
            continue;
        }
        // The file gets every generated file of its library that declares a class of some family,
        // itself included, whether or not its own records hold that family.
        for (const SchemaFile* g : files) {
            bool classes = false;
            for (const auto& top : g->records) {
                EachRecord(top.get(), [&](Record* r) { classes = classes || r->layoutClass; });
            }
            if (classes && !g->imported && g->library == f->library) {
                f->layoutRegistrars.push_back(g);
            }
        }
    }
}

// The passes depend on one another, so their order matters. An error in any of them throws at once
// and leaves the files partly resolved.
void ResolveSchemas(std::vector<SchemaFile*>& files, const std::vector<Library>& libraries) {
    Names names;
    for (const Library& l : libraries) {
        // Points into the caller's vector, which must not change while names is in use.
        names.libraries[l.name] = &l;
    }
    for (SchemaFile* f : files) {
        // With no libraries given, this check is off. Imported files are exempt, as they are from
        // the layering.
        if (!f->imported && !libraries.empty() && !names.libraries.count(f->library)) {
            throw SchemaError(f->path + ": its folder belongs to no library");
        }
        Declare(names, f);
    }
    // A pass of its own over all files: the checks after it follow base chains and member types
    // that may lead into any file.
    for (SchemaFile* f : files) {
        for (auto& r : f->records) {
            ResolveRecord(names, r.get());
        }
    }
    for (SchemaFile* f : files) {
        for (auto& r : f->records) {
            CheckRecord(r.get());
        }
        for (auto& t : f->tables) {
            BindRows(names, *t);
            // Needs the request and response records that BindRows has just set on the rows.
            PlaceFactories(*t);
        }
    }
    CheckBorrowedNames(names, files);
    ResolveCatalogues(names, files);
    // Needs the catalogue's table, which ResolveCatalogues sets.
    ResolveCatalogueParts(files);
    ResolveRegistries(names, files);
    CheckPayloads(names, files);
    // Walks resolved member types, so it has to come after ResolveRecord; a record not linked yet
    // would be left out of the copy.
    PropagateClone(files);
    ResolveLayoutRecords(files);
}

}  // namespace schemagen
