// Index:
//   names and values   - how steps name members and how found values compare and print
//   check              - a step's names against the registry, before anything runs
//   run                - one step
//   steps              - the steps that need more than a line
#include "app/scenario/ScenarioRunner.h"

#include "game/GameScripts.h"
#include "game/audio/audiomanager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CallCheck.h"
#include "platform/core/ClosestName.h"
#include "platform/core/Engine.h"
#include "platform/core/EventJournal.h"
#include "platform/core/FreshStart.h"
#include "platform/core/Log.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/BoundButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Links.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {
namespace {

// ---- names and values -----------------------------------------------------------------------

// How close a found decimal must be to the expected one.
constexpr double kDecimalTolerance = 1e-6;

// How close a found position must be, in design pixels (positions are floats added up).
constexpr double kPositionTolerance = 1e-3;

// "showcanave2" for the first live instance, "showcanave2[2]" for another.
std::string instanceName(const MemberName& m) {
    return m.instance == 1 ? m.className : m.className + "[" + std::to_string(m.instance) + "]";
}

// Names a member in failure messages, for example "showcanave2[2].panel" for the field panel of
// the second live instance.
std::string memberText(const MemberName& m) {
    return instanceName(m) + "." + m.member;
}

// Leaves the instance out, since press() looks for a button by class, operation and argument only.
// With an argument of 3 the text ends in " 3"; without one it is just the class and the operation.
std::string operationText(const Step& step) {
    std::string text = step.member.className + "." + step.member.member;
    if (step.argument) {
        // Appended in two steps: GCC 12's -Wrestrict misreads `" " + std::string` in release
        // builds (a false warning, which -Werror makes a failed build).
        text += ' ';
        text += std::to_string(*step.argument);
    }
    return text;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string decimalText(double value) {
    char buffer[64];
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // double, so 0.5 prints as "0.5" rather than "0.500000" and does not depend on the locale. It
    // writes no closing zero, which is why the string is built from buffer and end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string valueText(const ExpectedValue& v) {
    // There is no default label, so a compiler that warns about unhandled enum values points here
    // when a Kind is added.
    switch (v.kind) {
    case ExpectedValue::Kind::Bool:
        return v.flag ? "true" : "false";
    case ExpectedValue::Kind::Integer:
        return std::to_string(v.integer);
    case ExpectedValue::Kind::Decimal:
        return decimalText(v.decimal);
    case ExpectedValue::Kind::Text:
        return quoted(v.text);
    }
    return "";
}

// The two field types that check() accepts for the steps that look at an object. expectActive()
// and expectShown() then expect the value read from such a field to be a SceneObject pointer.
bool isReference(engine::FieldType type) {
    using engine::FieldType;
    return type == FieldType::Object || type == FieldType::Part;
}

bool isNumber(engine::FieldType type) {
    return type == engine::FieldType::Int || type == engine::FieldType::Float;
}

bool isText(engine::FieldType type) {
    using engine::FieldType;
    // Fields of these three types are compared with a quoted text in the step; matches() does so
    // when the value read is a string.
    return type == FieldType::Text || type == FieldType::Sprite || type == FieldType::Clip;
}

// True when a value of this kind can ever equal a field of this type; references compare
// with a quoted text by their object path.
bool canCompare(ExpectedValue::Kind kind, engine::FieldType type) {
    // check() uses this to turn down a hopeless comparison before the game runs. It has to stay in
    // line with matches(): a pairing refused here cannot be written in a scenario, and one allowed
    // here but not handled there would fail whatever the field holds.
    switch (kind) {
    case ExpectedValue::Kind::Bool:
        return type == engine::FieldType::Bool;
    case ExpectedValue::Kind::Integer:
    case ExpectedValue::Kind::Decimal:
        return isNumber(type);
    case ExpectedValue::Kind::Text:
        return isText(type) || isReference(type);
    }
    return false;
}

// Picks the comparison by what the found value holds, not by what the step expects. A kind that
// does not fit the found value gives false rather than an error.
bool matches(const ExpectedValue& expected, const engine::FieldValue& found) {
    using Kind = ExpectedValue::Kind;
    if (const bool* b = std::get_if<bool>(&found)) {
        return expected.kind == Kind::Bool && *b == expected.flag;
    }
    const int* i = std::get_if<int>(&found);
    const float* f = std::get_if<float>(&found);
    if (i || f) {
        // An int and a float are both widened to double, so the step may write 2 or 2.0 for either
        // type of field.
        const double number = i ? *i : static_cast<double>(*f);
        if (expected.kind == Kind::Integer) {
            // Two integers are compared exactly. A float field against an integer gets the
            // tolerance, so a found 3.0000002 still equals an expected 3.
            return i ? *i == expected.integer
                     : std::fabs(number - static_cast<double>(expected.integer)) <=
                           kDecimalTolerance;
        }
        // The tolerance is needed because a float rarely holds a decimal exactly: 0.1 stored as a
        // float widens to about 0.1000000015, which is 1.5e-9 off and well within 1e-6.
        return expected.kind == Kind::Decimal &&
               std::fabs(number - expected.decimal) <= kDecimalTolerance;
    }
    if (const std::string* s = std::get_if<std::string>(&found)) {
        return expected.kind == Kind::Text && *s == expected.text;
    }
    if (const auto* const* o = std::get_if<const engine::SceneObject*>(&found)) {
        // The pointer is tested before path() is called, so an empty reference is a mismatch with
        // any quoted text and not a crash.
        return expected.kind == Kind::Text && *o && (*o)->path() == expected.text;
    }
    return false;
}

// A field as a member names it: a class-level field first, then an instance field.
struct FieldRef {
    // Null when the class has no field of that name; check() turns that into a message with a
    // suggestion.
    const engine::FieldInfo* field = nullptr;
    // When true, readField() needs no live instance to read the field.
    bool classLevel = false;
};

FieldRef findField(const engine::ScriptClass& c, const std::string& name) {
    // If a class-level and an instance field share a name, the class-level one is used. check()
    // and readField() both go through here, so the field that was checked is the field that is
    // read.
    if (const engine::FieldInfo* f = c.findStatic(name)) {
        return {f, true};
    }
    return {c.findField(name), false};
}

// A found value as the step would write it: references by their quoted object path.
std::string foundText(const engine::FieldValue& value) {
    if (const auto* const* object = std::get_if<const engine::SceneObject*>(&value)) {
        // The word none stands without quotes, so an empty reference cannot be mistaken for an
        // object whose path is "none".
        return *object ? quoted((*object)->path()) : "none";
    }
    return engine::formatValue(value);
}

// The sound requests made after the first `from` (all of them if the list was cleared since).
std::vector<std::string> soundsSince(std::size_t from) {
    const auto& requests = game::audiomanager::playRequests();
    // A start beyond the end means the list has shrunk since it was measured. With from at 5 and
    // only 2 requests left, both are returned; with from equal to the size the result is empty.
    from = from <= requests.size() ? from : 0;
    return {requests.begin() + static_cast<std::ptrdiff_t>(from), requests.end()};
}

// The events that begin with `prefix`, separated by spaces: the last 20 of them.
std::string eventList(const std::vector<std::string>& events, const std::string& prefix) {
    constexpr std::size_t kShown = 20;
    std::vector<std::string> chosen;
    for (const std::string& e : events) {
        if (e.starts_with(prefix)) {
            chosen.push_back(e);
        }
    }
    // With 23 matching events, from becomes 3 and the last 20 are shown. With 20 or fewer it is 0
    // and nothing is cut.
    const std::size_t from = chosen.size() > kShown ? chosen.size() - kShown : 0;
    // The leading dots show that earlier events were cut. They also make out non-empty, so the
    // loop puts a space before the first event shown.
    std::string out = from > 0 ? "..." : "";
    for (std::size_t i = from; i < chosen.size(); ++i) {
        out += (out.empty() ? "" : " ") + chosen[i];
    }
    return out;
}

std::string soundList(const std::vector<std::string>& names) {
    // An empty list becomes a word, so that a message reads "expected sounds click, found none"
    // instead of breaking off.
    if (names.empty()) {
        return "none";
    }
    std::string out;
    for (const auto& n : names) {
        out += (out.empty() ? "" : " ") + n;
    }
    return out;
}

} // namespace

ScenarioRunner::ScenarioRunner(const engine::ScriptRegistry& registry, engine::AssetPaths assets,
                               ScreenshotWriter screenshot, FrameAnswer answer)
    : registry_(registry), assets_(std::move(assets)), screenshot_(std::move(screenshot)),
      answer_(std::move(answer)) {}

// Defined here, where Engine and HeadlessRunner are complete types, because destroying the
// pointers that own them needs their full definitions.
ScenarioRunner::~ScenarioRunner() = default;

// ---- check ----------------------------------------------------------------------------------

std::optional<std::string> ScenarioRunner::check(const Step& step) const {
    // Uses the registry and the step alone, so it works before any launch. The result is empty
    // when the step can be run and otherwise holds the message. run() relies on it: readField()
    // and call() use the classes, fields and operations they look up without testing for null.
    switch (step.kind) {
    case StepKind::Launch:
        // An empty name is allowed, as launch() then takes the default scene. The slash is tested
        // separately so that a name cannot point into a subfolder, whatever isSafeName() accepts.
        if (!step.name.empty() && (!engine::AssetPaths::isSafeName(step.name) ||
                                   step.name.find('/') != std::string::npos)) {
            return quoted(step.name) + " is not a scene name";
        }
        return std::nullopt;
    case StepKind::Press:
    case StepKind::Call: {
        const engine::ScriptClass* c = registry_.find(step.member.className);
        if (!c) {
            return "no script class " + quoted(step.member.className) +
                   engine::didYouMean(step.member.className, registry_.names());
        }
        // A press without a number takes any binding of the operation, whatever its argument.
        const engine::CallCheck checked = engine::checkCall(
            registry_, {step.member.className, step.member.member, step.argument}, nullptr,
            step.kind == StepKind::Press ? engine::ArgumentRule::MayLeaveOut
                                         : engine::ArgumentRule::Exact);
        if (!checked.valid()) {
            return checked.message;
        }
        return std::nullopt;
    }
    // A count names a class and no member, so the class is all there is to look up.
    case StepKind::ExpectCount:
        if (!registry_.find(step.member.className)) {
            return "no script class " + quoted(step.member.className) +
                   engine::didYouMean(step.member.className, registry_.names());
        }
        return std::nullopt;
    case StepKind::ExpectActive:
    case StepKind::ExpectInactive:
    case StepKind::ExpectParam:
    case StepKind::ExpectParticles:
    case StepKind::ExpectSprite:
    case StepKind::ExpectInteractable:
    case StepKind::ExpectNotInteractable:
    case StepKind::ExpectPosition:
    case StepKind::ExpectValue: {
        const engine::ScriptClass* c = registry_.find(step.member.className);
        if (!c) {
            return "no script class " + quoted(step.member.className) +
                   engine::didYouMean(step.member.className, registry_.names());
        }
        // Only the field's existence and type are checked here. Whether an instance is live, or a
        // reference is set, can only be known when the step runs.
        const engine::FieldInfo* field = findField(*c, step.member.member).field;
        if (!field) {
            return c->name + " has no field " + quoted(step.member.member) +
                   engine::didYouMean(step.member.member, c->allFieldNames());
        }
        // The other kinds in this group follow the field to a scene object, so it must be a
        // reference. ExpectValue compares the field itself and needs a type that can hold the
        // expected kind of value.
        if (step.kind != StepKind::ExpectValue) {
            if (!isReference(field->type)) {
                return c->name + "." + field->name + " holds " + field->typeWord +
                       ", not an object";
            }
        } else if (!canCompare(step.value.kind, field->type)) {
            return c->name + "." + field->name + " holds " + field->typeWord + ", never " +
                   valueText(step.value);
        }
        return std::nullopt;
    }
    // The remaining kinds name nothing that the script registry could confirm, so they can fail
    // only in run().
    default:
        return std::nullopt;
    }
}

// ---- run ------------------------------------------------------------------------------------

std::optional<std::string> ScenarioRunner::run(const Step& step) {
    // Launch comes before the engine test because it is the step that creates the engine.
    if (step.kind == StepKind::Launch) {
        return launch(step);
    }
    if (!engine_) {
        return "expected a launch before this step, found none";
    }
    // The steps that run frames record the sounds asked for while they run.
    const std::size_t before = game::audiomanager::playRequests().size();
    std::optional<std::string> failure;
    // Assumed true and cleared by the default branch, so a new step that runs frames needs its own
    // case in this switch. Otherwise it would leave lastSounds_ as it was and answer_ would not be
    // called.
    bool ranFrames = true;
    switch (step.kind) {
    case StepKind::Frames:
        headless_->frames(step.frames);
        break;
    case StepKind::Press:
        failure = press(step);
        break;
    case StepKind::Tap:
        headless_->tap({step.x, step.y});
        break;
    case StepKind::Hold:
        headless_->hold({step.x, step.y}, step.frames);
        break;
    case StepKind::Call:
        failure = call(step);
        break;
    default:
        ranFrames = false;
        break;
    }
    if (ranFrames) {
        // Replaced even when press() or call() failed, so a later expect sounds does not see the
        // sounds of an earlier step. It is taken before answer_ runs, which keeps sounds that
        // answer_ asks for out of this step's list.
        lastSounds_ = soundsSince(before);
        if (answer_) {
            answer_(*engine_);
        }
        return failure;
    }
    // These steps leave lastSounds_ alone, so several expectations in a row can look at the result
    // of the same action.
    switch (step.kind) {
    case StepKind::ExpectScene:
        if (engine_->sceneName() != step.name) {
            return "expected scene " + quoted(step.name) + ", found " +
                   quoted(engine_->sceneName());
        }
        return std::nullopt;
    case StepKind::ExpectActive:
    case StepKind::ExpectInactive:
        return expectActive(step);
    case StepKind::ExpectValue:
        return expectValue(step);
    case StepKind::ExpectSounds:
        return expectSounds(step);
    case StepKind::ExpectLog:
    case StepKind::ExpectNoLog:
        return expectLog(step);
    case StepKind::Screenshot:
        return screenshot(step);
    case StepKind::ExpectPlaying:
    case StepKind::ExpectSilent:
    case StepKind::ExpectVolume:
        return expectSound(step);
    case StepKind::ExpectParam:
    case StepKind::ExpectParticles:
    case StepKind::ExpectSprite:
    case StepKind::ExpectInteractable:
    case StepKind::ExpectNotInteractable:
    case StepKind::ExpectPosition:
        return expectShown(step);
    case StepKind::ExpectCount:
        return expectCount(step);
    case StepKind::ExpectOpened:
        return expectOpened(step);
    case StepKind::ExpectAdvert:
        return expectAdvert(step);
    case StepKind::ExpectEvents:
        return expectEvents(step);
    default:
        return std::nullopt;
    }
}

// ---- steps ----------------------------------------------------------------------------------

std::optional<std::string> ScenarioRunner::launch(const Step& step) {
    // The old game goes first, so that nothing it does on the way out lands in the new one.
    headless_.reset();
    // The headless runner was built on this engine, so it is destroyed first and the engine after
    // it. startAfresh() follows once both are gone.
    engine_.reset();
    engine::startAfresh(registry_);
    // `expect opened` looks at the links asked for since this launch, `expect events` and
    // `expect advert` at the journal (which startAfresh has emptied).
    engine::forgetOpenedLinks();
    // Switched on before the engine is built, so that events from its construction and from
    // loading the scene are in the journal too.
    engine::journal::record(true);
    engine_ = std::make_unique<engine::Engine>(registry_, assets_, engine::standardSystems());
    // `expect sounds` compares the names asked of the sound registries.
    game::audiomanager::recordPlayRequests(true);
    headless_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    const std::string scene = step.name.empty() ? game::kLaunchScene : step.name;
    // Measured before the scene loads, so the sounds asked for during loading count together with
    // those of the first frame.
    const std::size_t before = game::audiomanager::playRequests().size();
    const auto problems = engine_->loadSceneNow(scene);
    if (!problems.empty()) {
        // The engine stays in place after a failed load. The sounds are cleared so that those of
        // the game before this launch are not taken for this one's.
        lastSounds_.clear();
        return "expected scene " + quoted(scene) + " to load, found " +
               std::to_string(problems.size()) + " problem" + (problems.size() == 1 ? "" : "s") +
               ", first " + problems.front().text();
    }
    // One frame runs before the launch counts as done, so the next step meets a scene that has
    // been through a frame. answer_ is not called for it, because run() returns the result of
    // launch() directly.
    headless_->frames(1);
    lastSounds_ = soundsSince(before);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::press(const Step& step) {
    // A press without a number hands over an empty argument, in line with the MayLeaveOut rule
    // that check() applies to it.
    engine::SceneObject* target =
        engine::boundButton(*engine_, step.member.className, step.member.member, step.argument);
    if (!target) {
        return "expected an active, interactable button bound to " + operationText(step) +
               ", found none";
    }
    // A tap goes to whatever is on top; a covered button would not get it.
    const engine::Vec2 design = engine::designCentre(*engine_, *target);
    engine::SceneObject* onTop = engine::buttonAtDesign(*engine_, design);
    // onTop is null when no button lies at that point, and the message tells that case from a
    // covered button. Without this test the tap could reach another button and the step would
    // still pass.
    if (onTop != target) {
        return "expected button " + quoted(target->path()) + " to take a tap at its centre (" +
               decimalText(design.x) + ", " + decimalText(design.y) + "), found " +
               (onTop ? quoted(onTop->path()) + " on top" : "no button there");
    }
    // The press goes in as a tap at the button's centre, the same way as a tap step, instead of
    // calling the bound operation directly.
    headless_->tap(design);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::call(const Step& step) {
    // Instances are numbered from 1. The script is looked up anew for each call step, as earlier
    // steps may have created or destroyed instances.
    engine::Script* script = engine_->findLive(step.member.className, step.member.instance);
    if (!script) {
        return "expected a live " + instanceName(step.member) + ", found none";
    }
    // Straight to the instance found, as an animation event calls its own object's script.
    const engine::OpInfo* op = script->scriptClass().findOp(step.member.member);
    // op is used without a null test, so the step must have passed check(). A missing argument is
    // passed as 0.
    op->call(*script, step.argument.value_or(0));
    // Runs a frame so that what the call sets off in it is there for the next expectation, and its
    // sounds are in the list that run() takes.
    headless_->frames(1);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::readField(const MemberName& member,
                                                     engine::FieldValue& value) const {
    // Both the class and the field are used without a test, so the step must have passed check()
    // against the same registry.
    const FieldRef ref = findField(*registry_.find(member.className), member.member);
    engine::Script* script = nullptr;
    // For a class-level field script stays null and is passed to slot() that way, so such a field
    // can be read while no instance is live.
    if (!ref.classLevel) {
        script = engine_->findLive(member.className, member.instance);
        if (!script) {
            return "expected a live " + instanceName(member) + ", found none";
        }
    }
    // Written only on success; a caller that gets a failure back must not use value.
    value = engine::readSlot(ref.field->slot(script, 0));
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectActive(const Step& step) {
    engine::FieldValue value;
    if (auto failure = readField(step.member, value)) {
        return failure;
    }
    const auto* const* object = std::get_if<const engine::SceneObject*>(&value);
    // Covers two cases with one message: the value is not an object reference at all, or it is one
    // that points to nothing.
    if (!object || !*object) {
        return "expected " + memberText(step.member) + " to reference an object, found none";
    }
    const bool wanted = step.kind == StepKind::ExpectActive;
    if ((*object)->activeSelf() != wanted) {
        return std::string("expected ") + quoted((*object)->path()) + " " +
               (wanted ? "active" : "inactive") + ", found it " + (wanted ? "inactive" : "active");
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectValue(const Step& step) {
    engine::FieldValue value;
    if (auto failure = readField(step.member, value)) {
        return failure;
    }
    // check() has made sure that the kinds can be compared, so the message needs only the two
    // values, as in "expected 3, found 2".
    if (!matches(step.value, value)) {
        return "expected " + valueText(step.value) + ", found " + foundText(value);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectSounds(const Step& step) const {
    // The whole lists must be equal, in order and in number: "click click" does not match a single
    // click, and an empty expected list means that the last action asked for no sound.
    if (lastSounds_ != step.sounds) {
        return "expected sounds " + soundList(step.sounds) + ", found " + soundList(lastSounds_);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectLog(const Step& step) const {
    // One search serves both steps; they differ only in which answer is the failure.
    const bool found = engine::log::contains(step.name);
    if (step.kind == StepKind::ExpectLog && !found) {
        return "expected a log line " + quoted(step.name) + ", found none among " +
               std::to_string(engine::log::lines().size()) + " lines";
    }
    if (step.kind == StepKind::ExpectNoLog && found) {
        return "expected no log line " + quoted(step.name) + ", found one";
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::screenshot(const Step& step) {
    // Without a writer the step fails instead of being skipped, so a scenario cannot pass without
    // the pictures it asks for.
    if (!screenshot_) {
        return "screenshots need the SDL back end";
    }
    // The writer returns an empty text on success and the reason otherwise.
    std::string error = screenshot_(*engine_, step.name);
    if (!error.empty()) {
        return "expected a screenshot in " + quoted(step.name) + ", found " + error;
    }
    return std::nullopt;
}

// ---- what a player hears and sees -------------------------------------------------------------

std::optional<std::string> ScenarioRunner::expectSound(const Step& step) const {
    // A dynamic_cast of a null pointer gives null, so having no live instance and having one of
    // another type end in the same message.
    auto* registry = dynamic_cast<game::audiomanager*>(engine_->findLive("audiomanager", 1));
    if (!registry) {
        return "expected a live sound registry (audiomanager), found none";
    }
    // The first entry of the name, the one the registry plays.
    const game::sound* entry = nullptr;
    for (const game::sound& s : registry->sounds) {
        // The test of entry keeps the first match; a later entry with the same name is passed
        // over.
        if (!entry && s.name == step.name) {
            entry = &s;
        }
    }
    // An entry without a source is reported like a missing one, since there is nothing to ask for
    // a volume or a playing state.
    if (!entry || !entry->source) {
        std::vector<std::string> names;
        for (const game::sound& s : registry->sounds) {
            names.push_back(s.name);
        }
        return "expected a sound " + quoted(step.name) + " in the registry on " +
               quoted(registry->object().path()) + ", found none" +
               engine::didYouMean(step.name, names);
    }
    const engine::AudioSource& source = *entry->source;
    // The volume is compared whether or not the sound is playing, so this step can be used on a
    // stopped sound.
    if (step.kind == StepKind::ExpectVolume) {
        if (std::fabs(source.volume() - step.value.decimal) > kDecimalTolerance) {
            return "expected " + quoted(step.name) + " at volume " +
                   decimalText(step.value.decimal) + ", found " + decimalText(source.volume());
        }
        return std::nullopt;
    }
    // Heard: playing, not muted and above volume 0 (the sound switch sets the volume to 0).
    std::string state = "playing";
    // The first reason that applies is the one reported: a sound that is both stopped and muted is
    // called stopped.
    if (!source.isPlaying()) {
        state = "stopped";
    } else if (source.mute()) {
        state = "muted";
    } else if (source.volume() <= 0) {
        state = "playing at volume 0";
    }
    const bool wantPlaying = step.kind == StepKind::ExpectPlaying;
    // Only the exact word "playing" counts as heard. The other three states, "playing at volume 0"
    // among them, satisfy expect silent, so the wording of state is part of the logic and not just
    // of the message.
    if (wantPlaying != (state == "playing")) {
        return "expected " + quoted(step.name) + (wantPlaying ? " playing" : " silent") +
               ", found it " + state;
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectShown(const Step& step) {
    engine::FieldValue value;
    if (auto failure = readField(step.member, value)) {
        return failure;
    }
    const auto* const* found = std::get_if<const engine::SceneObject*>(&value);
    // All the steps below look at the object that the field refers to, so an empty reference fails
    // here once for all of them.
    if (!found || !*found) {
        return "expected " + memberText(step.member) + " to reference an object, found none";
    }
    const engine::SceneObject& object = **found;
    const std::string name = quoted(object.path());
    switch (step.kind) {
    case StepKind::ExpectParam: {
        const auto* animator = object.part<engine::Animator>();
        if (!animator) {
            return "expected an animator on " + name + ", found none";
        }
        const auto& parameters = animator->parameters();
        // A parameter that the animator does not have is a failure of its own and is not read as
        // false, so a misspelt name cannot pass an expectation of false.
        const auto it = parameters.find(step.name);
        if (it == parameters.end()) {
            return "expected a parameter " + quoted(step.name) + " on " + name + ", found none";
        }
        if (it->second != step.value.flag) {
            return "expected " + step.name + " " + (step.value.flag ? "true" : "false") + " on " +
                   name + ", found " + (it->second ? "true" : "false");
        }
        return std::nullopt;
    }
    case StepKind::ExpectParticles: {
        const auto* effect = object.part<engine::ParticleEffect>();
        if (!effect) {
            return "expected a particle effect on " + name + ", found none";
        }
        // What a player sees: an effect that emits, or particles still alive.
        const bool playing = effect->isEmitting() || !effect->liveParticles().empty();
        // An effect that has stopped emitting still counts as playing while old particles are
        // alive, so expecting it stopped may need some frames in between.
        if (playing != step.value.flag) {
            return "expected the particles of " + name +
                   (step.value.flag ? " playing" : " stopped") + ", found them " +
                   (playing ? "playing" : "stopped");
        }
        return std::nullopt;
    }
    case StepKind::ExpectSprite:
        if (object.sprite != step.name) {
            return "expected " + name + " to show " + quoted(step.name) + ", found " +
                   (object.sprite.empty() ? "no sprite" : quoted(object.sprite));
        }
        return std::nullopt;
    case StepKind::ExpectInteractable:
    case StepKind::ExpectNotInteractable: {
        const auto* button = object.part<engine::Button>();
        if (!button) {
            return "expected a button on " + name + ", found none";
        }
        const bool wanted = step.kind == StepKind::ExpectInteractable;
        // Looks at this button's own flag and not at what covers it; press() is the step that
        // tests whether a tap would arrive.
        if (button->interactable != wanted) {
            return "expected " + name + (wanted ? " interactable" : " not interactable") +
                   ", found it " + (button->interactable ? "interactable" : "not interactable");
        }
        return std::nullopt;
    }
    case StepKind::ExpectPosition: {
        // Where a player sees its centre, in the design-space points that tap uses.
        const engine::Vec2 at = engine::designCentre(*engine_, object);
        // Each axis has its own tolerance of 0.001: against an expected 100, a found 100.0005
        // passes and 100.002 fails.
        if (std::fabs(at.x - step.x) > kPositionTolerance ||
            std::fabs(at.y - step.y) > kPositionTolerance) {
            return "expected " + name + " at (" + decimalText(step.x) + ", " + decimalText(step.y) +
                   "), found (" + decimalText(at.x) + ", " + decimalText(at.y) + ")";
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::string> ScenarioRunner::expectCount(const Step& step) const {
    int live = 0;
    // Counts by asking for instance 1, 2, 3 and so on until one is missing, which relies on live
    // instances being numbered without gaps. With two live, the third lookup fails and live is 2;
    // with none, the first fails and live stays 0.
    while (engine_->findLive(step.member.className, live + 1)) {
        ++live;
    }
    if (live != step.count) {
        return "expected " + std::to_string(step.count) + " live " + step.member.className +
               ", found " + std::to_string(live);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectOpened(const Step& step) const {
    const std::vector<std::string>& opened = engine::openedLinks();
    // The whole link must be equal, but it may stand anywhere in the list; order and repeats do
    // not matter.
    if (std::find(opened.begin(), opened.end(), step.name) == opened.end()) {
        std::string found;
        for (const std::string& link : opened) {
            found += (found.empty() ? "" : ", ") + quoted(link);
        }
        return "expected the link " + quoted(step.name) + " opened since the launch, found " +
               (found.empty() ? "none" : found);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectAdvert(const Step& step) const {
    const auto& events = engine::journal::events();
    // The event must be exactly "advert:" followed by the step's word, so a longer event that
    // merely starts that way does not count. On failure only the advert events are listed, to keep
    // the rest of the journal out of the message.
    if (std::find(events.begin(), events.end(), "advert:" + step.name) == events.end()) {
        const std::string adverts = eventList(events, "advert:");
        return "expected an advert " + step.name + " since the launch, found " +
               (adverts.empty() ? "no advert event" : adverts);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::expectEvents(const Step& step) const {
    // The words in this order, other events between them allowed.
    const auto& events = engine::journal::events();
    // Index of the word being waited for, which is also the number of words found so far. The
    // words are in step.sounds, the same field that expect sounds uses.
    std::size_t next = 0;
    for (const std::string& event : events) {
        // Each event can satisfy one word at most, so "a a" needs two events. For the words "a b"
        // and the events b, a, c, b, the first b is passed over, a moves next to 1 and the last b
        // moves it to 2, which passes.
        if (next < step.sounds.size() && event == step.sounds[next]) {
            ++next;
        }
    }
    if (next < step.sounds.size()) {
        // Names the last word that was found, to show where the order broke: for the words "a b"
        // and the events b, a, the message says that it found no b after a.
        const std::string after = next > 0 ? " after " + step.sounds[next - 1] : "";
        return "expected events " + soundList(step.sounds) + " in this order, found no " +
               step.sounds[next] + after + " among " +
               (events.empty() ? std::string("none") : eventList(events, ""));
    }
    return std::nullopt;
}

} // namespace app
