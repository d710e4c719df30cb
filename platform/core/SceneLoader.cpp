// Index:
//   Where, PartLoad     - the place of a value; the value readers parts share
//   ObjectBuilder       - one load: builds objects, hands each part to its reader, collects
//                         references, bindings and the checks readers ask for
//   field values        - setting one script field from its JSON value
//   resolution          - references, bindings and checks, once every object exists
//   SceneLoader         - the public entry points
#include "platform/core/SceneLoader.h"

#include "platform/core/ClosestName.h"
#include "platform/core/CoreParts.h"
#include "platform/core/JsonFile.h"
#include "platform/core/ScriptRegistry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

using nlohmann::json;

// Empty parts are skipped, so a problem of a whole file reads "file: message" and a full one
// "scenes/Main.json: Menu/Play: position: expected two numbers [x, y]".
std::string LoadProblem::text() const {
    std::string out = file;
    for (const std::string* part : {&objectPath, &field}) {
        if (!part->empty()) {
            out += ": " + *part;
        }
    }
    return out + ": " + message;
}

// Extends the field with a dot: at("class") on the field "scripts[0]" gives "scripts[0].class".
// The object path stays as it is.
Where Where::at(const std::string& subField) const {
    return {file, objectPath, field.empty() ? subField : field + "." + subField};
}

LoadProblem Where::problem(std::string message) const {
    return {file, objectPath, field, std::move(message)};
}

namespace {

// Largest coordinate or size a file may use, in design pixels: far beyond any screen, small
// enough that arithmetic on it stays exact and finite.
constexpr double kLargestCoordinate = 1.0e6;

} // namespace

// Like the other readers here, it reports the problem itself and leaves out untouched on failure,
// so a caller may pass the live field and keep its earlier value.
bool PartLoad::readBool(const json& v, bool& out, const Where& where) {
    if (!v.is_boolean()) {
        problem(where, "expected true or false");
        return false;
    }
    out = v.get<bool>();
    return true;
}

// The range is tested on the double, before the value is narrowed to float. Both limits are
// themselves allowed.
bool PartLoad::readNumber(const json& v, float& out, const Where& where) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) ||
        std::fabs(v.get<double>()) > kLargestCoordinate) {
        problem(where, "expected a number between -1000000 and 1000000");
        return false;
    }
    out = v.get<float>();
    return true;
}

// Reads into a local first, so that a bad second number never leaves out half changed. When the
// first number is bad the second is not looked at, which gives one problem for the pair.
bool PartLoad::readVec2(const json& v, Vec2& out, const Where& where) {
    if (!v.is_array() || v.size() != 2) {
        problem(where, "expected two numbers [x, y]");
        return false;
    }
    Vec2 value;
    if (!readNumber(v[0], value.x, where) || !readNumber(v[1], value.y, where)) {
        return false;
    }
    out = value;
    return true;
}

