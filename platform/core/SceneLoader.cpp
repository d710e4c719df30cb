// Index:
//   ObjectBuilder       - one load: builds objects, collects references and bindings
//   field values        - setting one script field from its JSON value
//   resolution          - references and button bindings, once every object exists
//   SceneLoader         - the public entry points
#include "platform/core/SceneLoader.h"

#include "platform/core/JsonFile.h"
#include "platform/core/ScriptRegistry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

using nlohmann::json;

std::string LoadProblem::text() const {
    std::string out = file;
    for (const std::string* part : {&objectPath, &field}) {
        if (!part->empty()) {
            out += ": " + *part;
        }
    }
    return out + ": " + message;
}

namespace {

PartParser animatorParser = nullptr;

// Largest coordinate or size a file may use, in design pixels: far beyond any screen, small
// enough that arithmetic on it stays exact and finite.
constexpr double kLargestCoordinate = 1.0e6;

// Deepest nesting of objects, prefab contents included: building, finding and drawing objects
// recurse once per level. One file stays below it by its JSON nesting limit; a chain of
// prefabs inside prefabs could go past it.
constexpr int kDeepestObjectNesting = 128;

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{
        "name",    "active",   "position", "size",     "scale",     "rotation",  "alpha",
        "sprite",  "prefab",   "button",   "collider", "camera",    "particles", "animator",
        "scripts", "children", "note",     "tags",     "shownWhile"};
    return keys;
}

std::string joinPath(const std::string& base, const std::string& name) {
    return base.empty() ? name : base + "/" + name;
}

// A reference from a script field to an object, resolved once the whole scene exists.
struct PendingReference {
    Script* script;
    const FieldInfo* field;
    std::size_t element;
    std::string path; // full path from the roots
    LoadProblem where;
};

// An object shown while another one is active, resolved once the whole scene exists.
struct PendingFollower {
    SceneObject* object;
    std::string path; // full path from the roots
    LoadProblem where;
};

// A button binding, resolved once the whole scene exists.
struct PendingBinding {
    Button* button;
    std::size_t index;
    std::string targetPath; // full path from the roots
    json bindingJson;
    LoadProblem where;
};

class ObjectBuilder {
  public:
    ObjectBuilder(const ScriptRegistry& registry, const AssetPaths& assets, bool checkSprites,
                  std::vector<LoadProblem>& problems)
        : registry_(registry), assets_(assets), checkSprites_(checkSprites), problems_(problems) {}

    // Builds an object from its JSON; `parentPath` places it, `base` is where its references
    // start (the scene root, or the root of the prefab instance it belongs to).
    std::unique_ptr<SceneObject> build(const json& j, const std::string& file,
                                       const std::string& parentPath, const std::string& base,
                                       const std::string* nameOverride = nullptr);

    // Resolves every reference and binding against the finished roots.
    void resolve(const std::vector<std::unique_ptr<SceneObject>>& roots);

