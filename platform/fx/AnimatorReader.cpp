// Index:
//   GraphReader    - one "animator" value: parameters, states, transitions
//   clips          - length, loop, tracks and keys, events
//   entry points
#include "platform/fx/AnimatorReader.h"

#include "platform/core/SceneObject.h"
#include "platform/fx/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

using nlohmann::json;

namespace {

// The longest clip a file may author, in seconds: far beyond any animation, small enough
// that clip time stays exact in a float.
constexpr double kLongestClip = 3600;
// The largest value a key may hold (design pixels, degrees or a scale).
constexpr double kLargestValue = 1.0e6;

// ---- GraphReader ----------------------------------------------------------------------------

class GraphReader {
  public:
    // Keeps references to all three arguments, so they must outlive the reader; readAnimator uses
    // it as a temporary within one statement.
    GraphReader(SceneObject& owner, const Where& where, PartLoad& load)
        : owner_(owner), where_(where), load_(load) {}

    // Reads the whole value into a graph and the initial parameters.
    void read(const json& value, AnimatorGraph& graph, std::map<std::string, bool>& parameters);

  private:
    Where place(const std::string& field) const { return {where_.file, where_.objectPath, field}; }
    // Reporting does not stop the reading: after a problem the calling method itself has to return
    // or clear its ok flag, or the bad value goes on into the graph.
    void problem(const std::string& field, const std::string& message) {
        load_.problem(place(field), message);
    }
    // Reports every key of an object that is not in the list.
    void onlyKeys(const json& object, const std::string& field,
                  std::initializer_list<std::string_view> known);
    // True for an object, after reporting its unknown keys; false after reporting `expected`
    // for any other value.
    bool isObject(const json& v, const std::string& field,
                  std::initializer_list<std::string_view> known,
                  const char* expected = "expected an object");
    // The three readers below write out only on success, so a default placed there beforehand
    // survives a bad value. They report the problem themselves; callers add no second message.
    bool readBool(const json& v, bool& out, const std::string& field);
    bool readNumber(const json& v, double lowest, double highest, float& out,
                    const std::string& field);
    bool readText(const json& v, std::string& out, const std::string& field, bool mayBeEmpty);
    // Looks among the states read so far, so it gives an answer only after readStates has run.
    // Reports an unknown name itself.
    std::optional<std::size_t> stateIndex(const json& v, const AnimatorGraph& graph,
                                          const std::string& field);

    void readParameters(const json& v, std::map<std::string, bool>& parameters);
    // Hands each element of the list at `field` to read(element, elementField) when it is an
    // object, after reporting its unknown keys; reports a value that is no list ("expected a
    // list of WHAT") and each element that is no object.
    template <class Read>
    void readObjects(const json& v, const std::string& field, const char* what,
                     std::initializer_list<std::string_view> known, Read read);

    void readStates(const json& v, AnimatorGraph& graph);
    void readState(const json& s, const std::string& field, AnimatorGraph& graph);
    void readTransitions(const json& v, AnimatorGraph& graph,
                         const std::map<std::string, bool>& parameters);
    // Either adds one complete transition to the graph or adds nothing.
    void readTransition(const json& t, const std::string& field, AnimatorGraph& graph,
                        const std::map<std::string, bool>& parameters);
    // Returns no verdict: a clip with bad parts keeps the tracks and events that could be read,
    // and its state stays in the graph.
    void readClip(const json& v, AnimationClip& clip, const std::string& field);
    // A track and an event are read from objects whose keys readObjects has checked.
    void readTrack(const json& v, AnimationTrack& track, const std::string& field);
    // The track is needed for its property, which decides the form of the value: a pair, a number
    // or a flag. trackEase applies where the key names no ease.
    void readKey(const json& v, const AnimationTrack& track, Ease trackEase, Keyframe& key,
                 const std::string& field);
    bool readEase(const json& v, Ease& out, const std::string& field);
    void readEvent(const json& v, ClipEvent& event, const std::string& field);