namespace {

// Deepest nesting of objects, prefab contents included: building, finding and drawing objects
// recurse once per level. One file stays below it by its JSON nesting limit; a chain of
// prefabs inside prefabs could go past it.
constexpr int kDeepestObjectNesting = 128;

// The keys the loader reads itself; part readers add theirs.
const std::set<std::string>& builtInKeys() {
    // A key that is neither here nor the key of a part reader is reported as unknown, and one
    // problem is enough to reject the load, so a new built-in key has to be added here as well as
    // read. "note" is accepted, but the loader does nothing with it.
    static const std::set<std::string> keys{"name",     "active", "position", "size",   "scale",
                                            "rotation", "alpha",  "sprite",   "prefab", "scripts",
                                            "children", "note",   "tags"};
    return keys;
}

// With an empty base the name stands alone, so root paths carry no leading slash. The results are
// looked up among the SceneObject::path() strings in resolve, so both must be spelled alike.
std::string joinPath(const std::string& base, const std::string& name) {
    return base.empty() ? name : base + "/" + name;
}

// A reference from a script field to an object, resolved once the whole scene exists.
struct PendingReference {
    // A plain pointer: the script must stay at its address until resolve has run. The tree that
    // holds it is kept by buildRoots until then.
    Script* script;
    const FieldInfo* field;
    // The index in the record list for a field of a record; 0 for a field of the script itself.
    std::size_t element;
    std::string path; // full path from the roots
    Where where;
};

// An object reference a part reader made (shownWhile), resolved once the whole scene exists.
struct PendingPartReference {
    // Where the reference stands in the file, not where it points; problems are reported there.
    Where where;
    std::string path; // full path from the roots
    std::function<void(SceneObject*)> refer;
};

// A button binding, resolved once the whole scene exists.
struct PendingBinding {
    Where where;
    std::string targetPath; // full path from the roots; "" for a live call
    OperationCall call;
    std::function<void(SceneObject*)> bind;
};

// A check a part reader asked for, run once the whole scene exists.
struct LaterCheck {
    Where where;
    SceneObject* owner;
    std::string path; // the call's target from the roots, or the child path below the owner
    bool isCall;      // a call, or a child path
    bool live;
    OperationCall call;
};

// Builds one document in two phases. build is called for each root and sets every plain value at
// once, while whatever names another object is only queued, since that object may come later in
// the file. resolve is then called once with the finished roots and works through the queues.
// Problems do not stop the load: they go to the caller's list, and buildRoots decides at the end
// whether the result may be used.
class ObjectBuilder final : public PartLoad {
  public:
    // `wholeScene` is false for a prefab built alone, whose calls may reach objects of the
    // scene around it that are not there yet.
    ObjectBuilder(const ScriptRegistry& registry, const AssetPaths& assets,
                  const std::vector<PartReader>& parts, bool checkSprites, bool wholeScene,
                  std::vector<LoadProblem>& problems)
        : registry_(registry), assets_(assets), parts_(parts), checkSprites_(checkSprites),
          wholeScene_(wholeScene), problems_(problems) {}

    void problem(const Where& where, std::string message) override {
        problems_.push_back(where.problem(std::move(message)));
    }
    void checkCallLater(const Where& where, SceneObject& owner, const std::string& targetPath,
                        bool live, const OperationCall& call) override {
        // The path is kept as given, without base_ in front. An empty path that is not live stands
        // for the owner itself, as runLaterChecks reads it.
        laterChecks_.push_back({where, &owner, targetPath, true, live, call});
    }
    void checkChildLater(const Where& where, SceneObject& owner,
                         const std::string& childPath) override {
        // The path is relative to the owner, so it needs no base. The call stays empty because
        // isCall is false and nothing reads it.
        laterChecks_.push_back({where, &owner, childPath, false, false, {}});
    }
    void bindLater(const Where& where, const std::string& targetPath, const OperationCall& call,
                   std::function<void(SceneObject*)> bind) override {
        // An empty target must stay empty, because resolveBindings takes that as a live call;
        // joined with the base "Menu" it would become the path "Menu/". A target "Play" under that
        // base becomes "Menu/Play".
        bindings_.push_back(
            {where, targetPath.empty() ? "" : joinPath(base_, targetPath), call, std::move(bind)});
    }
    void referLater(const Where& where, const std::string& path,
                    std::function<void(SceneObject*)> refer) override {
        // Uses base_ and is therefore right only while applyParts is running the readers, which is
        // when base_ belongs to the object being read.
        partReferences_.push_back({where, joinPath(base_, path), std::move(refer)});
    }
    // The form of the name is checked in every load; checkSprites_ turns off only the search on
    // disk.
    void checkSprite(const std::string& name, const Where& where) override {
        if (!AssetPaths::isSafeName(name)) {
            problem(where, "\"" + name + "\" is not a sprite name");
        } else if (checkSprites_ && !spritesFound_.count(name)) {
            // A sprite is looked up once per file: scenes name the same few sprites many times.
            if (assets_.sprite(name)) {
                spritesFound_.insert(name);
            } else {
                // A missing sprite is not remembered, so each place that names it gets a problem
                // of its own.
                problem(where, "no sprite \"" + name + "\" (art/" + name + ".svg or .png)");
            }
        }
    }

    // Builds an object from its JSON; `parentPath` places it, `base` is where its references
    // start (the scene root, or the root of the prefab instance it belongs to).
    std::unique_ptr<SceneObject> build(const json& j, const std::string& file,
                                       const std::string& parentPath, const std::string& base,
                                       const std::string* nameOverride = nullptr);

    // Resolves every reference and binding against the finished roots, and runs the checks.
    void resolve(const std::vector<std::unique_ptr<SceneObject>>& roots);

