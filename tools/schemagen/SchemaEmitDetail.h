// The parts of C++ generation that the emitter's files share, for those files only.
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SchemaModel.h"

namespace schemagen::detail {

// ---- names and types (SchemaEmitDetail.cpp) ----

/// A C++ string literal's contents for `text`.
std::string Escaped(const std::string& text);
/// The fully qualified name of a record ("::wendle::MsgRspApply_Data"), for base clauses,
/// definitions and nested-name use.
std::string FullName(const Record& r);
/// The record as a type.
std::string TypeName(const Record& r);
/// The fully qualified name of an enum.
std::string FullName(const Enum& e);
/// True for a use of a value record that no `shared` member marker turns into a shared pointer.
bool HeldByValue(const TypeRef& t);
/// The C++ type of a record member's type.
/// `arenaLists`: its lists (bool lists aside) are eng::json::ArenaList, as an arena record's are.
std::string CppType(const TypeRef& t, bool arenaLists = false);
/// The C++ type of a member: its type, behind a shared pointer when it is a nullable list or map.
/// `arenaLists` as for CppType; a nullable member keeps plain vectors.
std::string FieldCppType(const Field& f, bool arenaLists = false);
/// `doc` as "///" lines under `indent`.
std::string DocLines(const std::string& doc, const std::string& indent);
/// True when a member of `r` takes `name`: an alias of that name could not stand beside it.
bool MemberNamed(const Record& r, const std::string& name);
/// An enum at namespace scope, with its defined values.
void EmitEnum(std::ostringstream& h, const Enum& e);
/// The generated header of a file.
std::string HeaderOf(const SchemaFile* f);
/// The header that declares the class a table row names.
std::string HeaderOfClass(const Record* r);

// ---- command tables and event catalogues (SchemaCatalogueEmitter.cpp) ----

/// The events of a table, each once, in the order of their first row, with their commands.
std::vector<std::pair<std::string, std::vector<std::string>>> EventsOf(const Table& t);
/// The records of a catalogue, in its scope.
void EmitCatalogue(std::ostringstream& h, const Catalogue& c);
/// The functions returning a table's rows and its event rows.
void EmitRows(std::ostringstream& s, const Table& t);
/// The factories of a file's classes that tables of other files bind, for the tables of namespace `ns`.
void EmitFactories(std::ostringstream& s, const SchemaFile& file, const std::string& ns);
/// What a catalogue part compiles in namespace `ns`: the records' firings (in the table's namespace)
/// and bus operations (in the catalogue's).
void EmitCataloguePart(std::ostringstream& s, const CataloguePart& part, const std::string& ns);

// ---- event payloads (SchemaPayloadEmitter.cpp) ----

/// What the payloads of a file name: forward declarations in the file's namespace (by name, then
/// the opaque enum declaration or empty for a struct), and the headers they need.
struct PayloadNeeds {
    std::map<std::string, std::string> declared;  // name -> underlying C++ type of an opaque enum, or "" for a struct
    std::set<std::string> headers;
};
/// Adds what a payload member of type `t` names to `out`.
void CollectPayloadNeeds(const TypeRef& t, const SchemaFile& file, PayloadNeeds& out);
/// The types a file declares for payloads to carry: opaque enums and forward-declared classes.
void EmitCarried(std::ostringstream& h, const SchemaFile& file);
/// The order a payload's constructor takes its members in: the declared one, else field order.
std::vector<const Field*> ConstructorArgs(const Record& p);
/// The payloads of a file, each in its scope.
void EmitPayloads(std::ostringstream& h, const SchemaFile& file);

// ---- payload manifests (SchemaManifestEmitter.cpp) ----

/// Whether a file declares payloads or an event catalogue, and so has a manifest.
bool HasManifest(const SchemaFile& file);
/// The name of a file's payload manifest function: its stem's last part and "Manifest".
std::string ManifestFunction(const SchemaFile& file);
/// The manifest of a file's payloads: the declarations of what parts compile into `decls`, its
/// tables into `anon`, its function into `defs`.
void EmitManifest(std::ostringstream& decls, std::ostringstream& anon, std::ostringstream& defs,
                  const SchemaFile& file);

}  // namespace schemagen::detail