    SceneObject& owner_;
    const Where& where_;
    PartLoad& load_;
};

// at("animator.states", 2) gives "animator.states[2]", counted from 0 as in the file's list.
std::string at(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

// A limit as a message shows it: "0", "3600", "1000000".
std::string limit(double value) {
    // The cast drops the decimals that std::to_string would print for a double (3600.000000). A
    // limit with a fraction would be shown cut off, so limits should be whole numbers.
    return std::to_string(static_cast<long long>(value));
}

void GraphReader::onlyKeys(const json& object, const std::string& field,
                           std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        // "note" passes in each object checked here, which leaves authors a place for remarks in a
        // format without comments.
        if (key != "note" && std::find(known.begin(), known.end(), key) == known.end()) {
            problem(field + "." + key, "unknown key");
        }
    }
}

bool GraphReader::isObject(const json& v, const std::string& field,
                           std::initializer_list<std::string_view> known, const char* expected) {
    if (!v.is_object()) {
        problem(field, expected);
        return false;
    }
    // Unknown keys are reported but do not make the object fail. A misspelled optional key
    // therefore costs a message, and its default applies.
    onlyKeys(v, field, known);
    return true;
}

template <class Read>
void GraphReader::readObjects(const json& v, const std::string& field, const char* what,
                              std::initializer_list<std::string_view> known, Read read) {
    if (!v.is_array()) {
        problem(field, std::string("expected a list of ") + what);
        return;
    }
    // A bad element is skipped and the rest are still read, so one pass reports the problems of
    // the whole list. Since skipped elements shift what is stored, elementField carries the
    // position in the file, not the one in the graph.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string elementField = at(field, i);
        if (isObject(v[i], elementField, known)) {
            read(v[i], elementField);
        }
    }
}