  private:
    // The keys, parts, scripts and children of an object (of a prefab instance: on top of the
    // prefab's); `at` is the object (field empty).
    void apply(const json& j, SceneObject& o, const Where& at, const std::string& base);
    void applyCommon(const json& j, SceneObject& o, const Where& at);
    void applyParts(const json& j, SceneObject& o, const Where& at, const std::string& base);
    void addScripts(const json& list, SceneObject& o, const Where& at, const std::string& base);
    void addChildren(const json& list, SceneObject& o, const Where& at, const std::string& base);
    // Sets one field, or queues it when it is a reference. element picks the record within a list,
    // and where must already name the field, since problems are reported exactly there.
    void setField(Script& script, const FieldInfo& field, std::size_t element, const json& value,
                  const Where& where, const std::string& base);
    bool isKnownKey(const std::string& key) const {
        return builtInKeys().count(key) ||
               std::any_of(parts_.begin(), parts_.end(),
                           [&](const PartReader& part) { return part.key == key; });
    }
    void resolveReferences(const std::map<std::string, SceneObject*>& byPath);
    void resolveBindings(const std::map<std::string, SceneObject*>& byPath);
    void runLaterChecks(const std::map<std::string, SceneObject*>& byPath);

    const ScriptRegistry& registry_;
    const AssetPaths& assets_;
    const std::vector<PartReader>& parts_;
    // False leaves out the disk lookup for sprites, for loads that need not have the art at hand.
    bool checkSprites_;
    std::set<std::string> spritesFound_; // sprite names already found on disk
    bool wholeScene_;
    std::vector<LoadProblem>& problems_;
    // The prefabs whose contents are being built right now, outermost first. A name found here
    // again would recurse without end.
    std::vector<std::string> prefabStack_;
    int childDepth_ = 0; // how many objects lie above the ones being built (0 for roots)
    std::string base_;   // where the references of the part being read start
    std::vector<PendingReference> references_;
    std::vector<PendingPartReference> partReferences_;
    std::vector<PendingBinding> bindings_;
    std::vector<LaterCheck> laterChecks_;
};

// Returns null only before an object has been made or when the prefab's own build returned null.
// Once an object exists it is always returned, whatever problems its keys have, and this keeps the
// script and owner pointers in the queues valid until resolve.
std::unique_ptr<SceneObject> ObjectBuilder::build(const json& j, const std::string& file,
                                                  const std::string& parentPath,
                                                  const std::string& base,
                                                  const std::string* nameOverride) {
    // Until the name is known the object has no path of its own, so problems up to that point are
    // placed at its parent.
    const Where parent{file, parentPath, ""};
    if (!j.is_object()) {
        problem(parent, "an object must be a JSON object");
        return nullptr;
    }
    std::string name;
    // The root of a prefab's contents takes the name of the instance, whatever name the prefab
    // file gives it. The prefab "Card" placed as "Left" under "Menu" thus has the path
    // "Menu/Left", and two instances can be told apart.
    if (nameOverride) {
        name = *nameOverride;
    } else if (j.contains("name") && j["name"].is_string() &&
               !j["name"].get<std::string>().empty()) {
        name = j["name"].get<std::string>();
    } else {
        problem(parent.at("name"), "every object needs a non-empty text name");
        return nullptr;
    }
    // The slash separates the names in a path, so an object "A/B" could not be told from a child
    // "B" of "A".
    if (name.find('/') != std::string::npos) {
        problem(parent.at("name"), "\"" + name + "\" must not contain '/'");
        return nullptr;
    }
    const Where at{file, joinPath(parentPath, name), ""};
    // Unknown keys do not stop the build: the rest of the object is still read, so that one load
    // reports as many problems as it can.
    for (const auto& [key, value] : j.items()) {
        if (!isKnownKey(key)) {
            problem(at.at(key), "unknown key");
        }
    }

    if (j.contains("prefab") && !nameOverride) {
        const json& prefabName = j["prefab"];
        if (!prefabName.is_string() || !AssetPaths::isSafeName(prefabName.get<std::string>())) {
            problem(at.at("prefab"), "expected a prefab name");
            return nullptr;
        }
        const std::string prefab = prefabName.get<std::string>();
        // Catches longer circles too: if A holds B and B holds A, the stack is [A, B] when A comes
        // up again. Two instances of A side by side are fine, as the first has been popped by
        // then.
        for (const auto& open : prefabStack_) {
            if (open == prefab) {
                problem(at.at("prefab"), "prefab \"" + prefab + "\" includes itself");
                return nullptr;
            }
        }
        // Problems within the contents are reported against the prefab's own file, while a wrong
        // or missing prefab name is reported at the instance that uses it.
        const Where prefabFile{"prefabs/" + prefab + ".json", "", ""};
        std::string text;
        assets_.noteLinkOut(assets_.prefab(prefab));
        if (!readJsonFile(assets_.prefab(prefab), text)) {
            problem(at.at("prefab"), "no prefab file for \"" + prefab + "\"");
            return nullptr;
        }
        // Checked on the raw text, so that a file over the limits never reaches the parser.
        if (auto tooLarge = jsonLimitProblem(text)) {
            problem(prefabFile, *tooLarge);
            return nullptr;
        }
        json content;
        try {
            content = parseJson(text);
        } catch (const json::exception& e) {
            problem(prefabFile, jsonProblem(text, e));
            return nullptr;
        }
        prefabStack_.push_back(prefab);
        // The base becomes the path of this instance, so references in the prefab file start at
        // the prefab's root: "Buy" in an instance at "Menu/Shop" means "Menu/Shop/Buy". The
        // instance's own keys are applied below with the outer base, so theirs still start where
        // the file around them starts.
        auto object = build(content, prefabFile.file, parentPath, at.objectPath, &name);
        // Popped before the instance's own keys are applied, so a child added by the instance may
        // use the same prefab again; that ends, because the children written in the file do.
        prefabStack_.pop_back();
        if (!object) {
            return nullptr;
        }
        // The instance's own keys override the prefab's and add scripts and children.
        apply(j, *object, at, base);
        return object;
    }

    auto object = std::make_unique<SceneObject>(name);
    apply(j, *object, at, base);
    return object;
}

// Runs more than once on the object of a prefab instance: first with the prefab's contents, then
// with the instance's keys. Hence a missing key must leave the object alone and never reset it to
// a default, and scripts and children are added to those already there.
void ObjectBuilder::apply(const json& j, SceneObject& o, const Where& at, const std::string& base) {
    applyCommon(j, o, at);
    applyParts(j, o, at, base);
    if (j.contains("scripts")) {
        addScripts(j["scripts"], o, at, base);
    }
    if (j.contains("children")) {
        addChildren(j["children"], o, at, base);
    }
}

// A value that cannot be read leaves what the object had, either its default or the prefab's
// value.
void ObjectBuilder::applyCommon(const json& j, SceneObject& o, const Where& at) {
    if (bool active = true;
        j.contains("active") && readBool(j["active"], active, at.at("active"))) {
        // Built objects are not in an engine yet, so this wakes nothing.
        o.setActive(active);
    }
    if (j.contains("position")) {
        readVec2(j["position"], o.transform.position, at.at("position"));
    }
    if (j.contains("size")) {
        readVec2(j["size"], o.transform.size, at.at("size"));
    }
    if (j.contains("scale")) {
        readNumber(j["scale"], o.transform.scale, at.at("scale"));
    }
    if (j.contains("rotation")) {
        readNumber(j["rotation"], o.transform.rotation, at.at("rotation"));
    }
    if (j.contains("alpha")) {
        readNumber(j["alpha"], o.transform.alpha, at.at("alpha"));
    }
    if (j.contains("tags")) {
        const json& tags = j["tags"];
        // is_array has to come first, because all_of would otherwise walk a value that is no list.
        // An empty list passes.
        const bool texts =
            tags.is_array() &&
            std::all_of(tags.begin(), tags.end(), [](const json& t) { return t.is_string(); });
        if (texts) {
            // The list replaces the earlier one as a whole: an instance with tags does not keep
            // those of its prefab, and an empty list clears them.
            o.tags = tags.get<std::vector<std::string>>();
        } else {
            problem(at.at("tags"), "expected a list of words");
        }
    }
    if (j.contains("sprite")) {
        if (j["sprite"].is_string()) {
            o.sprite = j["sprite"].get<std::string>();
            checkSprite(o.sprite, at.at("sprite"));
        } else {
            problem(at.at("sprite"), "expected a sprite name");
        }
    }
}

void ObjectBuilder::applyParts(const json& j, SceneObject& o, const Where& at,
                               const std::string& base) {
    // Set before any reader runs, since bindLater and referLater put it in front of the paths they
    // get. It need not be restored afterwards: children are built only once this method is done,
    // and every object sets it anew.
    base_ = base;
    // Readers run in the order of parts_, core's own first, and not in the order of the keys in
    // the file.
    for (const PartReader& part : parts_) {
        if (j.contains(part.key)) {
            part.read(j[part.key], o, at.at(part.key), *this);
        }
    }
}

void ObjectBuilder::addScripts(const json& list, SceneObject& o, const Where& at,
                               const std::string& base) {
    if (!list.is_array()) {
        problem(at.at("scripts"), "expected a list of scripts");
        return;
    }
    // A bad entry is reported and skipped, and the others are still read. The scripts of an
    // instance come after those of its prefab, since each entry makes a new script and none is
    // looked up by class.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Where entryAt = at.at("scripts[" + std::to_string(i) + "]");
        const json& entry = list[i];
        if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) {
            problem(entryAt.at("class"), "expected a script class name");
            continue;
        }
        const std::string className = entry["class"].get<std::string>();
        const ScriptClass* scriptClass = registry_.find(className);
        if (!scriptClass) {
            // An unknown class is a problem of this entry only; its fields are not read, as there
            // is no class to check them against.
            problem(entryAt.at("class"), "unknown script class \"" + className + "\"" +
                                             didYouMean(className, registry_.names()));
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "class" && key != "fields") {
                problem(entryAt.at(key), "unknown key");
            }
        }
        // The script is attached before its fields are read, because setField writes straight into
        // it and queues its address for references. An entry without fields still adds the script.
        Script& script = o.addScript(registry_.create(*scriptClass));
        if (!entry.contains("fields")) {
            continue;
        }
        const json& fields = entry["fields"];
        if (!fields.is_object()) {
            problem(entryAt.at("fields"), "expected an object of field values");
            continue;
        }
        for (const auto& [name, value] : fields.items()) {
            // Fields are named "CLASS.FIELD", as tools and check print them.
            const Where fieldAt = at.at(className + "." + name);
            const FieldInfo* field = scriptClass->findField(name);
            if (!field) {
                // A name that exists as class-level state gets its own message, so that it is not
                // mistaken for a spelling error.
                problem(fieldAt, scriptClass->findStatic(name)
                                     ? "class-level state cannot be set from scene data"
                                     : "unknown field of " + className +
                                           didYouMean(name, scriptClass->fieldNames()));
                continue;
            }
            // Element 0, as this is a field of the script itself; only setField passes other
            // indexes, for the records of a list.
            setField(script, *field, 0, value, fieldAt, base);
        }
    }
}

