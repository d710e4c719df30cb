// Index:
//   targets        - which files to check
//   unset fields   - references, parts, sprites and clips a script uses but the file left empty
//   sounds         - names played by a scene's scripts against its sound registry
//   clips, entries - clips without a generated sound, sound entries without a name
//   live bindings  - buttons that call the live instance of a class no object holds
//   live events    - clip events that call the live instance of a class no object holds
//   scene names    - names loaded by a scene's scripts against the scene files
//   way on         - where a done button's bindings lead: a scene load, or a panel that does
//   finishing      - what counts towards a level's done button, and where the done button leads
//   unbound        - buttons bound to nothing among bound ones
//   checkAssets    - one pass over the targets
#include "app/check/SceneCheck.h"

#include "game/audio/audiomanager.h"
#include "game/dressup/Buttonpanel.h"
#include "game/dressup/LevelSceneScript.h"
#include "game/dressup/OperationLevel1.h"
#include "game/flow/showcanave2.h"
#include "game/utilities/ShowObject.h"
#include "game/utilities/StarAnimation.h"
#include "game/utilities/StarAnime.h"
#include "game/utilities/foranimation.h"
#include "game/utilities/showobjectMenu.h"
#include "platform/core/ClosestName.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/fx/Animator.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace app {
namespace {

using engine::LoadProblem;
using Roots = std::vector<std::unique_ptr<engine::SceneObject>>;

// Calls visit(object) for every object of the scene, in scene order.
template <class Visit> void visitAll(const Roots& roots, Visit visit) {
    for (const auto& root : roots) {
        root->visit(visit);
    }
}

// ---- targets --------------------------------------------------------------------------------

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "take", "next"
std::string quotedList(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        out += (out.empty() ? "" : ", ") + quoted(n);
    }
    return out;
}

bool isFileName(const std::string& name) {
    return engine::AssetPaths::isSafeName(name) && name.find('/') == std::string::npos;
}

// The names of the .json files of one folder, sorted; problems for the others.
std::vector<std::string> jsonFiles(const std::filesystem::path& folder, const std::string& label,
                                   std::vector<LoadProblem>& problems) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        if (isFileName(name)) {
            names.push_back(name);
        } else {
            problems.push_back({label + "/" + entry.path().filename().string(), "", "",
                                "the file name is not a " + label.substr(0, label.size() - 1) +
                                    " name (letters, digits, '_' and '-')"});
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ---- unset fields ---------------------------------------------------------------------------

// True for the fields whose empty value leaves the script without something it works on.
bool mustBeSet(engine::FieldType type) {
    using engine::FieldType;
    switch (type) {
    case FieldType::Object:
    case FieldType::Part:
    case FieldType::Sprite:
    case FieldType::Clip:
        return true;
    default:
        return false;
    }
}

bool isEmpty(const engine::FieldValue& value) {
    if (const auto* const* object = std::get_if<const engine::SceneObject*>(&value)) {
        return *object == nullptr;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return text->empty();
    }
    return std::holds_alternative<std::monostate>(value);
}

bool setsItself(const engine::ScriptClass& c, const std::string& field) {
    return std::find(c.selfSet.begin(), c.selfSet.end(), field) != c.selfSet.end();
}

void checkUnsetFields(const std::string& file, const Roots& roots,
                      std::vector<LoadProblem>& problems) {
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            const engine::ScriptClass& c = script->scriptClass();
            auto report = [&](const std::string& field) {
                problems.push_back(
                    {file, o.path(), field, "left unset, but " + c.name + " uses it"});
            };
            for (const engine::FieldInfo& f : c.fields) {
                if (f.type == engine::FieldType::Records) {
                    const std::size_t n = f.records->size(*script);
                    for (std::size_t i = 0; i < n; ++i) {
                        for (const engine::FieldInfo& e : f.records->elementFields) {
                            if (mustBeSet(e.type) &&
                                isEmpty(engine::readSlot(e.slot(script.get(), i)))) {
                                report(c.name + "." + f.name + "[" + std::to_string(i) + "]." +
                                       e.name);
                            }
                        }
                    }
                } else if (mustBeSet(f.type) && !setsItself(c, f.name) &&
                           isEmpty(engine::readSlot(f.slot(script.get(), 0)))) {
                    report(c.name + "." + f.name);
                }
            }
        }
    });
}

