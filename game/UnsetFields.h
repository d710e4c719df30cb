// What scripts do with an object field that scene data left unset (`wardrobe check` lists
// such fields before a scene ships, so in shipped content none is):
//   - a single step on an optional object (show the entry transition, hide a panel) is
//     skipped: setActiveIfSet;
//   - an item operation, whose later steps depend on the earlier ones, ends at the step that
//     needs the field, the steps before it staying done, and says so once per field and scene
//     in the log: UnsetFieldReports (used by ItemOperation, game/dressup/ItemGroup.h).
#pragma once

#include <set>
#include <string>

namespace engine {
class SceneObject;
class Script;
} // namespace engine

namespace game {

// Sets an object's own active flag; an unset object is skipped.
void setActiveIfSet(engine::SceneObject* object, bool active);

// The unset fields one script instance has reported: a script lives for one scene, so each
// field is reported once per field per scene.
class UnsetFieldReports {
  public:
    // Writes one error line "SCENE: OBJECT: CLASS.FIELD: left unset, so the operation ends
    // here" the first time for the field whose value lives at `field` (a member of `script`).
    void report(engine::Script& script, const void* field);

  private:
    std::set<std::string> reported_;
};

} // namespace game
