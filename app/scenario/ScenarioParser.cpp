// Index:
//   lines and tokens   - UTF-8 check, splitting a line into words and quoted texts
//   arguments          - numbers, member names, values
//   steps              - one function per step word
//   parseScenario      - the whole file
#include "app/scenario/ScenarioParser.h"

#include "platform/core/ClosestName.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace app {
namespace {

// ---- lines and tokens -----------------------------------------------------------------------

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most
// U+10FFFF) and hold no control character but the tab.
bool isCleanUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The caller has already cut the line at its newline and dropped one closing carriage
        // return, so a carriage return anywhere else is refused here as a control character.
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) {
                return false;
            }
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        // The lead byte gives the length and the top bits of the code. 0xc0 and 0xc1 are missing
        // because they could only begin overlong forms of ASCII, which is why the overlong test
        // below needs to look at lengths 3 and 4 alone.
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
            code = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            code = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the line stops here, before the loop below would read
        // past the view.
        if (i + length > s.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits. For e2 82 ac the code goes from 0x2 to 0x82 to
            // 0x20ac.
            code = (code << 6) | (next & 0x3f);
        }
        // The lead byte alone cannot rule these out: e0 80 80 decodes to 0, which fits in one
        // byte, and f4 90 80 80 decodes to 0x110000, just above the last code point.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
            return false;
        }
        i += length;
    }
    return true;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the same characters, empty when s holds nothing but spaces and tabs.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Whether a token was quoted is kept beside its text because it changes the meaning: a bare 5 is a
// number and a quoted one is a text. Only a quoted token can be empty, so the readers' tests for
// empty names catch a written pair of quotes.
struct Token {
    std::string text;
    bool quoted = false;
};

// The outcome of reading one line: the step, or why the line is not one.
struct LineResult {
    Step step;
    std::string error; // empty when the line is a step
};

// Splits a line into words and quoted texts; false (with a reason) when a quote is left open
// or stuck to a word.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // An escaped quote or backslash is added without its backslash, and the continue
                // keeps that quote from closing the text. Any other escape is an error, so a text
                // cannot hold a lone backslash. In a bare word a backslash is an ordinary
                // character.
                if (c == '\\') {
                    if (i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                        token.text += line[i++];
                        continue;
                    }
                    error = "a backslash in a text must be followed by \" or \\";
                    return false;
                }
                token.text += c;
            }
            if (!closed) {
                error = "a text is missing its closing quote";
                return false;
            }
            // Without this test a text with a letter right after its closing quote would silently
            // become two tokens, and the step would complain about its word count instead.
            if (i < line.size() && !isSpace(line[i])) {
                error = "a text must be followed by a space";
                return false;
            }
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                if (line[i] == '"') {
                    error = "a quote must start a word";
                    return false;
                }
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

// ---- arguments ------------------------------------------------------------------------------