// ---- sounds ---------------------------------------------------------------------------------

// The registry the scene's scripts reach when it starts: the first audiomanager, in scene
// order, on an object that is active in hierarchy.
const game::audiomanager* startingRegistry(const Roots& roots) {
    const game::audiomanager* found = nullptr;
    visitAll(roots, [&](engine::SceneObject& o) {
        if (found || !o.activeInHierarchy()) {
            return;
        }
        for (const auto& script : o.scripts()) {
            if (const auto* registry = dynamic_cast<const game::audiomanager*>(script.get())) {
                found = registry;
                return;
            }
        }
    });
    return found;
}

void checkSounds(const std::string& file, const Roots& roots, std::vector<LoadProblem>& problems) {
    const game::audiomanager* registry = startingRegistry(roots);
    std::set<std::string> held;
    if (registry) {
        for (const auto& entry : registry->sounds) {
            held.insert(entry.name);
        }
    }
    // One line per missing name (or, without a registry, per class), at its first player.
    std::set<std::string> reported;
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            const engine::ScriptClass& c = script->scriptClass();
            if (c.sounds.empty()) {
                continue;
            }
            if (!registry) {
                if (reported.insert(c.name).second) {
                    problems.push_back({file, o.path(), c.name,
                                        "plays " + quotedList(c.sounds) +
                                            ", but the scene has no active sound registry"});
                }
                continue;
            }
            for (const std::string& name : c.sounds) {
                if (!held.count(name) && reported.insert(name).second) {
                    problems.push_back({file, registry->object().path(), "audiomanager.sounds",
                                        "no entry " + quoted(name) + ", which " + c.name + " on " +
                                            quoted(o.path()) + " plays" +
                                            engine::didYouMean(name, {held.begin(), held.end()})});
                }
            }
        }
    });
}

// ---- clips and sound entries ----------------------------------------------------------------

// The clip fields of a script (its own and those of its records), with their field names.
std::vector<std::pair<std::string, std::string>> clipsOf(engine::Script& script) {
    std::vector<std::pair<std::string, std::string>> clips;
    const engine::ScriptClass& c = script.scriptClass();
    auto add = [&](const engine::FieldSlot& slot, const std::string& field) {
        if (const auto* const* clip = std::get_if<engine::ClipRef*>(&slot);
            clip && !(*clip)->name.empty()) {
            clips.emplace_back(c.name + "." + field, (*clip)->name);
        }
    };
    for (const engine::FieldInfo& f : c.fields) {
        if (f.type == engine::FieldType::Clip) {
            add(f.slot(&script, 0), f.name);
        } else if (f.type == engine::FieldType::Records) {
            for (std::size_t i = 0; i < f.records->size(script); ++i) {
                for (const engine::FieldInfo& e : f.records->elementFields) {
                    if (e.type == engine::FieldType::Clip) {
                        add(e.slot(&script, i), f.name + "[" + std::to_string(i) + "]." + e.name);
                    }
                }
            }
        }
    }
    return clips;
}

