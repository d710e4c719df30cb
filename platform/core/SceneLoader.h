// The scene-file loader: builds scene objects, parts and scripts from the JSON files under
// assets/scenes/ and assets/prefabs/, and lists every problem it finds, each naming file,
// object path and field. A bad file is a list of problems, never a crash; so is a file past
// the limits of JsonFile.h (size, nesting) or objects nested more than 128 levels deep.
//
// File shape (every key but "name" may be left out):
//   { "objects": [ OBJECT, ... ] }
//   OBJECT = { "name": "Play", "active": true, "position": [x, y], "size": [w, h],
//              "scale": 1, "rotation": 0, "alpha": 1, "sprite": "ui/play",
//              "prefab": "girl",                       // content from assets/prefabs/girl.json
//              "button": ...     (platform/ui/ButtonReader.h)
//              "collider": { "box": [w, h] } or { "circle": r }, with "offset": [x, y],
//              "camera": { "main": true },           (both platform/core/CoreParts.h)
//              "particles": ...  (platform/fx/ParticleReader.h)
//              "animator": ...   (platform/fx/Animator.h, read by AnimatorReader.h)
//              "scripts": [ { "class": "audiomanager", "fields": { "volume1": 0.5 } } ],
//              "children": [ OBJECT, ... ] }
// A prefab file is one OBJECT; object references inside it are paths relative to its root.
// In scene files references are paths from the scene's roots ("Girl/Dress3"); null is unset.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/CallCheck.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class ScriptRegistry;

struct LoadProblem {
    std::string file;       // the file as named to the loader
    std::string objectPath; // "Girl/Dress3", or "" for the file as a whole
    std::string field;      // "scripts[0].Dress3", "button.onClick[1].op", or ""
    std::string message;    // what is wrong

    // "file: object path: field: what is wrong" (empty parts left out).
    std::string text() const;
};

// Where in the content a value sits: the file, the object path and the field, as a problem
// names them. Readers pass one down instead of three strings.
struct Where {
    std::string file;
    std::string objectPath;
    std::string field;

    // The same place, one field further in: at("clip") of "animator" is "animator.clip".
    Where at(const std::string& subField) const;

    // A problem at this place.
    LoadProblem problem(std::string message) const;
};

// What a part reader may ask of the load that runs it: problems, the value readers every part
// shares, and checks and bindings that need the whole scene, run once every object exists.
class PartLoad {
  public:
    // Adds a problem.
    virtual void problem(const Where& where, std::string message) = 0;

    // Checks a call once every object of the scene exists, as button bindings are checked:
    // `targetPath` is a path from the scene's roots ("" for the owner itself), ignored for a
    // live call. A problem is reported at `where` with the validator's message (CallCheck.h).
    virtual void checkCallLater(const Where& where, SceneObject& owner,
                                const std::string& targetPath, bool live,
                                const OperationCall& call) = 0;

    // Checks that a child path below the owner exists once the object is complete.
    virtual void checkChildLater(const Where& where, SceneObject& owner,
                                 const std::string& childPath) = 0;

    // A button binding: once every object exists, the target path (relative to where the
    // object's references start, as script fields are; "" for a live call) is found and the
    // call checked (CallCheck.h); a problem names where.target, .class, .op or .arg, and a
    // valid call hands `bind` its target (null for a live call).
    virtual void bindLater(const Where& where, const std::string& targetPath,
                           const OperationCall& call,
                           std::function<void(SceneObject* target)> bind) = 0;

    // An object reference: once every object exists, the path (relative to where the object's
    // references start, as script fields are) is found and handed to `refer`, or it is a
    // problem at `where`.
    virtual void referLater(const Where& where, const std::string& path,
                            std::function<void(SceneObject* target)> refer) = 0;

    // A sprite name: a problem when it cannot name a sprite, or (with sprite checks on) when
    // no sprite file has it.
    virtual void checkSprite(const std::string& name, const Where& where) = 0;

    // The value readers of every part: true and `out` set when the value fits, otherwise a
    // problem at `where` and `out` left alone.
    bool readBool(const nlohmann::json& value, bool& out, const Where& where);
    bool readNumber(const nlohmann::json& value, float& out, const Where& where); // +-1e6
    bool readVec2(const nlohmann::json& value, Vec2& out, const Where& where);

  protected:
    ~PartLoad() = default;
};

// The reader of one part, in the module that owns the part (the button's in platform/ui, the
// animator's in platform/fx): the loader hands it the value under `key` of every object that
// has one, in the order the readers were given. `where` names the key.
struct PartReader {
    std::string key;
    void (*read)(const nlohmann::json& value, SceneObject& object, const Where& where,
                 PartLoad& load) = nullptr;
};

class SceneLoader {
  public:
    // `parts` are the readers of the parts that modules above core own (an engine's are
    // Engine::sceneLoader's; engine::standardPartReaders() in platform/systems gives the
    // standard ones); core's own parts (collider, camera) are always read, and a key that no
    // reader knows is an unknown key. A reader adds its part with SceneObject::addPart.
    SceneLoader(const ScriptRegistry& registry, AssetPaths assets,
                std::vector<PartReader> parts = {});

    // Whether missing sprite files are problems (on for the game and `check`).
    void setCheckSprites(bool check) { checkSprites_ = check; }

    // Builds the scene of assets/scenes/NAME.json; empty roots and problems when it is bad.
    std::vector<std::unique_ptr<SceneObject>> loadScene(const std::string& name,
                                                        std::vector<LoadProblem>& problems) const;

    // Builds a scene from JSON text; `file` names it in problems.
    std::vector<std::unique_ptr<SceneObject>>
    loadSceneText(const std::string& file, const std::string& text,
                  std::vector<LoadProblem>& problems) const;

    // Builds one instance of assets/prefabs/NAME.json (as a root object).
    std::unique_ptr<SceneObject> loadPrefab(const std::string& name,
                                            std::vector<LoadProblem>& problems) const;

  private:
    const ScriptRegistry& registry_;
    AssetPaths assets_;
    std::vector<PartReader> parts_;
    bool checkSprites_ = true;
};

} // namespace engine