void ObjectBuilder::addChildren(const json& list, SceneObject& o, const Where& at,
                                const std::string& base) {
    if (!list.is_array()) {
        problem(at.at("children"), "expected a list of objects");
        return;
    }
    // The children would lie childDepth_ + 2 levels down, counting roots as level 1.
    if (childDepth_ + 1 == kDeepestObjectNesting) {
        problem(at.at("children"), "objects nested deeper than " +
                                       std::to_string(kDeepestObjectNesting) +
                                       " levels (prefab contents count)");
        return;
    }
    // A parent at level 127 gets here with childDepth_ at 126, and its children lie at level 128,
    // the deepest allowed. With 127 the test above refuses the list. Testing for equality is
    // enough, because the depth grows by one at a time.
    ++childDepth_;
    for (const json& child : list) {
        // A child that could not be built is left out and its siblings are still read. Children
        // share the base of their parent, so a reference means the same at every depth of one
        // file.
        if (auto built = build(child, at.file, at.objectPath, base)) {
            o.adoptChild(std::move(built));
        }
    }
    // Undone once the whole list is built, so that the objects that follow in the parent's list
    // are counted from their own level.
    --childDepth_;
}

// ---- field values ---------------------------------------------------------------------------

void ObjectBuilder::setField(Script& script, const FieldInfo& field, std::size_t element,
                             const json& value, const Where& where, const std::string& base) {
    // Problems of the value as a whole go to the field itself; those within a record list carry
    // the index and key of the record.
    auto fail = [&](const std::string& message) { problem(where, message); };
    switch (field.type) {
    case FieldType::Records: {
        if (!value.is_array()) {
            fail("expected a list of " + field.typeWord);
            return;
        }
        const RecordArray& records = *field.records;
        // The list gets its length before any record is filled, because the calls below address
        // the records by index.
        records.resize(script, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& item = value[i];
            // Extends the field name with the index: a key "Price" in the third record of
            // "Shop.Items" is reported as "Shop.Items[2].Price".
            const Where at{where.file, where.objectPath,
                           where.field + "[" + std::to_string(i) + "]"};
            if (!item.is_object()) {
                problem(at, "expected an object");
                continue;
            }
            for (const auto& [key, sub] : item.items()) {
                const FieldInfo* elementField = nullptr;
                for (const auto& f : records.elementFields) {
                    if (f.name == key) {
                        elementField = &f;
                    }
                }
                const Where subWhere = at.at(key);
                // An internal field of a record is treated like an unknown one, and the names
                // offered as suggestions leave it out as well.
                if (!elementField || elementField->type == FieldType::Opaque) {
                    std::vector<std::string> known;
                    for (const auto& f : records.elementFields) {
                        if (f.type != FieldType::Opaque) {
                            known.push_back(f.name);
                        }
                    }
                    problem(subWhere, "unknown field" + didYouMean(key, known));
                    continue;
                }
                // The same method sets the record's field, now with i as the element, so records
                // follow the same rules for types, sprites and references as plain fields.
                setField(script, *elementField, i, sub, subWhere, base);
            }
        }
        return;
    }
    case FieldType::Opaque:
        fail("this field is internal and cannot be set from scene data");
        return;
    default:
        break;
    }
    // Record lists and internal fields have returned by now. The slot must hold the alternative
    // that belongs to field.type: std::get throws std::bad_variant_access on any other.
    FieldSlot slot = field.slot(&script, element);
    switch (field.type) {
    case FieldType::Bool:
        if (value.is_boolean()) {
            *std::get<bool*>(slot) = value.get<bool>();
        } else {
            fail("expected true or false");
        }
        return;
    case FieldType::Int:
        // A number written as 5.0 is a floating-point value to the JSON library and is refused
        // here, although it is whole.
        if (value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
            value.get<long long>() <= INT32_MAX) {
            *std::get<int*>(slot) = value.get<int>();
        } else {
            fail("expected a whole number (32-bit)");
        }
        return;
    case FieldType::Float:
        if (!value.is_number()) {
            fail("expected a number");
        } else if (!std::isfinite(value.get<double>()) ||
                   std::fabs(value.get<double>()) > kLargestCoordinate) {
            // Said apart from a wrong type: a float field would silently turn 1e300 into inf.
            fail("expected a number between -1000000 and 1000000");
        } else {
            *std::get<float*>(slot) = value.get<float>();
        }
        return;
    case FieldType::Text:
        if (value.is_string()) {
            *std::get<std::string*>(slot) = value.get<std::string>();
        } else {
            fail("expected a text");
        }
        return;
    case FieldType::Sprite:
        if (value.is_string()) {
            // The name is stored before it is checked. If the check fails, the problem it reports
            // makes buildRoots drop the object anyway.
            std::get<SpriteRef*>(slot)->name = value.get<std::string>();
            checkSprite(value.get<std::string>(), where);
        } else {
            fail("expected a sprite name");
        }
        return;
    case FieldType::Clip:
        // Only the form of the name is checked here; whether there is such a sound is not asked.
        if (value.is_string() && AssetPaths::isSafeName(value.get<std::string>())) {
            std::get<ClipRef*>(slot)->name = value.get<std::string>();
        } else {
            fail("expected a sound clip name");
        }
        return;
    default: // references
        // A null queues nothing and leaves the field untouched.
        if (value.is_null()) {
            return;
        }
        if (!value.is_string() || value.get<std::string>().empty()) {
            fail("expected an object path");
            return;
        }
        // Queued in the order of reading, the prefab's references before those of its instance.
        // resolveReferences keeps that order, so where both set the same field of the same script
        // the later one would win. A path "Play" under the base "Menu" is stored as "Menu/Play".
        references_.push_back(
            {&script, &field, element, joinPath(base, value.get<std::string>()), where});
        return;
    }
}