// A clip names a generated sound; the game would log a missing one once and play it silent,
// so check says so before anyone has to listen for it. A sound entry without a name is one no
// script can ask for.
void checkClipsAndEntries(const std::string& file, const Roots& roots,
                          const engine::AssetPaths& assets, std::vector<LoadProblem>& problems) {
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            for (const auto& [field, clip] : clipsOf(*script)) {
                std::error_code error;
                if (!std::filesystem::is_regular_file(assets.sound(clip), error)) {
                    problems.push_back({file, o.path(), field,
                                        "no sound clip " + quoted(clip) + " (sounds/" + clip +
                                            ".wav is not among the generated sounds)"});
                }
            }
            const auto* registry = dynamic_cast<const game::audiomanager*>(script.get());
            for (std::size_t i = 0; registry && i < registry->sounds.size(); ++i) {
                if (registry->sounds[i].name.empty()) {
                    problems.push_back({file, o.path(),
                                        "audiomanager.sounds[" + std::to_string(i) + "].name",
                                        "empty, so no script can play this entry"});
                }
            }
        }
    });
}

// ---- live bindings and animators ------------------------------------------------------------

// The classes some object of the scene holds.
std::set<std::string> heldClasses(const Roots& roots) {
    std::set<std::string> held;
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            held.insert(script->scriptClass().name);
        }
    });
    return held;
}

// A call without a target reaches the live instance of its class: some object of the scene
// must hold that class, unless the class survives loads from an earlier scene.
std::string liveCallProblem(const engine::ScriptRegistry& registry,
                            const std::set<std::string>& held, const std::string& className) {
    const engine::ScriptClass* c = registry.find(className);
    if (!c || held.count(className) || c->survives) {
        return "";
    }
    return "calls the live " + className + ", but no object of the scene holds one";
}

void checkLiveBindings(const std::string& file, const Roots& roots,
                       const engine::ScriptRegistry& registry, std::vector<LoadProblem>& problems) {
    const std::set<std::string> held = heldClasses(roots);
    visitAll(roots, [&](engine::SceneObject& o) {
        const engine::Button* button = o.part<engine::Button>();
        for (std::size_t i = 0; button && i < button->bindings.size(); ++i) {
            const engine::ButtonBinding& b = button->bindings[i];
            if (const auto why = liveCallProblem(registry, held, b.className);
                !b.target && !why.empty()) {
                problems.push_back(
                    {file, o.path(), "button.onClick[" + std::to_string(i) + "]", why});
            }
        }
    });
}

// The loader checks each clip event as it checks a button binding (CallCheck.h); what it
// cannot know is whether a live event's class has an instance in the scene.
void checkLiveEvents(const std::string& file, const Roots& roots,
                     const engine::ScriptRegistry& registry, std::vector<LoadProblem>& problems) {
    const std::set<std::string> held = heldClasses(roots);
    visitAll(roots, [&](engine::SceneObject& o) {
        const engine::Animator* animator = o.part<engine::Animator>();
        const engine::AnimatorGraph* graph = animator ? animator->graph() : nullptr;
        for (std::size_t s = 0; graph && s < graph->states.size(); ++s) {
            const engine::AnimationClip& clip = graph->states[s].clip;
            for (std::size_t e = 0; e < clip.events.size(); ++e) {
                const engine::ClipEvent& event = clip.events[e];
                if (const std::string why = liveCallProblem(registry, held, event.className);
                    event.live && !why.empty()) {
                    problems.push_back({file, o.path(),
                                        "animator.states[" + std::to_string(s) + "].clip.events[" +
                                            std::to_string(e) + "]",
                                        why});
                }
            }
        }
    });
}

// ---- scene names ----------------------------------------------------------------------------

void checkSceneNames(const std::string& file, const Roots& roots, const engine::AssetPaths& assets,
                     std::vector<LoadProblem>& problems) {
    std::vector<LoadProblem> ignored;
    const std::vector<std::string> provided = jsonFiles(assets.root / "scenes", "scenes", ignored);
    std::set<std::pair<std::string, std::string>> reported; // (class, scene)
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            const engine::ScriptClass& c = script->scriptClass();
            for (const std::string& scene : c.scenes) {
                std::error_code error;
                const bool found = std::filesystem::is_regular_file(assets.scene(scene), error);
                if (!found && reported.insert({c.name, scene}).second) {
                    problems.push_back({file, o.path(), c.name,
                                        "loads " + quoted(scene) +
                                            ", which no scene file provides" +
                                            engine::didYouMean(scene, provided)});
                }
            }
        }
    });
}

