// The steps of a scenario file, as the parser reads them (`wardrobe run`). A step only holds
// what its line says; the runner looks the names up in the script registry.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class StepKind {
    Launch,                // launch [SCENE]
    Frames,                // frames N
    Press,                 // press CLASS.OP [INT]
    Tap,                   // tap X Y
    Hold,                  // hold X Y N
    Call,                  // call CLASS.OP [INT]
    ExpectScene,           // expect scene NAME
    ExpectActive,          // expect active CLASS.FIELD
    ExpectInactive,        // expect inactive CLASS.FIELD
    ExpectValue,           // expect CLASS.FIELD VALUE
    ExpectSounds,          // expect sounds [NAME...]
    ExpectLog,             // expect log "TEXT"
    ExpectNoLog,           // expect nolog "TEXT"
    ExpectPlaying,         // expect playing NAME (a sound of the current registry, heard)
    ExpectSilent,          // expect silent NAME (stopped or muted)
    ExpectVolume,          // expect volume NAME X
    ExpectParam,           // expect param CLASS.FIELD PARAM true|false
    ExpectParticles,       // expect particles CLASS.FIELD playing|stopped
    ExpectSprite,          // expect sprite CLASS.FIELD NAME
    ExpectInteractable,    // expect interactable CLASS.FIELD
    ExpectNotInteractable, // expect notinteractable CLASS.FIELD
    ExpectPosition,        // expect position CLASS.FIELD X Y
    ExpectCount,           // expect count CLASS N
    ExpectOpened,          // expect opened "URL"
    ExpectAdvert,          // expect advert requested|shown|closed
    ExpectEvents,          // expect events WORD...
    Screenshot,            // screenshot FILE
};

// A member of a script class as a scenario names it: CLASS.NAME or CLASS[N].NAME.
struct MemberName {
    std::string className;
    int instance = 1; // which live instance, counting from 1 in scene order
    std::string member;

    friend bool operator==(const MemberName&, const MemberName&) = default;
};

// The VALUE of `expect CLASS.FIELD VALUE`.
struct ExpectedValue {
    enum class Kind { Bool, Integer, Decimal, Text };
    Kind kind = Kind::Bool;
    bool flag = false;
    long long integer = 0;
    double decimal = 0;
    std::string text;

    friend bool operator==(const ExpectedValue&, const ExpectedValue&) = default;
};

struct Step {
    StepKind kind = StepKind::Launch;
    int line = 0;                // 1-based line in the file; 0 for the implicit launch
    std::string written;         // the line as written, without surrounding spaces
    std::string name;            // the scene (launch, expect scene), text (log, nolog), file,
                                 // sound (playing, silent, volume), parameter, sprite or link
    MemberName member;           // press, call, expect active/inactive/value
    std::optional<int> argument; // press, call
    float x = 0;                 // tap, hold, expect position: design-space point
    float y = 0;
    int frames = 0;                  // frames, hold
    ExpectedValue value;             // expect CLASS.FIELD VALUE; param, particles: flag;
                                     // volume: decimal
    int count = 0;                   // expect count
    std::vector<std::string> sounds; // expect sounds; expect events: the event words

    friend bool operator==(const Step&, const Step&) = default;
};

// Why a line is not a step.
struct ParseError {
    int line = 0;
    std::string written;
    std::string message;
};

struct ParsedScenario {
    std::vector<Step> steps;         // an implicit launch first when the file starts otherwise
    std::optional<ParseError> error; // the first line that is not a step
};

} // namespace app