// ---- resolution -----------------------------------------------------------------------------

void ObjectBuilder::resolve(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    // Built once all roots are complete, so a reference may point forward in the file or into
    // another root. emplace keeps the first object visited when two have the same path, and a
    // reference to that path means that one.
    std::map<std::string, SceneObject*> byPath;
    for (const auto& root : roots) {
        root->visit([&](SceneObject& o) { byPath.emplace(o.path(), &o); });
    }
    resolveReferences(byPath);
    for (const auto& ref : partReferences_) {
        if (const auto found = byPath.find(ref.path); found != byPath.end()) {
            // The reader's function is called only with an object that was found, never with null.
            // Otherwise the problem is reported and the part stays as its reader left it.
            ref.refer(found->second);
        } else {
            problem(ref.where, "no object at path \"" + ref.path + "\"");
        }
    }
    resolveBindings(byPath);
    runLaterChecks(byPath);
}

void ObjectBuilder::resolveReferences(const std::map<std::string, SceneObject*>& byPath) {
    for (const auto& ref : references_) {
        auto fail = [&](const std::string& message) { problem(ref.where, message); };
        const auto found = byPath.find(ref.path);
        if (found == byPath.end()) {
            fail("no object at path \"" + ref.path + "\"");
            continue;
        }
        SceneObject* target = found->second;
        // The slot is asked for again from the script and the element; setField kept the index and
        // not an address.
        FieldSlot slot = ref.field->slot(ref.script, ref.element);
        if (ref.field->type == FieldType::Object) {
            *std::get<SceneObject**>(slot) = target;
        } else if (ref.field->type == FieldType::Part) {
            const PartSlot& partSlot = std::get<PartSlot>(slot);
            // The file names only the object; the type of the field decides which of its parts is
            // meant. A field for a particle effect with the path "Stars" gets the particle effect
            // of "Stars", and it is a problem if that object carries none.
            if (Part* part = target->partOf(*partSlot.type)) {
                partSlot.point(part);
            } else {
                fail("object \"" + ref.path + "\" has no " + partSlot.type->traits.name);
            }
        }
    }
}

