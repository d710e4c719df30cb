/*
 * Follows each script whose class holds back a done button until a counter reaches a threshold,
 * and reports when that button could stay out of reach. The constructor ties each class name to
 * its threshold, its way of counting and the address of its counter. After every frame the started
 * scripts on active objects go through checkGate, which keeps what it saw last in seen_. That map
 * is keyed by script address, so endVisit tallies and empties it at every unload; a script of a
 * later scene could otherwise inherit an old entry.
 */
#include "app/soak/DoneButtonCheck.h"

#include "app/soak/ClassLevelField.h"
#include "app/soak/SoakReport.h"
#include "game/dressup/CompletionGate.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace app {

namespace {

// The object in a script's object field, or null when the field is missing or unset.
engine::SceneObject* objectField(const engine::Script& script, const std::string& name) {
    const engine::FieldInfo* field = script.scriptClass().findField(name);
    if (!field) {
        return nullptr;
    }
    // slot wants a mutable script, but the field is only read here.
    const engine::FieldSlot slot = field->slot(const_cast<engine::Script*>(&script), 0);
    // The slot holds the field's address, so **where is the object itself, null when unset; a
    // field of another type makes get_if give null.
    engine::SceneObject** const* where = std::get_if<engine::SceneObject**>(&slot);
    return where ? **where : nullptr;
}

std::string describe(const engine::Script& script) {
    return script.scriptClass().name + " on \"" + script.object().path() + "\"";
}

// Why a shown done button would not take a tap, or "" when it would.
std::string whyNotTappable(const engine::SceneObject& done) {
    // The caller has already seen activeSelf, so only a parent can make this false.
    if (!done.activeInHierarchy()) {
        return "is hidden by an inactive parent";
    }
    const engine::Button* button = done.part<engine::Button>();
    if (!button) {
        return "is not a button";
    }
    if (!button->interactable) {
        return "is not interactable";
    }
    if (button->bindings.empty()) {
        return "is bound to nothing";
    }
    return "";
}

} // namespace

DoneButtonCheck::DoneButtonCheck(const engine::ScriptRegistry& registry) {
    const struct {
        const char* className;
        int threshold;
        Source source;
    } gates[] = {
        {"OperationLevel1", game::kMakeupThreshold, Source::TapPanel},
        {"OperationLevel2", game::kDressupThreshold, Source::ConfirmButton},
        {"OperationLevel22", game::kDressupThreshold, Source::ConfirmButton},
        {"OperationLevel11", game::kDressupThreshold, Source::ConfirmButton},
    };
    for (const auto& g : gates) {
        // A counter that is not registered is stored as null, so checkGate can report it once such
        // a gate turns up in a scene.
        gates_.push_back({g.className, g.threshold, g.source,
                          classLevelField<int>(registry, g.className, "ShowButtondone")});
    }
}

void DoneButtonCheck::sceneUnloading(engine::Engine&, SoakReport& report) {
    endVisit(report);
}

void DoneButtonCheck::finish(engine::Engine&, SoakReport& report) {
    endVisit(report);
}

void DoneButtonCheck::endVisit(SoakReport& report) {
    for (const auto& [script, seen] : seen_) {
        report.gatedVisit(seen.shown);
    }
    seen_.clear();
}

void DoneButtonCheck::afterFrame(engine::Engine& engine, SoakReport& report) {
    for (engine::SceneObject* o : engine.objectsInOrder()) {
        if (!o->activeInHierarchy()) {
            continue;
        }
        for (const auto& s : o->scripts()) {
            if (!s->hasStarted()) {
                continue; // its scene start, which resets the counter, has not run yet
            }
            for (const Gate& g : gates_) {
                if (s->scriptClass().name == g.className) {
                    checkGate(engine, *s, g, report);
                }
            }
        }
    }
}

void DoneButtonCheck::checkGate(engine::Engine& engine, const engine::Script& script,
                                const Gate& gate, SoakReport& report) {
    // Creates the entry on first sight, before any test can return, so a gate that fails below is
    // still tallied by endVisit, as not shown.
    Seen& seen = seen_[&script];
    if (seen.shown) {
        return;
    }
    if (!gate.counter) {
        report.fail(gate.className + ".ShowButtondone is not a registered class-level field");
        return;
    }
    engine::SceneObject* done = objectField(script, "buttondone");
    if (!done) {
        report.fail(describe(script) + ": buttondone is unset, so no done button can appear");
        return;
    }
    // activeSelf, not activeInHierarchy: a button switched on under an inactive parent counts as
    // shown and is then reported as out of reach. This branch runs once per visit, since shown
    // ends the checks for the gate.
    if (done->activeSelf()) {
        seen.shown = true;
        const std::string why = whyNotTappable(*done);
        if (!why.empty()) {
            report.fail(describe(script) + ": the done button \"" + done->path() +
                        "\" was shown but " + why);
        }
        return;
    }
    const int counter = *gate.counter;
    if (counter < 0) {
        report.fail(gate.className + ".ShowButtondone is negative (" + std::to_string(counter) +
                    ")");
    }
    const bool atThreshold = counter >= gate.threshold;
    // With threshold 5, a counter that reads 5 for the first time only sets the flag; if the next
    // frame still finds 5 or more and a hidden button, this fails. A drop to 4 in between clears
    // the flag and the wait starts again.
    if (atThreshold && seen.atThreshold) {
        report.fail(gate.className + ".ShowButtondone stood at " + std::to_string(counter) +
                    " (threshold " + std::to_string(gate.threshold) +
                    ") for two frames and the done button \"" + done->path() +
                    "\" is still hidden");
    }
    seen.atThreshold = atThreshold;
    // Looked for in every frame until the button shows, so a means of counting that disappears in
    // mid-visit is noticed too.
    if (gate.source == Source::ConfirmButton && !hasConfirmButton(engine)) {
        report.fail(describe(script) +
                    ": no active, interactable button is bound to showbuttonDone.showdone, so "
                    "its done button can never appear");
    } else if (gate.source == Source::TapPanel && !hasTapPanel(engine)) {
        report.fail(describe(script) +
                    ": no live tap panel (Buttonpanel with its collider) counts, so its done "
                    "button can never appear");
    }
}

bool DoneButtonCheck::hasConfirmButton(engine::Engine& engine) {
    for (engine::SceneObject* o : engine.objectsInOrder()) {
        const engine::Button* button = o->part<engine::Button>();
        if (!button || !button->interactable || !o->activeInHierarchy()) {
            continue;
        }
        for (const auto& b : button->bindings) {
            if (b.className == "showbuttonDone" && b.operation == "showdone") {
                return true;
            }
        }
    }
    return false;
}

bool DoneButtonCheck::hasTapPanel(engine::Engine& engine) {
    for (engine::SceneObject* o : engine.objectsInOrder()) {
        if (!o->activeInHierarchy()) {
            continue;
        }
        for (const auto& s : o->scripts()) {
            if (s->scriptClass().name != "Buttonpanel") {
                continue;
            }
            const engine::FieldInfo* field = s->scriptClass().findField("gamecollider");
            const engine::FieldSlot slot = field ? field->slot(s.get(), 0) : engine::FieldSlot{};
            const engine::PartSlot* part = std::get_if<engine::PartSlot>(&slot);
            // All three must hold: the field is a part slot, it is declared for a Collider2D, and
            // a part is set in it.
            if (part && part->type == &engine::partTypeOf<engine::Collider2D> && part->part()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace app