  private:
    void problem(const std::string& file, const std::string& path, const std::string& field,
                 const std::string& message) {
        problems_.push_back({file, path, field, message});
    }
    void applyCommon(const json& j, SceneObject& o, const std::string& file,
                     const std::string& path);
    void applyParts(const json& j, SceneObject& o, const std::string& file, const std::string& path,
                    const std::string& base);
    void addScripts(const json& list, SceneObject& o, const std::string& file,
                    const std::string& path, const std::string& base);
    void addChildren(const json& list, SceneObject& o, const std::string& file,
                     const std::string& path, const std::string& base);
    void setField(Script& script, const FieldInfo& field, std::size_t element, const json& value,
                  const LoadProblem& where, const std::string& base);
    bool readVec2(const json& v, Vec2& out, const std::string& file, const std::string& path,
                  const std::string& field);
    bool readBool(const json& v, bool& out, const std::string& file, const std::string& path,
                  const std::string& field) {
        if (!v.is_boolean()) {
            problem(file, path, field, "expected true or false");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    bool readNumber(const json& v, float& out, const std::string& file, const std::string& path,
                    const std::string& field);
    void checkSprite(const std::string& name, const std::string& file, const std::string& path,
                     const std::string& field);

    const ScriptRegistry& registry_;
    const AssetPaths& assets_;
    bool checkSprites_;
    std::vector<LoadProblem>& problems_;
    std::vector<std::string> prefabStack_;
    int childDepth_ = 0; // how many objects lie above the ones being built (0 for roots)
    std::vector<PendingReference> references_;
    std::vector<PendingBinding> bindings_;
    std::vector<PendingFollower> followers_;
};

std::unique_ptr<SceneObject> ObjectBuilder::build(const json& j, const std::string& file,
                                                  const std::string& parentPath,
                                                  const std::string& base,
                                                  const std::string* nameOverride) {
    if (!j.is_object()) {
        problem(file, parentPath, "", "an object must be a JSON object");
        return nullptr;
    }
    std::string name;
    if (nameOverride) {
        name = *nameOverride;
    } else if (j.contains("name") && j["name"].is_string() &&
               !j["name"].get<std::string>().empty()) {
        name = j["name"].get<std::string>();
    } else {
        problem(file, parentPath, "name", "every object needs a non-empty text name");
        return nullptr;
    }
    if (name.find('/') != std::string::npos) {
        problem(file, parentPath, "name", "\"" + name + "\" must not contain '/'");
        return nullptr;
    }
    const std::string path = joinPath(parentPath, name);
    for (const auto& [key, value] : j.items()) {
        if (!objectKeys().count(key)) {
            problem(file, path, key, "unknown key");
        }
    }

    if (j.contains("prefab") && !nameOverride) {
        const json& prefabName = j["prefab"];
        if (!prefabName.is_string() || !AssetPaths::isSafeName(prefabName.get<std::string>())) {
            problem(file, path, "prefab", "expected a prefab name");
            return nullptr;
        }
        const std::string prefab = prefabName.get<std::string>();
        for (const auto& open : prefabStack_) {
            if (open == prefab) {
                problem(file, path, "prefab", "prefab \"" + prefab + "\" includes itself");
                return nullptr;
            }
        }
        const auto prefabPath = assets_.prefab(prefab);
        const std::string prefabFile = "prefabs/" + prefab + ".json";
        std::string text;
        assets_.noteLinkOut(prefabPath);
        if (!readJsonFile(prefabPath, text)) {
            problem(file, path, "prefab", "no prefab file for \"" + prefab + "\"");
            return nullptr;
        }
        if (auto tooLarge = jsonLimitProblem(text)) {
            problem(prefabFile, "", "", *tooLarge);
            return nullptr;
        }
        json content;
        try {
            content = parseJson(text);
        } catch (const json::exception& e) {
            problem(prefabFile, "", "", std::string("not valid JSON: ") + e.what());
            return nullptr;
        }
        prefabStack_.push_back(prefab);
        auto object = build(content, prefabFile, parentPath, path, &name);
        prefabStack_.pop_back();
        if (!object) {
            return nullptr;
        }
        // The instance's own keys override the prefab's and add scripts and children.
        applyCommon(j, *object, file, path);
        applyParts(j, *object, file, path, base);
        if (j.contains("scripts")) {
            addScripts(j["scripts"], *object, file, path, base);
        }
        if (j.contains("children")) {
            addChildren(j["children"], *object, file, path, base);
        }
        return object;
    }

    auto object = std::make_unique<SceneObject>(name);
    applyCommon(j, *object, file, path);
    applyParts(j, *object, file, path, base);
    if (j.contains("scripts")) {
        addScripts(j["scripts"], *object, file, path, base);
    }
    if (j.contains("children")) {
        addChildren(j["children"], *object, file, path, base);
    }
    return object;
}

bool ObjectBuilder::readNumber(const json& v, float& out, const std::string& file,
                               const std::string& path, const std::string& field) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) ||
        std::fabs(v.get<double>()) > kLargestCoordinate) {
        problem(file, path, field, "expected a number between -1000000 and 1000000");
        return false;
    }
    out = v.get<float>();
    return true;
}