// The same guard for every binding, as for every clip event: CallCheck.h.
void ObjectBuilder::resolveBindings(const std::map<std::string, SceneObject*>& byPath) {
    for (const auto& binding : bindings_) {
        // Stays null for a live call, the one kind of binding with an empty path. checkCall and
        // bind then both receive null and must accept it.
        SceneObject* target = nullptr;
        if (!binding.targetPath.empty()) {
            const auto found = byPath.find(binding.targetPath);
            if (found == byPath.end()) {
                problem(binding.where.at("target"),
                        "no object at path \"" + binding.targetPath + "\"");
                continue;
            }
            target = found->second;
        }
        // The check comes before bind, so a part is never handed a call that was refused.
        // checked.field() says which key of the binding is at fault, and the problem is placed
        // there.
        if (const CallCheck checked = checkCall(registry_, binding.call, target);
            !checked.valid()) {
            problem(binding.where.at(checked.field()), checked.message);
            continue;
        }
        binding.bind(target);
    }
}

void ObjectBuilder::runLaterChecks(const std::map<std::string, SceneObject*>& byPath) {
    for (const LaterCheck& later : laterChecks_) {
        if (!later.isCall) {
            // Searched from the owner and not in byPath, since the path is relative and the owner
            // may sit anywhere in the tree.
            if (!later.owner->findPath(later.path)) {
                problem(later.where, "no child at path \"" + later.path + "\"");
            }
            continue;
        }
        const SceneObject* target = nullptr;
        if (!later.live) {
            // An empty path skips the lookup and means the owner. For any other path a miss gives
            // a null target, which is a problem only when the whole scene is there to search.
            const auto it = later.path.empty() ? byPath.end() : byPath.find(later.path);
            target = later.path.empty() ? later.owner : it == byPath.end() ? nullptr : it->second;
            // A prefab built alone cannot know the objects of the scene it will sit in.
            if (!target && wholeScene_) {
                problem(later.where, "no object at path \"" + later.path + "\"");
                continue;
            }
        }
        // Live calls, and in a prefab built alone the calls whose target was not found, come here
        // with a null target, so the call is still checked as far as that is possible without the
        // object.
        if (const CallCheck checked = checkCall(registry_, later.call, target); !checked.valid()) {
            problem(later.where, checked.message);
        }
    }
}