bool GraphReader::readBool(const json& v, bool& out, const std::string& field) {
    if (!v.is_boolean()) {
        problem(field, "expected true or false");
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool GraphReader::readNumber(const json& v, double lowest, double highest, float& out,
                             const std::string& field) {
    // The type test has to come first: get<double>() throws on a value that is no number. Both
    // limits are themselves allowed, and the range is tested as a double, before the value is
    // narrowed to a float.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lowest ||
        v.get<double>() > highest) {
        problem(field, "expected a number from " + limit(lowest) + " to " + limit(highest));
        return false;
    }
    out = v.get<float>();
    return true;
}

bool GraphReader::readText(const json& v, std::string& out, const std::string& field,
                           bool mayBeEmpty) {
    // Here too the type test guards get<std::string>(), which throws on other types.
    if (!v.is_string() || (!mayBeEmpty && v.get<std::string>().empty())) {
        problem(field, mayBeEmpty ? "expected a text" : "expected a non-empty text");
        return false;
    }
    out = v.get<std::string>();
    return true;
}

void GraphReader::read(const json& value, AnimatorGraph& graph,
                       std::map<std::string, bool>& parameters) {
    if (!isObject(value, "animator", {"parameters", "default", "states", "transitions"})) {
        return;
    }
    // The order of these four steps matters, whatever the order in the file: "default" and
    // "transitions" look up states by name, and transitions also look up declared parameters. Each
    // contains() is needed because operator[] on a const json requires the key to exist.
    if (value.contains("parameters")) {
        readParameters(value["parameters"], parameters);
    }
    if (value.contains("states")) {
        readStates(value["states"], graph);
    }
    if (value.contains("default")) {
        // A name that matches no state is reported and defaultState stays 0, the first state.
        if (auto index = stateIndex(value["default"], graph, "animator.default")) {
            graph.defaultState = *index;
        }
    }
    if (value.contains("transitions")) {
        readTransitions(value["transitions"], graph, parameters);
    }
}

void GraphReader::readParameters(const json& v, std::map<std::string, bool>& parameters) {
    if (!v.is_object()) {
        problem("animator.parameters", "expected an object of names and true or false");
        return;
    }
    // Names here are free, so onlyKeys is not applied. That also means a "note" in this object
    // counts as a parameter and must be true or false.
    for (const auto& [name, value] : v.items()) {
        const std::string field = "animator.parameters." + name;
        bool initial = false;
        if (name.empty()) {
            problem(field, "a parameter needs a name");
        } else if (readBool(value, initial, field)) {
            parameters[name] = initial;
        }
    }
}

void GraphReader::readStates(const json& v, AnimatorGraph& graph) {
    readObjects(v, "animator.states", "states", {"name", "clip"},
                [&](const json& s, const std::string& field) { readState(s, field, graph); });
}

// Appends the state only if its name is usable and new. A refused state is missing from the graph,
// so a default or transition naming it is reported as well.
void GraphReader::readState(const json& s, const std::string& field, AnimatorGraph& graph) {
    AnimatorState state;
    if (!s.contains("name")) {
        problem(field + ".name", "every state needs a name");
        return;
    }
    if (!readText(s["name"], state.name, field + ".name", false)) {
        return;
    }
    // Names have to be unique because stateIndex returns the first match: a second state of the
    // same name could never be reached by a transition.
    const bool taken = std::any_of(graph.states.begin(), graph.states.end(),
                                   [&](const AnimatorState& o) { return o.name == state.name; });
    if (taken) {
        problem(field + ".name", "a second state named \"" + state.name + "\"");
        return;
    }
    // Comes after the name checks, so the clip of a refused state is neither read nor handed on
    // for later checks.
    if (s.contains("clip")) {
        readClip(s["clip"], state.clip, field + ".clip");
    }
    // States may only be appended, never reordered or removed: defaultState and the transitions
    // refer to them by index.
    graph.states.push_back(std::move(state));
}

std::optional<std::size_t> GraphReader::stateIndex(const json& v, const AnimatorGraph& graph,
                                                   const std::string& field) {
    std::string name;
    if (!readText(v, name, field, false)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < graph.states.size(); ++i) {
        if (graph.states[i].name == name) {
            return i;
        }
    }
    problem(field, "no state named \"" + name + "\"");
    return std::nullopt;
}

void GraphReader::readTransitions(const json& v, AnimatorGraph& graph,
                                  const std::map<std::string, bool>& parameters) {
    readObjects(v, "animator.transitions", "transitions", {"from", "to", "when", "afterClip"},
                [&](const json& t, const std::string& field) {
                    readTransition(t, field, graph, parameters);
                });
}

// A transition between two named states, on the conditions of `when` and, with afterClip, at
// the end of the state's clip.
void GraphReader::readTransition(const json& t, const std::string& field, AnimatorGraph& graph,
                                 const std::map<std::string, bool>& parameters) {
    if (!t.contains("from") || !t.contains("to")) {
        problem(field, "a transition needs \"from\" and \"to\"");
        return;
    }
    // Both names are looked up before either result is tested, so two wrong names are reported
    // together.
    auto from = stateIndex(t["from"], graph, field + ".from");
    auto to = stateIndex(t["to"], graph, field + ".to");
    if (!from || !to) {
        return;
    }
    if (*from == *to) {
        // With conditions that keep holding it would start the clip over every frame.
        problem(field + ".to", "a state cannot go to itself");
        return;
    }
    // An empty condition list counts as fulfilled in Animator::pickTransition. Without "when" and
    // "afterClip" the transition is thus open on the first advance after its state was entered,
    // unless an earlier one is taken.
    AnimatorTransition transition{*from, *to, {}, false};
    bool ok = true;
    if (t.contains("when")) {
        const json& when = t["when"];
        if (!when.is_object()) {
            problem(field + ".when", "expected an object of parameter names and values");
            ok = false;
        } else {
            for (const auto& [name, value] : when.items()) {
                const std::string conditionField = field + ".when." + name;
                AnimatorCondition condition{name, true};
                // Animator::getBool gives false for an unknown name, so a misspelled one would go
                // unnoticed at run time: wanted true it would never hold, wanted false it would
                // hold at once. A parameter whose declaration was refused is not in the map and is
                // reported here too.
                if (!parameters.count(name)) {
                    problem(conditionField,
                            "no parameter \"" + name + "\" (list it under parameters)");
                    ok = false;
                } else if (!readBool(value, condition.value, conditionField)) {
                    ok = false;
                } else {
                    transition.when.push_back(condition);
                }
            }
        }
    }
    if (t.contains("afterClip")) {
        // readBool stands left of && so that it runs, and reports, even when ok is already false.
        ok = readBool(t["afterClip"], transition.afterClip, field + ".afterClip") && ok;
    }
    // One bad condition drops the whole transition. Kept with the remaining conditions, it would
    // fire more readily than authored.
    if (ok) {
        graph.transitions.push_back(std::move(transition));
    }
}

// ---- clips ----------------------------------------------------------------------------------

bool GraphReader::readEase(const json& v, Ease& out, const std::string& field) {
    static const std::map<std::string, Ease> names{{"linear", Ease::Linear},
                                                   {"ease-in", Ease::In},
                                                   {"ease-out", Ease::Out},
                                                   {"ease-in-out", Ease::InOut},
                                                   {"hold", Ease::Hold}};
    // A value that is no text and an unknown name both fall through to the same message, with out
    // unchanged.
    if (v.is_string()) {
        if (auto it = names.find(v.get<std::string>()); it != names.end()) {
            out = it->second;
            return true;
        }
    }
    problem(field, "expected \"linear\", \"ease-in\", \"ease-out\", \"ease-in-out\" or \"hold\"");
    return false;
}

void GraphReader::readClip(const json& v, AnimationClip& clip, const std::string& field) {
    if (!isObject(v, field, {"length", "loop", "tracks", "events"})) {
        return;
    }
    // The result can be ignored: after a bad value loop is still false.
    if (v.contains("loop")) {
        readBool(v["loop"], clip.loop, field + ".loop");
    }
    float lastTime = 0;
    if (v.contains("tracks")) {
        readObjects(v["tracks"], field + ".tracks", "tracks", {"path", "property", "ease", "keys"},
                    [&](const json& t, const std::string& trackField) {
                        AnimationTrack track;
                        readTrack(t, track, trackField);
                        // An empty key list is how readTrack signals failure; such a track is left
                        // out and the others stay.
                        if (track.keys.empty()) {
                            return;
                        }
                        // An empty path means the animator's own object, so there is no child to
                        // look for.
                        if (!track.path.empty()) {
                            load_.checkChildLater(place(trackField + ".path"), owner_, track.path);
                        }
                        // back() is the latest key, since readTrack refuses keys out of time
                        // order.
                        lastTime = std::max(lastTime, track.keys.back().time);
                        clip.tracks.push_back(std::move(track));
                    });
    }
    // Runs parallel to clip.events: entry i holds the place in the file of event i. If events[0]
    // was refused, clip.events[0] belongs to "events[1]", which a message built from the index
    // alone would get wrong.
    std::vector<std::string> eventFields;
    if (v.contains("events")) {
        readObjects(v["events"], field + ".events", "events",
                    {"time", "target", "live", "class", "op", "arg"},
                    [&](const json& e, const std::string& eventField) {
                        ClipEvent event;
                        // Valid times start at 0, so a time that is still negative after readEvent
                        // marks an event that cannot be used.
                        event.time = -1;
                        readEvent(e, event, eventField);
                        if (event.time < 0) {
                            return;
                        }
                        // Equal times are allowed. A refused event does not move the mark: of the
                        // times 0.5, 0.3, 0.4 the last two are both refused, as each is compared
                        // with 0.5.
                        if (!clip.events.empty() && event.time < clip.events.back().time) {
                            problem(eventField + ".time", "events must be in time order");
                            return;
                        }
                        lastTime = std::max(lastTime, event.time);
                        // Must stay ahead of the std::move below, after which the event's texts
                        // can no longer be relied on.
                        load_.checkCallLater(place(eventField), owner_, event.target, event.live,
                                             {event.className, event.operation, event.argument});
                        clip.events.push_back(std::move(event));
                        eventFields.push_back(eventField);
                    });
    }
    // The default length: with a last key at 0.4 and a last event at 0.5 the clip runs 0.5 s. It
    // also stands when an authored length is refused.
    clip.length = lastTime;
    if (v.contains("length")) {
        readNumber(v["length"], 0, kLongestClip, clip.length, field + ".length");
        // Events past the end are reported, keys are not. A key out there still shapes its
        // segment: linear from 0 at 0 s to 100 at 2 s with length 1, a one-shot clip stops on 50.
        for (std::size_t i = 0; i < clip.events.size(); ++i) {
            if (clip.events[i].time > clip.length) {
                problem(eventFields[i] + ".time", "after the end of the clip");
            }
        }
    }
}

void GraphReader::readTrack(const json& v, AnimationTrack& track, const std::string& field) {
    if (v.contains("path")) {
        if (readText(v["path"], track.path, field + ".path", true)) {
            const std::string& p = track.path;
            // A slash at either end or a doubled one would stand for a child with an empty name,
            // as in "Panel//Close". The empty path itself is valid.
            if (!p.empty() &&
                (p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos)) {
                problem(field + ".path", "expected child names joined by '/' (\"Panel/Close\")");
                return;
            }
        } else {
            return;
        }
    }
    static const std::map<std::string, AnimatedProperty> properties{
        {"position", AnimatedProperty::Position},
        {"scale", AnimatedProperty::Scale},
        {"rotation", AnimatedProperty::Rotation},
        {"alpha", AnimatedProperty::Alpha},
        {"active", AnimatedProperty::Active}};
    // One end() result covers a missing, a non-text and an unknown property, so a single message
    // serves all three.
    auto property = v.contains("property") && v["property"].is_string()
                        ? properties.find(v["property"].get<std::string>())
                        : properties.end();
    if (property == properties.end()) {
        problem(field + ".property",
                "expected \"position\", \"scale\", \"rotation\", \"alpha\" or \"active\"");
        return;
    }
    track.property = property->second;
    const bool isActive = track.property == AnimatedProperty::Active;
    // The animator writes the flag's key values as they are, without sampling between them, so an
    // ease other than hold would have no effect. Hence the different default and the refusal
    // below.
    Ease trackEase = isActive ? Ease::Hold : Ease::Linear;
    if (v.contains("ease") && !readEase(v["ease"], trackEase, field + ".ease")) {
        return;
    }
    if (isActive && trackEase != Ease::Hold) {
        problem(field + ".ease", "the active flag only holds (\"hold\", or leave it out)");
        return;
    }
    if (!v.contains("keys") || !v["keys"].is_array() || v["keys"].empty()) {
        problem(field + ".keys", "expected a list of at least one key");
        return;
    }
    const json& keys = v["keys"];
    // Keys collect in a local list and reach the track only once all have passed. A single bad key
    // leaves track.keys empty, and readClip then drops the track; a bad event, by contrast, drops
    // only itself.
    std::vector<Keyframe> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyField = at(field + ".keys", i);
        Keyframe key;
        key.time = -1;
        readKey(keys[i], track, trackEase, key, keyField);
        if (key.time < 0) {
            return;
        }
        // Two keys may share a time, which makes the value jump there; only going back in time is
        // refused, because AnimationTrack::keyAt stops at the first later key.
        if (!read.empty() && key.time < read.back().time) {
            problem(keyField + ".time", "keys must be in time order");
            return;
        }
        read.push_back(key);
    }
    track.keys = std::move(read);
}