bool ObjectBuilder::readVec2(const json& v, Vec2& out, const std::string& file,
                             const std::string& path, const std::string& field) {
    if (!v.is_array() || v.size() != 2) {
        problem(file, path, field, "expected two numbers [x, y]");
        return false;
    }
    Vec2 value;
    if (!readNumber(v[0], value.x, file, path, field) ||
        !readNumber(v[1], value.y, file, path, field)) {
        return false;
    }
    out = value;
    return true;
}

void ObjectBuilder::checkSprite(const std::string& name, const std::string& file,
                                const std::string& path, const std::string& field) {
    if (!AssetPaths::isSafeName(name)) {
        problem(file, path, field, "\"" + name + "\" is not a sprite name");
    } else if (checkSprites_ && !assets_.sprite(name)) {
        problem(file, path, field, "no sprite \"" + name + "\" (art/" + name + ".svg or .png)");
    }
}

void ObjectBuilder::applyCommon(const json& j, SceneObject& o, const std::string& file,
                                const std::string& path) {
    if (bool active = true;
        j.contains("active") && readBool(j["active"], active, file, path, "active")) {
        // Built objects are not in an engine yet, so this wakes nothing.
        o.setActive(active);
    }
    if (j.contains("position")) {
        readVec2(j["position"], o.transform.position, file, path, "position");
    }
    if (j.contains("size")) {
        readVec2(j["size"], o.transform.size, file, path, "size");
    }
    if (j.contains("scale")) {
        readNumber(j["scale"], o.transform.scale, file, path, "scale");
    }
    if (j.contains("rotation")) {
        readNumber(j["rotation"], o.transform.rotation, file, path, "rotation");
    }
    if (j.contains("alpha")) {
        readNumber(j["alpha"], o.transform.alpha, file, path, "alpha");
    }
    if (j.contains("tags")) {
        const json& tags = j["tags"];
        const bool texts =
            tags.is_array() &&
            std::all_of(tags.begin(), tags.end(), [](const json& t) { return t.is_string(); });
        if (texts) {
            o.tags = tags.get<std::vector<std::string>>();
        } else {
            problem(file, path, "tags", "expected a list of words");
        }
    }
    if (j.contains("sprite")) {
        if (j["sprite"].is_string()) {
            o.sprite = j["sprite"].get<std::string>();
            checkSprite(o.sprite, file, path, "sprite");
        } else {
            problem(file, path, "sprite", "expected a sprite name");
        }
    }
}