// Gives either all roots of the document or none: one problem anywhere, even an unknown key,
// empties the result. Callers therefore never see a scene with objects or references left out.
std::vector<std::unique_ptr<SceneObject>>
buildRoots(const ScriptRegistry& registry, const AssetPaths& assets,
           const std::vector<PartReader>& parts, bool checkSprites, bool wholeScene,
           const std::string& file, const json& document, std::vector<LoadProblem>& problems) {
    std::vector<std::unique_ptr<SceneObject>> roots;
    // The caller's list may already hold problems of other files, so only growth counts: with 3
    // entries before and 3 after, this load succeeded.
    const std::size_t before = problems.size();
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        problems.push_back({file, "", "objects", "a scene file needs a list \"objects\""});
        return roots;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "objects" && key != "note") {
            problems.push_back({file, "", key, "unknown key"});
        }
    }
    // One builder serves one document: its queues and its record of sprites found are not shared
    // with other loads.
    ObjectBuilder builder(registry, assets, parts, checkSprites, wholeScene, problems);
    for (const json& j : document["objects"]) {
        // Roots have no parent and their references start at the scene root, hence the two empty
        // paths.
        if (auto object = builder.build(j, file, "", "")) {
            roots.push_back(std::move(object));
        }
    }
    // Runs even when building has already reported problems, so that bad paths show up in the same
    // load. An object that could not be built may thus also cause a "no object at path" problem
    // wherever it is referred to.
    builder.resolve(roots);
    if (problems.size() != before) {
        roots.clear();
    }
    return roots;
}

} // namespace