// ---- finishing a level ----------------------------------------------------------------------

bool hasArea(const engine::Collider2D& collider) {
    return collider.shape == engine::ColliderShape::Circle
               ? collider.radius > 0
               : collider.size.x > 0 && collider.size.y > 0;
}

// A confirm button a player can press: active in hierarchy, interactable, bound to
// showbuttonDone.showdone, the operation that raises the dress-up counters.
bool hasConfirmButton(const Roots& roots) {
    bool found = false;
    visitAll(roots, [&](engine::SceneObject& o) {
        const engine::Button* button = o.part<engine::Button>();
        if (found || !button || !button->interactable || !o.activeInHierarchy()) {
            return;
        }
        found = std::any_of(button->bindings.begin(), button->bindings.end(), [](const auto& b) {
            return b.className == "showbuttonDone" && b.operation == "showdone";
        });
    });
    return found;
}

// A tap panel a player can hit: active in hierarchy, with a 2D collider that has an area.
bool hasTapPanel(const Roots& roots) {
    bool found = false;
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            const auto* panel = dynamic_cast<const game::Buttonpanel*>(script.get());
            found = found || (panel && o.activeInHierarchy() && panel->gamecollider &&
                              hasArea(*panel->gamecollider));
        }
    });
    return found;
}

// ---- where a done button leads --------------------------------------------------------------

// The object at a path of names from the scene's roots ("Show/Next"), or null.
engine::SceneObject* objectAtPath(const Roots& roots, const std::string& path) {
    engine::SceneObject* found = nullptr;
    visitAll(roots, [&](engine::SceneObject& o) {
        if (!found && o.path() == path) {
            found = &o;
        }
    });
    return found;
}

// The script a call reaches: the target's instance of the class, or without a target (a live
// call) the first instance in the scene whose object is active in hierarchy; null when there
// is none.
engine::Script* calledScript(const Roots& roots, engine::SceneObject* target,
                             const std::string& className) {
    engine::Script* found = nullptr;
    auto pick = [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            if (!found && script->scriptClass().name == className) {
                found = script.get();
            }
        }
    };
    if (target) {
        pick(*target);
    } else {
        visitAll(roots, [&](engine::SceneObject& o) {
            if (o.activeInHierarchy()) {
                pick(o);
            }
        });
    }
    return found;
}

// The object an operation sets active: the second panel of showcanave2.SHowcanave22 (the show
// stage after the dressing panel), the object of ShowObject.showobject1 and of
// showobjectMenu.Showobject; null for every other operation.
engine::SceneObject* shownBy(const engine::Script& script, const std::string& operation) {
    if (const auto* swap = dynamic_cast<const game::showcanave2*>(&script)) {
        return operation == "SHowcanave22" ? swap->GMobject2 : nullptr;
    }
    if (const auto* show = dynamic_cast<const game::ShowObject*>(&script)) {
        return operation == "showobject1" ? show->object1 : nullptr;
    }
    if (const auto* show = dynamic_cast<const game::showobjectMenu*>(&script)) {
        return operation == "Showobject" ? show->GMobject : nullptr;
    }
    return nullptr;
}

// The animator an operation starts ("istrue" set): StarAnimation.StartAnime,
// StarAnime.StartAnime1 and foranimation.animestar; null for every other operation. Its clips'
// events may lead on when the animation plays out.
const engine::Animator* startedBy(const engine::Script& script, const std::string& operation) {
    if (const auto* trigger = dynamic_cast<const game::StarAnimation*>(&script)) {
        return operation == "StartAnime" ? trigger->goanime : nullptr;
    }
    if (const auto* trigger = dynamic_cast<const game::StarAnime*>(&script)) {
        return operation == "StartAnime1" ? trigger->goanime : nullptr;
    }
    if (const auto* trigger = dynamic_cast<const game::foranimation*>(&script)) {
        return operation == "animestar" ? trigger->anime : nullptr;
    }
    return nullptr;
}