bool isIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Letters here are ASCII only, so a name with an accented letter is refused although the line
// passed the UTF-8 check.
bool isIdentifier(std::string_view s) {
    if (s.empty() || !isIdentifierStart(s.front())) {
        return false;
    }
    for (char c : s) {
        if (!isIdentifierStart(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// A whole number written as [-]digits that fits in 32 bits.
bool readInteger(const Token& token, long long low, long long high, long long& out) {
    // A quoted number is a text and never counts as a number. On each failure out keeps its old
    // value, which lets a caller go on to try another form of number.
    if (token.quoted || token.text.empty()) {
        return false;
    }
    const std::string& s = token.text;
    const std::size_t digitsFrom = s[0] == '-' ? 1 : 0;
    // A minus sign with nothing after it is not a number. A plus sign is refused too, by the digit
    // test below.
    if (digitsFrom == s.size()) {
        return false;
    }
    for (std::size_t i = digitsFrom; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Digits too many for a long long make from_chars report an error instead of wrapping, so a
    // number of thirty digits fails here like one that is merely outside low to high.
    if (ec != std::errc() || end != s.data() + s.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

// A whole number from low to high, as an int.
bool readIntBetween(const Token& token, int low, int high, int& out) {
    long long value = 0;
    if (!readInteger(token, low, high, value)) {
        return false;
    }
    // The value already lies between two ints, so the cast loses nothing.
    out = static_cast<int>(value);
    return true;
}

bool readInt(const Token& token, int& out) {
    return readIntBetween(token, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                          out);
}

// Where the dot of an unquoted token stands (digits.digits, CLASS.MEMBER), or npos.
std::size_t dotOf(const Token& token) {
    return token.quoted ? std::string::npos : token.text.find('.');
}

// A decimal number written as [-]digits.digits (the dot and its digits are required).
bool readDecimal(const Token& token, double& out) {
    // This is the first dot. In 1.2.3 the part after it is 2.3, which fails the digit test, so a
    // second dot needs no test of its own.
    const std::size_t dot = dotOf(token);
    if (dot == std::string::npos) {
        return false;
    }
    const std::string& s = token.text;
    const std::size_t digitsFrom = !s.empty() && s[0] == '-' ? 1 : 0;
    auto allDigits = [&](std::size_t from, std::size_t to) {
        // An empty range fails, which is what makes digits necessary on both sides of the dot: .5,
        // -.5 and 5. are all refused.
        if (from >= to) {
            return false;
        }
        for (std::size_t i = from; i < to; ++i) {
            if (s[i] < '0' || s[i] > '9') {
                return false;
            }
        }
        return true;
    };
    if (!allDigits(digitsFrom, dot) || !allDigits(dot + 1, s.size())) {
        return false;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The digit tests leave no room for an exponent, inf or nan, but a long enough run of digits
    // can still exceed the range of a double, and that ends here.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// Largest design-space coordinate a step may name: far off any screen, still exact in float.
constexpr double kLargestCoordinate = 1.0e6;

// A design-space coordinate: a whole or decimal number.
bool readCoordinate(const Token& token, float& out) {
    double value = 0;
    long long whole = 0;
    // Whole numbers are tried first, with the limit applied while reading. 1000001 fails that
    // range and then fails readDecimal for want of a dot, so it is refused. 12.5 goes to
    // readDecimal, where the limit has to be tested separately, for both signs.
    if (readInteger(token, -static_cast<long long>(kLargestCoordinate),
                    static_cast<long long>(kLargestCoordinate), whole)) {
        value = static_cast<double>(whole);
    } else if (!readDecimal(token, value) || std::fabs(value) > kLargestCoordinate) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool readFrameCount(const Token& token, int& out) {
    return readIntBetween(token, 0, kMostFrames, out);
}

// CLASS.MEMBER or CLASS[N].MEMBER, N from 1.
bool readMember(const Token& token, MemberName& out) {
    // The owner is what stands before the first dot. A further dot ends up in the member part and
    // fails isIdentifier.
    const std::size_t dot = dotOf(token);
    if (dot == std::string::npos) {
        return false;
    }
    const std::string& s = token.text;
    std::string owner = s.substr(0, dot);
    const std::string member = s.substr(dot + 1);
    int instance = 1;
    if (const std::size_t open = owner.find('['); open != std::string::npos) {
        // With the last character known to be the closing bracket, the length computed below
        // cannot drop under zero.
        if (owner.back() != ']') {
            return false;
        }
        // For Foo[2].bar the owner is Foo[2], six characters with the bracket at 3, so the
        // substring starts at 4 and has 6 - 3 - 2 = 1 character, the 2. Empty brackets give an
        // empty token, which readInt refuses.
        const Token number{owner.substr(open + 1, owner.size() - open - 2), false};
        if (!readInt(number, instance) || instance < 1) {
            return false;
        }
        // Cuts the bracket part off, so the identifier test sees the bare class name. A token such
        // as [2].bar leaves an empty owner and fails that test.
        owner.resize(open);
    }
    if (!isIdentifier(owner) || !isIdentifier(member)) {
        return false;
    }
    out = {owner, instance, member};
    return true;
}

bool readValue(const Token& token, ExpectedValue& out) {
    using Kind = ExpectedValue::Kind;
    // The order of the tests settles the kind: a quoted "true" is a text, a bare true a flag, 3 an
    // integer and 3.0 a decimal. A whole number outside 32 bits has no dot and so matches nothing.
    // The result is built aside, so out is unchanged on failure.
    ExpectedValue value;
    if (token.quoted) {
        value.kind = Kind::Text;
        value.text = token.text;
    } else if (token.text == "true" || token.text == "false") {
        value.kind = Kind::Bool;
        value.flag = token.text == "true";
    } else if (readInteger(token, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                           value.integer)) {
        value.kind = Kind::Integer;
    } else if (readDecimal(token, value.decimal)) {
        value.kind = Kind::Decimal;
    } else {
        return false;
    }
    out = std::move(value);
    return true;
}

// ---- steps ----------------------------------------------------------------------------------

using Tokens = std::vector<Token>;
using StepReader = std::string (*)(const Tokens&, Step&); // "" when the step is good

// The counts include the step word itself, and for expect lines the word after it too, so "expect
// playing music" has 3 tokens. Readers call this before they index into t, because they do no
// other bounds check.
std::string countError(const Tokens& t, std::size_t least, std::size_t most, const char* usage) {
    if (t.size() < least || t.size() > most) {
        return std::string("expected ") + usage;
    }
    return "";
}

std::string readLaunch(const Tokens& t, Step& step) {
    if (auto e = countError(t, 1, 2, "launch [SCENE]"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::Launch;
    if (t.size() == 2) {
        // Only a pair of quotes with nothing between them gets here. A launch with no scene at all
        // is accepted and leaves step.name as it was.
        if (t[1].text.empty()) {
            return "expected a scene name";
        }
        step.name = t[1].text;
    }
    return "";
}

std::string readFrames(const Tokens& t, Step& step) {
    if (auto e = countError(t, 2, 2, "frames N"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::Frames;
    if (!readFrameCount(t[1], step.frames)) {
        return "expected a frame count from 0 to " + std::to_string(kMostFrames);
    }
    return "";
}

// press and call: CLASS.OP [INT].
std::string readOperation(const Tokens& t, Step& step, StepKind kind, const char* usage) {
    if (auto e = countError(t, 2, 3, usage); !e.empty()) {
        return e;
    }
    step.kind = kind;
    if (!readMember(t[1], step.member)) {
        return "expected CLASS.OP, found \"" + t[1].text + "\"";
    }
    if (t.size() == 3) {
        int argument = 0;
        if (!readInt(t[2], argument)) {
            return "expected a whole number (32-bit), found \"" + t[2].text + "\"";
        }
        // Set only when a third token was written, so a step without an argument stays distinct
        // from one whose argument is 0.
        step.argument = argument;
    }
    return "";
}

std::string readPress(const Tokens& t, Step& step) {
    return readOperation(t, step, StepKind::Press, "press CLASS.OP [INT]");
}

std::string readCall(const Tokens& t, Step& step) {
    return readOperation(t, step, StepKind::Call, "call CLASS.OP [INT]");
}

// tap X Y and hold X Y N.
std::string readPoint(const Tokens& t, Step& step) {
    // Reads t[1] and t[2] without looking at the size, so readTap and readHold must check the
    // count first.
    if (!readCoordinate(t[1], step.x) || !readCoordinate(t[2], step.y)) {
        return "expected a design-space point X Y (numbers up to 1000000)";
    }
    return "";
}

std::string readTap(const Tokens& t, Step& step) {
    if (auto e = countError(t, 3, 3, "tap X Y"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::Tap;
    return readPoint(t, step);
}

std::string readHold(const Tokens& t, Step& step) {
    if (auto e = countError(t, 4, 4, "hold X Y N"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::Hold;
    if (auto e = readPoint(t, step); !e.empty()) {
        return e;
    }
    if (!readFrameCount(t[3], step.frames)) {
        return "expected a frame count from 0 to " + std::to_string(kMostFrames);
    }
    return "";
}

// ---- what a player hears and sees ----------------------------------------------------------
// `expect WORD ...` for the steps below: the sound of the current registry, and what an
// object shows (each named CLASS.FIELD, the object the field references).

// A sound entry's name: "expect playing music".
std::string readSound(const Tokens& t, Step& step, StepKind kind, const char* usage) {
    // In every expect step t[0] is "expect" and t[1] the word that chose the reader, so the
    // arguments begin at t[2].
    if (auto e = countError(t, 3, 3, usage); !e.empty()) {
        return e;
    }
    step.kind = kind;
    if (t[2].text.empty()) {
        return "expected a sound name";
    }
    step.name = t[2].text;
    return "";
}

std::string readPlaying(const Tokens& t, Step& step) {
    return readSound(t, step, StepKind::ExpectPlaying, "expect playing NAME");
}

std::string readSilent(const Tokens& t, Step& step) {
    return readSound(t, step, StepKind::ExpectSilent, "expect silent NAME");
}

std::string readVolume(const Tokens& t, Step& step) {
    if (auto e = countError(t, 4, 4, "expect volume NAME X"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::ExpectVolume;
    step.name = t[2].text;
    if (step.name.empty()) {
        return "expected a sound name";
    }
    ExpectedValue volume;
    // readValue takes any kind of value, so flags and quoted texts have to be turned away here. A
    // negative number passes this test and is caught by the range test below.
    if (!readValue(t[3], volume) || volume.kind == ExpectedValue::Kind::Bool ||
        volume.kind == ExpectedValue::Kind::Text) {
        return "expected a volume from 0 to 1, found \"" + t[3].text + "\"";
    }
    // Both spellings are stored as a decimal, so "expect volume music 1" keeps 1.0 and whoever
    // compares the volume has one kind to handle.
    step.value.kind = ExpectedValue::Kind::Decimal;
    step.value.decimal = volume.kind == ExpectedValue::Kind::Integer
                             ? static_cast<double>(volume.integer)
                             : volume.decimal;
    if (step.value.decimal < 0 || step.value.decimal > 1) {
        return "expected a volume from 0 to 1, found \"" + t[3].text + "\"";
    }
    return "";
}

// The CLASS.FIELD of an object step, at t[2].
std::string readObjectMember(const Tokens& t, Step& step, StepKind kind) {
    // Relies on the caller having checked that t[2] exists. Readers add their own fields before or
    // after this call, since it touches only the kind and the member.
    step.kind = kind;
    if (!readMember(t[2], step.member)) {
        return "expected CLASS.FIELD, found \"" + t[2].text + "\"";
    }
    return "";
}

std::string readParam(const Tokens& t, Step& step) {
    if (auto e = countError(t, 5, 5, "expect param CLASS.FIELD PARAM true|false"); !e.empty()) {
        return e;
    }
    if (auto e = readObjectMember(t, step, StepKind::ExpectParam); !e.empty()) {
        return e;
    }
    step.name = t[3].text;
    // Only a bare true or false reads as a flag; a quoted "true" is a text and is refused.
    if (!readValue(t[4], step.value) || step.value.kind != ExpectedValue::Kind::Bool ||
        step.name.empty()) {
        return "expected a parameter name and true or false";
    }
    return "";
}

std::string readParticles(const Tokens& t, Step& step) {
    if (auto e = countError(t, 4, 4, "expect particles CLASS.FIELD playing|stopped"); !e.empty()) {
        return e;
    }
    if (auto e = readObjectMember(t, step, StepKind::ExpectParticles); !e.empty()) {
        return e;
    }
    if (t[3].quoted || (t[3].text != "playing" && t[3].text != "stopped")) {
        return "expected playing or stopped, found \"" + t[3].text + "\"";
    }
    // The wanted state travels as the flag alone: true for playing, false for stopped. The test
    // above has left no third word.
    step.value.flag = t[3].text == "playing";
    return "";
}

std::string readSprite(const Tokens& t, Step& step) {
    if (auto e = countError(t, 4, 4, "expect sprite CLASS.FIELD NAME"); !e.empty()) {
        return e;
    }
    // Unlike the sound steps, this one accepts an empty quoted name.
    step.name = t[3].text;
    return readObjectMember(t, step, StepKind::ExpectSprite);
}

std::string readInteractable(const Tokens& t, Step& step) {
    if (auto e = countError(t, 3, 3, "expect interactable|notinteractable CLASS.FIELD");
        !e.empty()) {
        return e;
    }
    // One reader serves both words. The table sends it nothing but these two, so a word that is
    // not "interactable" must be "notinteractable".
    return readObjectMember(t, step,
                            t[1].text == "interactable" ? StepKind::ExpectInteractable
                                                        : StepKind::ExpectNotInteractable);
}

std::string readPosition(const Tokens& t, Step& step) {
    if (auto e = countError(t, 5, 5, "expect position CLASS.FIELD X Y"); !e.empty()) {
        return e;
    }
    if (auto e = readObjectMember(t, step, StepKind::ExpectPosition); !e.empty()) {
        return e;
    }
    if (!readCoordinate(t[3], step.x) || !readCoordinate(t[4], step.y)) {
        return "expected a design-space point X Y (numbers up to 1000000)";
    }
    return "";
}

std::string readCount(const Tokens& t, Step& step) {
    if (auto e = countError(t, 4, 4, "expect count CLASS N"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::ExpectCount;
    // The count is for a whole class, so neither an instance nor a field may be named: Foo[2] and
    // Foo.bar both fail the identifier test. Only the className of step.member is filled.
    if (t[2].quoted || !isIdentifier(t[2].text)) {
        return "expected a class name, found \"" + t[2].text + "\"";
    }
    step.member.className = t[2].text;
    if (!readIntBetween(t[3], 0, std::numeric_limits<int>::max(), step.count)) {
        return "expected a count from 0, found \"" + t[3].text + "\"";
    }
    return "";
}

std::string readOpened(const Tokens& t, Step& step) {
    // The address must be in quotes, which countError cannot test, so the count and the quoting
    // share one message.
    if (t.size() != 3 || !t[2].quoted) {
        return "expected expect opened \"URL\"";
    }
    step.kind = StepKind::ExpectOpened;
    step.name = t[2].text;
    return "";
}

std::string readAdvert(const Tokens& t, Step& step) {
    if (auto e = countError(t, 3, 3, "expect advert requested|shown|closed"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::ExpectAdvert;
    if (t[2].quoted ||
        (t[2].text != "requested" && t[2].text != "shown" && t[2].text != "closed")) {
        return "expected requested, shown or closed, found \"" + t[2].text + "\"";
    }
    // The state is kept as the word itself, so it has to be one of the three spellings tested
    // above.
    step.name = t[2].text;
    return "";
}

std::string readEvents(const Tokens& t, Step& step) {
    // At least one event word is required, whereas "expect sounds" may stand alone.
    if (t.size() < 3) {
        return "expected expect events WORD...";
    }
    step.kind = StepKind::ExpectEvents;
    for (std::size_t i = 2; i < t.size(); ++i) {
        if (t[i].text.empty()) {
            return "expected an event word";
        }
        // Event words share the list that "expect sounds" fills; step.kind tells which of the two
        // it holds.
        step.sounds.push_back(t[i].text);
    }
    return "";
}

// A word added here is found by readExpect and offered in its suggestions without further work,
// but the written-out list in readExpect's error message has to be extended by hand. The words
// that readExpect tests itself never reach this table.
const std::map<std::string, StepReader>& objectExpectations() {
    static const std::map<std::string, StepReader> readers{
        {"playing", readPlaying},
        {"silent", readSilent},
        {"volume", readVolume},
        {"param", readParam},
        {"particles", readParticles},
        {"sprite", readSprite},
        {"interactable", readInteractable},
        {"notinteractable", readInteractable},
        {"position", readPosition},
        {"count", readCount},
        {"opened", readOpened},
        {"advert", readAdvert},
        {"events", readEvents},
    };
    return readers;
}

std::string readExpect(const Tokens& t, Step& step) {
    if (t.size() < 2) {
        return "expected what to expect after \"expect\"";
    }
    const Token& what = t[1];
    // A quoted word becomes an empty one and so matches no keyword. readMember refuses quoted
    // tokens as well, so such a line ends in the error that lists what may follow.
    const std::string word = what.quoted ? "" : what.text;
    if (word == "scene") {
        if (auto e = countError(t, 3, 3, "expect scene NAME"); !e.empty()) {
            return e;
        }
        step.kind = StepKind::ExpectScene;
        step.name = t[2].text;
        return "";
    }
    if (word == "active" || word == "inactive") {
        if (auto e = countError(t, 3, 3, "expect active|inactive CLASS.FIELD"); !e.empty()) {
            return e;
        }
        step.kind = word == "active" ? StepKind::ExpectActive : StepKind::ExpectInactive;
        if (!readMember(t[2], step.member)) {
            return "expected CLASS.FIELD, found \"" + t[2].text + "\"";
        }
        return "";
    }
    // No count test here: "expect sounds" with no names is a good step and leaves the list empty.
    if (word == "sounds") {
        step.kind = StepKind::ExpectSounds;
        for (std::size_t i = 2; i < t.size(); ++i) {
            if (t[i].text.empty()) {
                return "expected a sound name";
            }
            step.sounds.push_back(t[i].text);
        }
        return "";
    }
    if (word == "log" || word == "nolog") {
        if (t.size() != 3 || !t[2].quoted) {
            return std::string("expected expect ") + word + " \"TEXT\"";
        }
        step.kind = word == "log" ? StepKind::ExpectLog : StepKind::ExpectNoLog;
        step.name = t[2].text;
        return "";
    }
    // Keywords are looked up before the line is taken as CLASS.FIELD. The two cannot clash,
    // because a member name needs a dot and no keyword has one.
    if (const auto reader = objectExpectations().find(word); reader != objectExpectations().end()) {
        return reader->second(t, step);
    }
    step.kind = StepKind::ExpectValue;
    // The form of the name is tested before the number of words, so a misspelt keyword such as
    // "actve" is reported as an unknown word, with the known ones as candidates for a suggestion,
    // and not as a wrong count.
    if (!readMember(what, step.member)) {
        std::vector<std::string> known{"scene", "active", "inactive", "sounds", "log", "nolog"};
        for (const auto& [name, reader] : objectExpectations()) {
            known.push_back(name);
        }
        return "expected scene, active, inactive, sounds, log, nolog, playing, silent, volume, "
               "param, particles, sprite, interactable, notinteractable, position, count, "
               "opened, advert, events or CLASS.FIELD, found \"" +
               what.text + "\"" + engine::didYouMean(what.text, known);
    }
    if (auto e = countError(t, 3, 3, "expect CLASS.FIELD VALUE"); !e.empty()) {
        return e;
    }
    if (!readValue(t[2], step.value)) {
        return "expected true, false, a number or a quoted text, found \"" + t[2].text + "\"";
    }
    return "";
}

std::string readScreenshot(const Tokens& t, Step& step) {
    if (auto e = countError(t, 2, 2, "screenshot FILE"); !e.empty()) {
        return e;
    }
    step.kind = StepKind::Screenshot;
    if (t[1].text.empty()) {
        return "expected a file name";
    }
    step.name = t[1].text;
    return "";
}

// Every reader has the same signature and checks its own word count. It fills in only what its
// step needs; parseScenario adds the line number and the written text afterwards.
const std::map<std::string, StepReader>& stepReaders() {
    static const std::map<std::string, StepReader> readers{
        {"launch", readLaunch}, {"frames", readFrames},
        {"press", readPress},   {"tap", readTap},
        {"hold", readHold},     {"call", readCall},
        {"expect", readExpect}, {"screenshot", readScreenshot},
    };
    return readers;
}

// The launch a file begins with when it does not begin with one (line 0: not written).
Step implicitLaunch() {
    // The name is not set, so this is the same step as a bare "launch" line.
    Step step;
    step.kind = StepKind::Launch;
    step.written = "launch";
    return step;
}

LineResult readStep(std::string_view line) {
    LineResult result;
    Tokens tokens;
    if (!tokenize(line, tokens, result.error)) {
        return result;
    }
    // There is a first token only because parseScenario trims the line and skips blank ones before
    // calling; an empty line would break this.
    const Token& first = tokens.front();
    const auto& readers = stepReaders();
    // A quoted word never names a step, even if the text inside the quotes matches one.
    auto it = first.quoted ? readers.end() : readers.find(first.text);
    if (it == readers.end()) {
        std::vector<std::string> known;
        for (const auto& [word, reader] : readers) {
            known.push_back(word);
        }
        result.error =
            "unknown step \"" + first.text + "\"" + engine::didYouMean(first.text, known);
        return result;
    }
    // The reader returns an empty string for a good step. After an error the step may be half
    // filled, and parseScenario drops it.
    result.error = it->second(tokens, result.step);
    return result;
}

} // namespace

// ---- parseScenario --------------------------------------------------------------------------

ParsedScenario parseScenario(std::string_view text) {
    ParsedScenario out;
    // A byte-order mark some editors write is not part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline end is npos, and end + 1 would wrap to 0, remove nothing and
        // keep the loop running for ever. The last line therefore takes all that is left.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Runs before comments are skipped, so comment lines must be good UTF-8 too. The error
        // leaves the line's text empty, so the refused bytes are not passed on to whoever prints
        // it.
        if (!isCleanUtf8(line)) {
            out.error = ParseError{lineNumber, "",
                                   "the line is not UTF-8 text (or holds a control character)"};
            return out;
        }
        line = trim(line);
        // A # marks a comment only at the start of a trimmed line. Later in the line it belongs to
        // the step, as in a text or a name.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        LineResult result = readStep(line);
        // Reading stops at the first bad line. The steps before it stay in out.steps, so a caller
        // has to look at out.error before using them.
        if (!result.error.empty()) {
            out.error = ParseError{lineNumber, std::string(line), result.error};
            return out;
        }
        result.step.line = lineNumber;
        result.step.written = std::string(line);
        // Tested for the first step only: a file that begins with "frames 5" yields a launch and
        // then the frames, while a later launch is a step like any other.
        if (out.steps.empty() && result.step.kind != StepKind::Launch) {
            out.steps.push_back(implicitLaunch());
        }
        out.steps.push_back(std::move(result.step));
    }
    if (out.steps.empty()) {
        // A file without steps still launches: it checks that the launch scene starts.
        out.steps.push_back(implicitLaunch());
    }
    return out;
}

} // namespace app