// ---- SceneLoader ----------------------------------------------------------------------------

SceneLoader::SceneLoader(const ScriptRegistry& registry, AssetPaths assets,
                         std::vector<PartReader> parts)
    : registry_(registry), assets_(std::move(assets)), parts_(coreParts()) {
    // The modules' parts after core's own.
    parts_.insert(parts_.end(), parts.begin(), parts.end());
}

std::vector<std::unique_ptr<SceneObject>>
SceneLoader::loadScene(const std::string& name, std::vector<LoadProblem>& problems) const {
    const std::string file = "scenes/" + name + ".json";
    // Tested before the name is used to look up a file. A slash is refused here whatever
    // isSafeName makes of it, so scene names have no folders.
    if (!AssetPaths::isSafeName(name) || name.find('/') != std::string::npos) {
        problems.push_back({file, "", "", "\"" + name + "\" is not a scene name"});
        return {};
    }
    std::string text;
    assets_.noteLinkOut(assets_.scene(name));
    if (!readJsonFile(assets_.scene(name), text)) {
        problems.push_back({file, "", "", "no scene file for \"" + name + "\""});
        return {};
    }
    return loadSceneText(file, text, problems);
}

// Takes the text from the caller; file serves only to label problems and is not opened. Prefabs
// named in the text are still read through assets_.
std::vector<std::unique_ptr<SceneObject>>
SceneLoader::loadSceneText(const std::string& file, const std::string& text,
                           std::vector<LoadProblem>& problems) const {
    if (auto tooLarge = jsonLimitProblem(text)) {
        problems.push_back({file, "", "", *tooLarge});
        return {};
    }
    json document;
    try {
        // Only exceptions of the JSON library become load problems; others pass through to the
        // caller.
        document = parseJson(text);
    } catch (const json::exception& e) {
        problems.push_back({file, "", "", jsonProblem(text, e)});
        return {};
    }
    return buildRoots(registry_, assets_, parts_, checkSprites_, true, file, document, problems);
}

std::unique_ptr<SceneObject> SceneLoader::loadPrefab(const std::string& name,
                                                     std::vector<LoadProblem>& problems) const {
    // Wraps the prefab in a scene of one object that is an instance of it, such as {"objects":
    // [{"name": "Card", "prefab": "Card"}]}. Checks of the name, circles and nesting are thus the
    // same as in a scene. The object takes the prefab's name.
    json document = {{"objects", json::array({{{"name", name}, {"prefab", name}}})}};
    // The false says that the scene around the prefab is absent, so a later check does not report
    // a call target merely because it was not found.
    auto roots = buildRoots(registry_, assets_, parts_, checkSprites_, false,
                            "prefabs/" + name + ".json", document, problems);
    // The document has one object, so there is one root on success; after any problem the list is
    // empty and the result is null.
    return roots.empty() ? nullptr : std::move(roots.front());
}

} // namespace engine