// Leaves key.time negative when the key cannot be used.
void GraphReader::readKey(const json& v, const AnimationTrack& track, Ease trackEase, Keyframe& key,
                          const std::string& field) {
    if (!isObject(v, field, {"time", "value", "ease"},
                  "expected an object { \"time\": seconds, \"value\": ... }")) {
        return;
    }
    // Held apart from key.time until the ease and the value have passed too, since setting
    // key.time is what marks the key as usable.
    float time = 0;
    if (!v.contains("time")) {
        problem(field + ".time", "every key needs a time");
        return;
    }
    if (!readNumber(v["time"], 0, kLongestClip, time, field + ".time")) {
        return;
    }
    // The track's ease is the fallback; a key's own "ease" overrides it for the way to the next
    // key.
    key.ease = trackEase;
    if (v.contains("ease")) {
        if (!readEase(v["ease"], key.ease, field + ".ease")) {
            return;
        }
        if (track.property == AnimatedProperty::Active && key.ease != Ease::Hold) {
            problem(field + ".ease", "the active flag only holds (\"hold\", or leave it out)");
            return;
        }
    }
    if (!v.contains("value")) {
        problem(field + ".value", "every key needs a value");
        return;
    }
    const json& value = v["value"];
    const std::string valueField = field + ".value";
    // Numbers and the flag go into value.x alone; a position also fills value.y.
    switch (track.property) {
    case AnimatedProperty::Position:
        if (!value.is_array() || value.size() != 2) {
            problem(valueField, "expected two numbers [x, y]");
            return;
        }
        // A bad x ends the test before y is read, so a pair yields one message at most.
        if (!readNumber(value[0], -kLargestValue, kLargestValue, key.value.x, valueField) ||
            !readNumber(value[1], -kLargestValue, kLargestValue, key.value.y, valueField)) {
            return;
        }
        break;
    case AnimatedProperty::Scale:
    case AnimatedProperty::Rotation:
        if (!readNumber(value, -kLargestValue, kLargestValue, key.value.x, valueField)) {
            return;
        }
        break;
    case AnimatedProperty::Alpha:
        if (!readNumber(value, 0, 1, key.value.x, valueField)) {
            return;
        }
        break;
    case AnimatedProperty::Active: {
        bool on = false;
        if (!readBool(value, on, valueField)) {
            return;
        }
        // applyTrackValue reads the flag back as value.x != 0.
        key.value.x = on ? 1.0f : 0.0f;
        break;
    }
    }
    key.time = time;
}