void ObjectBuilder::applyParts(const json& j, SceneObject& o, const std::string& file,
                               const std::string& path, const std::string& base) {
    if (j.contains("shownWhile")) {
        if (j["shownWhile"].is_string() && !j["shownWhile"].get<std::string>().empty()) {
            followers_.push_back({&o,
                                  joinPath(base, j["shownWhile"].get<std::string>()),
                                  {file, path, "shownWhile", ""}});
        } else {
            problem(file, path, "shownWhile", "expected an object path");
        }
    }
    if (j.contains("button")) {
        const json& b = j["button"];
        if (!b.is_object()) {
            problem(file, path, "button", "expected an object");
        } else {
            if (!o.button) {
                o.button = std::make_unique<Button>();
                o.button->owner = &o;
            }
            if (b.contains("interactable")) {
                readBool(b["interactable"], o.button->interactable, file, path,
                         "button.interactable");
            }
            if (b.contains("back")) {
                readBool(b["back"], o.button->back, file, path, "button.back");
            }
            if (b.contains("onClick")) {
                const json& list = b["onClick"];
                if (!list.is_array()) {
                    problem(file, path, "button.onClick", "expected a list of bindings");
                } else {
                    for (std::size_t i = 0; i < list.size(); ++i) {
                        const std::string field = "button.onClick[" + std::to_string(i) + "]";
                        const json& bindingJson = list[i];
                        // "live": true binds to the class's live instance at click time
                        // (e.g. a surviving object that no scene file holds).
                        const bool live = bindingJson.is_object() && bindingJson.contains("live") &&
                                          bindingJson["live"] == true &&
                                          !bindingJson.contains("target");
                        if (!live && (!bindingJson.is_object() || !bindingJson.contains("target") ||
                                      !bindingJson["target"].is_string())) {
                            problem(file, path, field + ".target", "expected an object path");
                            continue;
                        }
                        o.button->bindings.push_back({});
                        bindings_.push_back(
                            {o.button.get(),
                             o.button->bindings.size() - 1,
                             live ? std::string()
                                  : joinPath(base, bindingJson["target"].get<std::string>()),
                             bindingJson,
                             {file, path, field, ""}});
                    }
                }
            }
            for (const auto& [key, value] : b.items()) {
                if (key != "interactable" && key != "onClick" && key != "back") {
                    problem(file, path, "button." + key, "unknown key");
                }
            }
        }
    }
    if (j.contains("collider")) {
        const json& c = j["collider"];
        auto collider = std::make_unique<Collider2D>();
        collider->owner = &o;
        bool ok = c.is_object();
        if (ok && c.contains("box")) {
            collider->shape = ColliderShape::Box;
            ok = readVec2(c["box"], collider->size, file, path, "collider.box");
        } else if (ok && c.contains("circle")) {
            collider->shape = ColliderShape::Circle;
            ok = readNumber(c["circle"], collider->radius, file, path, "collider.circle");
        } else {
            problem(file, path, "collider", "expected { \"box\": [w, h] } or { \"circle\": r }");
            ok = false;
        }
        if (ok && c.contains("offset")) {
            ok = readVec2(c["offset"], collider->offset, file, path, "collider.offset");
        }
        if (ok) {
            o.collider = std::move(collider);
        }
    }
    if (j.contains("camera")) {
        const json& c = j["camera"];
        if (!c.is_object()) {
            problem(file, path, "camera", "expected an object");
        } else {
            o.camera = std::make_unique<Camera>();
            o.camera->owner = &o;
            if (c.contains("main")) {
                readBool(c["main"], o.camera->main, file, path, "camera.main");
            }
        }
    }
    if (j.contains("particles")) {
        const json& p = j["particles"];
        if (!p.is_object()) {
            problem(file, path, "particles", "expected an object");
        } else {
            o.particles = std::make_unique<ParticleEffect>();
            o.particles->owner = &o;
            ParticleSettings& s = o.particles->settings;
            const std::map<std::string, float*> numbers{
                {"rate", &s.rate},       {"duration", &s.duration},     {"lifetime", &s.lifetime},
                {"speed", &s.speed},     {"spread", &s.spread},         {"startSize", &s.startSize},
                {"endSize", &s.endSize}, {"startAlpha", &s.startAlpha}, {"endAlpha", &s.endAlpha},
                {"gravity", &s.gravity}};
            for (const auto& [key, value] : p.items()) {
                const std::string field = "particles." + key;
                if (auto it = numbers.find(key); it != numbers.end()) {
                    readNumber(value, *it->second, file, path, field);
                } else if (key == "burst") {
                    if (value.is_number_integer() && value.get<long long>() >= 0 &&
                        value.get<long long>() <= 1000) {
                        s.burst = value.get<int>();
                    } else {
                        problem(file, path, field, "expected a whole number from 0 to 1000");
                    }
                } else if (key == "sprite") {
                    if (value.is_string()) {
                        s.sprite = value.get<std::string>();
                        checkSprite(s.sprite, file, path, field);
                    } else {
                        problem(file, path, field, "expected a sprite name");
                    }
                } else if (key == "playOnAwake") {
                    readBool(value, s.playOnAwake, file, path, field);
                } else {
                    problem(file, path, field, "unknown key");
                }
            }
        }
    }
    if (j.contains("animator")) {
        o.animator = std::make_unique<Animator>();
        o.animator->owner = &o;
        LoadProblem where{file, path, "animator", ""};
        if (animatorParser) {
            animatorParser(j["animator"], o, where, problems_);
        } else if (!j["animator"].is_object()) {
            problem(file, path, "animator", "expected an object");
        }
    }
}