// Follows a button's bindings to where they lead, within one built scene.
class WayOn {
  public:
    WayOn(const engine::ScriptRegistry& registry, const Roots& roots)
        : registry_(registry), roots_(roots) {}

    // True when a press of the button leads on: one of its bindings loads a scene, shows a
    // panel that holds a button that leads on, or starts an animation with an event that does.
    bool fromButton(const engine::Button& button) {
        return std::any_of(button.bindings.begin(), button.bindings.end(),
                           [&](const engine::ButtonBinding& b) {
                               return fromCall(b.className, b.operation,
                                               calledScript(roots_, b.target, b.className));
                           });
    }

  private:
    // Every operation of a class that loads scenes loads one (the navigation classes).
    bool fromCall(const std::string& className, const std::string& operation,
                  const engine::Script* script) {
        const engine::ScriptClass* c = registry_.find(className);
        if (c && !c->scenes.empty()) {
            return true;
        }
        if (!script) {
            return false;
        }
        engine::SceneObject* panel = shownBy(*script, operation);
        const engine::Animator* animator = startedBy(*script, operation);
        return (panel && fromPanel(*panel)) || (animator && fromAnimator(*animator));
    }

    // An animation once started: an event of one of its clips that leads on (a clip event
    // names its target by path, or none for the animator's own object, or calls the live
    // instance).
    bool fromAnimator(const engine::Animator& animator) {
        const engine::AnimatorGraph* graph = animator.graph();
        if (!graph || !lookedAnimators_.insert(&animator).second) {
            return false;
        }
        for (const auto& state : graph->states) {
            for (const engine::ClipEvent& event : state.clip.events) {
                engine::SceneObject* target =
                    event.live ? nullptr
                               : (event.target.empty() ? animator.owner
                                                       : objectAtPath(roots_, event.target));
                if ((event.live || target) &&
                    fromCall(event.className, event.operation,
                             calledScript(roots_, target, event.className))) {
                    return true;
                }
            }
        }
        return false;
    }

    // A panel once shown: an interactable button in it, shown with it (its own flag and those
    // between it and the panel set), that leads on. Each panel and animator is looked into
    // once, so panels that show each other end.
    bool fromPanel(engine::SceneObject& panel) {
        if (!lookedPanels_.insert(&panel).second) {
            return false;
        }
        bool found = false;
        panel.visit([&](engine::SceneObject& o) {
            const engine::Button* button = o.part<engine::Button>();
            found = found ||
                    (button && button->interactable && shownWith(o, panel) && fromButton(*button));
        });
        return found;
    }

    static bool shownWith(const engine::SceneObject& o, const engine::SceneObject& panel) {
        for (const engine::SceneObject* at = &o; at && at != &panel; at = at->parent()) {
            if (!at->activeSelf()) {
                return false;
            }
        }
        return true;
    }

    const engine::ScriptRegistry& registry_;
    const Roots& roots_;
    std::set<const engine::SceneObject*> lookedPanels_;
    std::set<const engine::Animator*> lookedAnimators_;
};

// Why a done button, once shown, would not lead on, or "" when it would.
std::string doneButtonProblem(const engine::ScriptRegistry& registry, const Roots& roots,
                              const engine::SceneObject& done) {
    const engine::Button* button = done.part<engine::Button>();
    if (!button) {
        return "the done button " + quoted(done.path()) + " is not a button";
    }
    if (button->bindings.empty()) {
        return "the done button " + quoted(done.path()) +
               " is bound to nothing, so the level cannot be finished";
    }
    if (!button->interactable) {
        return "the done button " + quoted(done.path()) + " is not interactable";
    }
    if (!WayOn(registry, roots).fromButton(*button)) {
        return "the done button " + quoted(done.path()) +
               " leads nowhere: no binding loads a scene, or shows a panel or starts an "
               "animation that leads to one, so the level cannot be finished";
    }
    return "";
}