// Leaves event.time negative when the event cannot be used.
void GraphReader::readEvent(const json& v, ClipEvent& event, const std::string& field) {
    float time = 0;
    // Collects failures instead of returning at the first, so that one load reports all the bad
    // fields of an event.
    bool ok = true;
    if (!v.contains("time")) {
        problem(field + ".time", "every event needs a time");
        ok = false;
    } else {
        ok = readNumber(v["time"], 0, kLongestClip, time, field + ".time");
    }
    // Has to come before "target", whose check depends on event.live.
    if (v.contains("live")) {
        ok = readBool(v["live"], event.live, field + ".live") && ok;
    }
    if (v.contains("target")) {
        // The mere presence of the key is refused for a live event, even with an empty text.
        if (event.live) {
            problem(field + ".target",
                    "a live event calls the live instance; leave out the target");
            ok = false;
        } else {
            ok = readText(v["target"], event.target, field + ".target", true) && ok;
        }
    }
    if (!v.contains("class")) {
        problem(field + ".class", "expected a script class name");
        ok = false;
    } else {
        ok = readText(v["class"], event.className, field + ".class", false) && ok;
    }
    if (!v.contains("op")) {
        problem(field + ".op", "expected an operation name");
        ok = false;
    } else {
        ok = readText(v["op"], event.operation, field + ".op", false) && ok;
    }
    // Left out, the argument stays empty, which is not the same as 0: the call then carries no
    // number.
    if (v.contains("arg")) {
        const json& a = v["arg"];
        if (!a.is_number_integer() || a.get<long long>() < INT32_MIN ||
            a.get<long long>() > INT32_MAX) {
            problem(field + ".arg", "expected a whole number (32-bit)");
            ok = false;
        } else {
            event.argument = a.get<int>();
        }
    }
    // Last step: only an event with no bad field gets its time, and with it a place in the clip.
    if (ok) {
        event.time = time;
    }
}

} // namespace

// ---- entry points ---------------------------------------------------------------------------

void readAnimator(const json& value, SceneObject& object, const Where& where, PartLoad& load) {
    // A prefab instance's animator replaces the prefab's.
    Animator& animator = object.addPart<Animator>();
    // Held by shared_ptr because copies of the Animator share this graph instead of copying it.
    auto graph = std::make_shared<AnimatorGraph>();
    std::map<std::string, bool> parameters;
    GraphReader(object, where, load).read(value, *graph, parameters);
    // Parameters are set even when no state could be read, so scripts still find their initial
    // values.
    for (const auto& [name, initial] : parameters) {
        animator.setBool(name, initial);
    }
    // Without states the controller gets no graph, and Animator::advance returns at once. This
    // also applies when the file lists states but each was refused.
    animator.setGraph(graph->states.empty() ? nullptr : std::move(graph));
}

// Ties the "animator" key to readAnimator; AnimationSystem::addPartReaders adds the pair to the
// list of readers.
PartReader animatorReader() {
    return {"animator", &readAnimator};
}

} // namespace engine