void ObjectBuilder::addScripts(const json& list, SceneObject& o, const std::string& file,
                               const std::string& path, const std::string& base) {
    if (!list.is_array()) {
        problem(file, path, "scripts", "expected a list of scripts");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "scripts[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) {
            problem(file, path, at + ".class", "expected a script class name");
            continue;
        }
        const std::string className = entry["class"].get<std::string>();
        const ScriptClass* scriptClass = registry_.find(className);
        if (!scriptClass) {
            problem(file, path, at + ".class", "unknown script class \"" + className + "\"");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "class" && key != "fields") {
                problem(file, path, at + "." + key, "unknown key");
            }
        }
        Script& script = o.addScript(registry_.create(*scriptClass));
        if (!entry.contains("fields")) {
            continue;
        }
        const json& fields = entry["fields"];
        if (!fields.is_object()) {
            problem(file, path, at + ".fields", "expected an object of field values");
            continue;
        }
        for (const auto& [name, value] : fields.items()) {
            const std::string fieldLabel = className + "." + name;
            const FieldInfo* field = scriptClass->findField(name);
            if (!field) {
                problem(file, path, fieldLabel,
                        scriptClass->findStatic(name)
                            ? "class-level state cannot be set from scene data"
                            : "unknown field of " + className);
                continue;
            }
            setField(script, *field, 0, value, {file, path, fieldLabel, ""}, base);
        }
    }
}

void ObjectBuilder::addChildren(const json& list, SceneObject& o, const std::string& file,
                                const std::string& path, const std::string& base) {
    if (!list.is_array()) {
        problem(file, path, "children", "expected a list of objects");
        return;
    }
    // The children would lie childDepth_ + 2 levels down, counting roots as level 1.
    if (childDepth_ + 1 == kDeepestObjectNesting) {
        problem(file, path, "children",
                "objects nested deeper than " + std::to_string(kDeepestObjectNesting) +
                    " levels (prefab contents count)");
        return;
    }
    ++childDepth_;
    for (const json& child : list) {
        if (auto built = build(child, file, path, base)) {
            o.adoptChild(std::move(built));
        }
    }
    --childDepth_;
}

// ---- field values ---------------------------------------------------------------------------