// A level's done button shows once its counter comes to the threshold: the scene needs
// something that raises the counter (a confirm button in a dress-up scene, a tap panel in the
// make-up scene) and a done button that leads on. A tap panel's collider without an area is
// one no tap can hit.
void checkCompletion(const std::string& file, const Roots& roots,
                     const engine::ScriptRegistry& registry, std::vector<LoadProblem>& problems) {
    visitAll(roots, [&](engine::SceneObject& o) {
        for (const auto& script : o.scripts()) {
            const std::string className = script->scriptClass().name;
            if (const auto* panel = dynamic_cast<const game::Buttonpanel*>(script.get());
                panel && panel->gamecollider && !hasArea(*panel->gamecollider)) {
                problems.push_back(
                    {file, o.path(), className + ".gamecollider",
                     "the 2D collider on " +
                         quoted(panel->gamecollider->owner ? panel->gamecollider->owner->path()
                                                           : o.path()) +
                         " has no area, so no tap can hit it"});
            }
            const auto* level = dynamic_cast<const game::LevelSceneScript*>(script.get());
            if (!level || !o.activeInHierarchy()) {
                continue;
            }
            const bool makeup = dynamic_cast<const game::OperationLevel1*>(level) != nullptr;
            if (makeup && !hasTapPanel(roots)) {
                problems.push_back({file, o.path(), className,
                                    "no active tap panel (Buttonpanel) with a 2D collider counts "
                                    "towards the done button, so it can never show"});
            } else if (!makeup && !hasConfirmButton(roots)) {
                problems.push_back({file, o.path(), className,
                                    "no active, interactable button is bound to "
                                    "showbuttonDone.showdone, so the done button can never show"});
            }
            if (level->buttondone) {
                if (const std::string why = doneButtonProblem(registry, roots, *level->buttondone);
                    !why.empty()) {
                    problems.push_back({file, o.path(), className + ".buttondone", why});
                }
            }
        }
    });
}

// ---- unbound buttons ------------------------------------------------------------------------

// "Level" for "Level12": the name a family of numbered siblings shares.
std::string nameStem(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') {
        --end;
    }
    return name.substr(0, end);
}

// Interactable buttons without a binding that stand among bound ones: a family of numbered siblings
// ("Level1".."Level8") where the others are all bound, or, for a button of no family, siblings
// that are all bound. Buttons that are all unbound together (the map's locks, a panel's
// backdrop) are there to catch taps and are left alone.
void checkUnboundAmong(const std::string& file, const std::vector<engine::SceneObject*>& siblings,
                       std::vector<LoadProblem>& problems) {
    std::vector<const engine::SceneObject*> buttons;
    for (const engine::SceneObject* o : siblings) {
        if (o->part<engine::Button>()) {
            buttons.push_back(o);
        }
    }
    const auto bound = [](const engine::SceneObject* o) {
        return !o->part<engine::Button>()->bindings.empty();
    };
    for (const engine::SceneObject* button : buttons) {
        // One that takes no clicks (drawn dimmed) needs no binding.
        if (bound(button) || !button->part<engine::Button>()->interactable) {
            continue;
        }
        std::vector<const engine::SceneObject*> family;
        std::vector<const engine::SceneObject*> others;
        for (const engine::SceneObject* other : buttons) {
            if (other != button) {
                others.push_back(other);
                if (nameStem(other->name()) == nameStem(button->name())) {
                    family.push_back(other);
                }
            }
        }
        const auto& peers = family.empty() ? others : family;
        if (!peers.empty() && std::all_of(peers.begin(), peers.end(), bound)) {
            problems.push_back({file, button->path(), "button.onClick",
                                "bound to nothing, unlike " + quoted(peers.front()->path()) +
                                    " beside it, so a tap on it does nothing"});
        }
    }
}

void checkUnboundButtons(const std::string& file, const Roots& roots,
                         std::vector<LoadProblem>& problems) {
    std::vector<engine::SceneObject*> top;
    for (const auto& root : roots) {
        top.push_back(root.get());
    }
    checkUnboundAmong(file, top, problems);
    visitAll(roots, [&](engine::SceneObject& o) {
        std::vector<engine::SceneObject*> children;
        for (int i = 0; i < o.childCount(); ++i) {
            children.push_back(o.child(i));
        }
        checkUnboundAmong(file, children, problems);
    });
}

std::string withoutSuffix(std::string name, const std::string& suffix) {
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
    }
    return name;
}

} // namespace

CheckTargets allTargets(const engine::AssetPaths& assets, std::vector<LoadProblem>& problems) {
    CheckTargets targets;
    std::error_code error;
    if (!std::filesystem::is_directory(assets.root / "scenes", error)) {
        problems.push_back({"scenes", "", "", "no scenes folder in " + assets.root.string()});
        return targets;
    }
    targets.scenes = jsonFiles(assets.root / "scenes", "scenes", problems);
    targets.prefabs = jsonFiles(assets.root / "prefabs", "prefabs", problems);
    return targets;
}

CheckTargets namedTargets(const std::vector<std::string>& names) {
    CheckTargets targets;
    for (const std::string& written : names) {
        const std::string name = withoutSuffix(written, ".json");
        if (name.starts_with("prefabs/")) {
            targets.prefabs.push_back(name.substr(8));
        } else if (name.starts_with("scenes/")) {
            targets.scenes.push_back(name.substr(7));
        } else {
            targets.scenes.push_back(name);
        }
    }
    return targets;
}

// ---- checkAssets ----------------------------------------------------------------------------

std::vector<LoadProblem> checkAssets(const engine::ScriptRegistry& registry,
                                     const engine::AssetPaths& assets,
                                     const CheckTargets& targets) {
    std::vector<LoadProblem> problems;
    // The same part readers as the game's engine, so that check reads what the game reads.
    engine::SceneLoader loader(registry, assets, engine::standardPartReaders());
    loader.setCheckSprites(true);
    for (const std::string& name : targets.scenes) {
        const std::string file = "scenes/" + name + ".json";
        std::vector<LoadProblem> loadProblems;
        Roots roots = loader.loadScene(name, loadProblems);
        problems.insert(problems.end(), loadProblems.begin(), loadProblems.end());
        // The cross-checks need the built scene, which the loader gives only for a good file.
        if (loadProblems.empty()) {
            checkUnsetFields(file, roots, problems);
            checkSounds(file, roots, problems);
            checkClipsAndEntries(file, roots, assets, problems);
            checkLiveBindings(file, roots, registry, problems);
            checkLiveEvents(file, roots, registry, problems);
            checkSceneNames(file, roots, assets, problems);
            checkCompletion(file, roots, registry, problems);
            checkUnboundButtons(file, roots, problems);
        }
    }
    for (const std::string& name : targets.prefabs) {
        const std::string file = "prefabs/" + name + ".json";
        std::vector<LoadProblem> loadProblems;
        Roots roots;
        if (auto instance = loader.loadPrefab(name, loadProblems)) {
            roots.push_back(std::move(instance));
        }
        problems.insert(problems.end(), loadProblems.begin(), loadProblems.end());
        // A prefab has no sound registry of its own, and its live bindings and clip events may
        // reach objects and classes of the scene around it: those are checked in each scene
        // that holds it.
        if (loadProblems.empty()) {
            checkUnsetFields(file, roots, problems);
            checkClipsAndEntries(file, roots, assets, problems);
            checkSceneNames(file, roots, assets, problems);
        }
    }
    return problems;
}

} // namespace app