void ObjectBuilder::setField(Script& script, const FieldInfo& field, std::size_t element,
                             const json& value, const LoadProblem& where, const std::string& base) {
    auto fail = [&](const std::string& message) {
        LoadProblem p = where;
        p.message = message;
        problems_.push_back(std::move(p));
    };
    switch (field.type) {
    case FieldType::Records: {
        if (!value.is_array()) {
            fail("expected a list of " + field.typeWord);
            return;
        }
        const RecordArray& records = *field.records;
        records.resize(script, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& item = value[i];
            const std::string at = where.field + "[" + std::to_string(i) + "]";
            if (!item.is_object()) {
                LoadProblem p = where;
                p.field = at;
                p.message = "expected an object";
                problems_.push_back(p);
                continue;
            }
            for (const auto& [key, sub] : item.items()) {
                const FieldInfo* elementField = nullptr;
                for (const auto& f : records.elementFields) {
                    if (f.name == key) {
                        elementField = &f;
                    }
                }
                LoadProblem subWhere = where;
                subWhere.field = at + "." + key;
                if (!elementField || elementField->type == FieldType::Opaque) {
                    subWhere.message = "unknown field";
                    problems_.push_back(subWhere);
                    continue;
                }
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
            std::get<SpriteRef*>(slot)->name = value.get<std::string>();
            checkSprite(value.get<std::string>(), where.file, where.objectPath, where.field);
        } else {
            fail("expected a sprite name");
        }
        return;
    case FieldType::Clip:
        if (value.is_string() && AssetPaths::isSafeName(value.get<std::string>())) {
            std::get<ClipRef*>(slot)->name = value.get<std::string>();
        } else {
            fail("expected a sound clip name");
        }
        return;
    default: // references
        if (value.is_null()) {
            return;
        }
        if (!value.is_string() || value.get<std::string>().empty()) {
            fail("expected an object path");
            return;
        }
        references_.push_back(
            {&script, &field, element, joinPath(base, value.get<std::string>()), where});
        return;
    }
}

// ---- resolution -----------------------------------------------------------------------------

void ObjectBuilder::resolve(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    std::map<std::string, SceneObject*> byPath;
    for (const auto& root : roots) {
        root->visit([&](SceneObject& o) { byPath.emplace(o.path(), &o); });
    }
    auto lookup = [&](const std::string& path) -> SceneObject* {
        auto it = byPath.find(path);
        return it == byPath.end() ? nullptr : it->second;
    };

    for (const auto& ref : references_) {
        auto fail = [&](const std::string& message) {
            LoadProblem p = ref.where;
            p.message = message;
            problems_.push_back(std::move(p));
        };
        SceneObject* target = lookup(ref.path);
        if (!target) {
            fail("no object at path \"" + ref.path + "\"");
            continue;
        }
        FieldSlot slot = ref.field->slot(ref.script, ref.element);
        auto needPart = [&](auto* part, const char* what, auto** where) {
            if (!part) {
                fail("object \"" + ref.path + "\" has no " + what);
            } else {
                *where = part;
            }
        };
        switch (ref.field->type) {
        case FieldType::Object:
            *std::get<SceneObject**>(slot) = target;
            break;
        case FieldType::Particle:
            needPart(target->particles.get(), "particle effect", std::get<ParticleEffect**>(slot));
            break;
        case FieldType::Button:
            needPart(target->button.get(), "button", std::get<Button**>(slot));
            break;
        case FieldType::Animator:
            needPart(target->animator.get(), "animation controller", std::get<Animator**>(slot));
            break;
        case FieldType::Collider:
            needPart(target->collider.get(), "2D collider", std::get<Collider2D**>(slot));
            break;
        case FieldType::Camera:
            needPart(target->camera.get(), "camera", std::get<Camera**>(slot));
            break;
        default:
            break;
        }
    }

    for (const auto& follower : followers_) {
        if (SceneObject* target = lookup(follower.path)) {
            follower.object->shownWhile = target;
        } else {
            LoadProblem p = follower.where;
            p.message = "no object at path \"" + follower.path + "\"";
            problems_.push_back(std::move(p));
        }
    }
    for (const auto& binding : bindings_) {
        auto fail = [&](const std::string& field, const std::string& message) {
            LoadProblem p = binding.where;
            p.field += field;
            p.message = message;
            problems_.push_back(std::move(p));
        };
        const json& bindingJson = binding.bindingJson;
        const bool live = binding.targetPath.empty();
        SceneObject* target = live ? nullptr : lookup(binding.targetPath);
        if (!live && !target) {
            fail(".target", "no object at path \"" + binding.targetPath + "\"");
            continue;
        }
        if (!bindingJson.contains("class") || !bindingJson["class"].is_string()) {
            fail(".class", "expected a script class name");
            continue;
        }
        const std::string className = bindingJson["class"].get<std::string>();
        const ScriptClass* scriptClass = registry_.find(className);
        if (!scriptClass) {
            fail(".class", "unknown script class \"" + className + "\"");
            continue;
        }
        if (!bindingJson.contains("op") || !bindingJson["op"].is_string()) {
            fail(".op", "expected an operation name");
            continue;
        }
        const std::string opName = bindingJson["op"].get<std::string>();
        const OpInfo* op = scriptClass->findOp(opName);
        if (!op) {
            fail(".op", className + " has no operation \"" + opName + "\"");
            continue;
        }
        bool holdsClass = live;
        if (target) {
            for (const auto& s : target->scripts()) {
                holdsClass = holdsClass || &s->scriptClass() == scriptClass;
            }
        }
        if (!holdsClass) {
            fail(".target", "object \"" + binding.targetPath + "\" holds no " + className);
            continue;
        }
        std::optional<int> argument;
        if (bindingJson.contains("arg")) {
            const json& a = bindingJson["arg"];
            if (!a.is_number_integer() || a.get<long long>() < INT32_MIN ||
                a.get<long long>() > INT32_MAX) {
                fail(".arg", "expected a whole number (32-bit)");
                continue;
            }
            argument = a.get<int>();
        }
        if (op->takesInt != argument.has_value()) {
            fail(".arg", op->takesInt ? className + "." + opName + " takes one whole number"
                                      : className + "." + opName + " takes no argument");
            continue;
        }
        for (const auto& [key, value] : bindingJson.items()) {
            if (key != "target" && key != "class" && key != "op" && key != "arg" && key != "live") {
                fail("." + key, "unknown key");
            }
        }
        binding.button->bindings[binding.index] = {target, className, opName, argument};
    }
}

std::vector<std::unique_ptr<SceneObject>> buildRoots(const ScriptRegistry& registry,
                                                     const AssetPaths& assets, bool checkSprites,
                                                     const std::string& file, const json& document,
                                                     std::vector<LoadProblem>& problems) {
    std::vector<std::unique_ptr<SceneObject>> roots;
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
    ObjectBuilder builder(registry, assets, checkSprites, problems);
    for (const json& j : document["objects"]) {
        if (auto object = builder.build(j, file, "", "")) {
            roots.push_back(std::move(object));
        }
    }
    builder.resolve(roots);
    if (problems.size() != before) {
        roots.clear();
    }
    return roots;
}

} // namespace

void setAnimatorParser(PartParser parser) {
    animatorParser = parser;
}

// ---- SceneLoader ----------------------------------------------------------------------------

SceneLoader::SceneLoader(const ScriptRegistry& registry, AssetPaths assets)
    : registry_(registry), assets_(std::move(assets)) {}

std::vector<std::unique_ptr<SceneObject>>
SceneLoader::loadScene(const std::string& name, std::vector<LoadProblem>& problems) const {
    const std::string file = "scenes/" + name + ".json";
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

std::vector<std::unique_ptr<SceneObject>>
SceneLoader::loadSceneText(const std::string& file, const std::string& text,
                           std::vector<LoadProblem>& problems) const {
    if (auto tooLarge = jsonLimitProblem(text)) {
        problems.push_back({file, "", "", *tooLarge});
        return {};
    }
    json document;
    try {
        document = parseJson(text);
    } catch (const json::exception& e) {
        problems.push_back({file, "", "", std::string("not valid JSON: ") + e.what()});
        return {};
    }
    return buildRoots(registry_, assets_, checkSprites_, file, document, problems);
}

std::unique_ptr<SceneObject> SceneLoader::loadPrefab(const std::string& name,
                                                     std::vector<LoadProblem>& problems) const {
    json document = {{"objects", json::array({{{"name", name}, {"prefab", name}}})}};
    auto roots = buildRoots(registry_, assets_, checkSprites_, "prefabs/" + name + ".json",
                            document, problems);
    return roots.empty() ? nullptr : std::move(roots.front());
}

} // namespace engine
