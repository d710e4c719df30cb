// The scenario parser: what each written step reads as, which lines are not steps and why,
// and how a file's lines (comments, blanks, line ends, the implicit launch) are counted.
#include "app/scenario/ScenarioParser.h"

#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using app::ExpectedValue;
using app::MemberName;
using app::parseScenario;
using app::Step;
using app::StepKind;

// The other step builders all start from this one, directly or through withMember, so a field they
// don't set keeps Step's default. Because the tests compare whole steps, a parser that filled in a
// field the kind does not use would fail too.
Step step(StepKind kind) {
    Step s;
    s.kind = kind;
    return s;
}

// One name field serves several kinds: the scene of launch and expect scene, the text of expect
// log and nolog, and the file of screenshot. For quoted words it holds the text without its
// quotes.
Step withName(StepKind kind, std::string name) {
    Step s = step(kind);
    s.name = std::move(name);
    return s;
}

// An absent argument stays nullopt rather than 0, so "press Lever.Pull" and "press Lever.Pull 0"
// remain different steps. The number in the middle of a MemberName is the bracketed index, and it
// is 1 when the line has no brackets: "Lever.Pull" and "Lever[1].Pull" would name the same member.
Step withMember(StepKind kind, MemberName member, std::optional<int> argument = std::nullopt) {
    Step s = step(kind);
    s.member = std::move(member);
    s.argument = argument;
    return s;
}

// Only hold carries a frame count, as in "hold 1 2 30", which gives x 1, y 2 and frames 30. A tap
// leaves frames at 0. The fractions used below, -10.5 and 0.25, are exact in binary, so comparing
// them does not depend on rounding.
Step withPoint(StepKind kind, float x, float y, int frames = 0) {
    Step s = step(kind);
    s.x = x;
    s.y = y;
    s.frames = frames;
    return s;
}

Step withFrames(int frames) {
    Step s = step(StepKind::Frames);
    s.frames = frames;
    return s;
}

// The value on the right of an expect goes into value even when it is a whole number. The argument
// field stays empty, since that one belongs to press and call.
Step withValue(MemberName member, ExpectedValue value) {
    Step s = withMember(StepKind::ExpectValue, std::move(member));
    s.value = std::move(value);
    return s;
}

// The sounds are held in the order they are written, and an empty list is a valid expectation:
// "expect sounds" alone is a complete step.
Step withSounds(std::vector<std::string> sounds) {
    Step s = step(StepKind::ExpectSounds);
    s.sounds = std::move(sounds);
    return s;
}

// In these four value builders, kind says which field counts and the others keep their defaults.
// It is also what separates the bare word true from the quoted text "true".
ExpectedValue flag(bool b) {
    ExpectedValue v;
    v.kind = ExpectedValue::Kind::Bool;
    v.flag = b;
    return v;
}

// Wider than the 32-bit range a line may hold, so the lowest value, -2147483648, can be written as
// a plain literal: 2147483648 does not fit an int before the minus is applied.
ExpectedValue integer(long long i) {
    ExpectedValue v;
    v.kind = ExpectedValue::Kind::Integer;
    v.integer = i;
    return v;
}

ExpectedValue decimal(double d) {
    ExpectedValue v;
    v.kind = ExpectedValue::Kind::Decimal;
    v.decimal = d;
    return v;
}

// Takes the content after the quotes and backslash escapes are resolved. It may be empty, as for a
// line ending in "".
ExpectedValue text(std::string t) {
    ExpectedValue v;
    v.kind = ExpectedValue::Kind::Text;
    v.text = std::move(t);
    return v;
}

// The line is given without a line end, because the test adds one and also expects this exact text
// back in written. The pointer must outlive the registration of the cases, which string literals
// do.
struct GoodLine {
    const char* line;
    Step expected; // line and written are filled in by the test
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes instead of the scenario line.
void PrintTo(const GoodLine& c, std::ostream* out) {
    *out << c.line;
}

class ScenarioParserGoodLine : public testing::TestWithParam<GoodLine> {};

// The line is the second of a file that launches first, so no implicit launch is added.
TEST_P(ScenarioParserGoodLine, ReadsAsItsStep) {
    const GoodLine& c = GetParam();
    const auto parsed = parseScenario(std::string("launch\n") + c.line + "\n");
    // These two checks must be fatal: going on after an error or with a short list would make
    // steps[1] below read past the end.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 2u);
    Step expected = c.expected;
    // Lines count from 1 and the added launch takes the first, so the line under test is 2.
    expected.line = 2;
    expected.written = c.line;
    EXPECT_EQ(parsed.steps[1], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScenarioParserGoodLine,
    testing::Values(
        GoodLine{"launch", step(StepKind::Launch)},
        GoodLine{"launch Main2", withName(StepKind::Launch, "Main2")},
        GoodLine{"frames 0", withFrames(0)}, GoodLine{"frames 1000000", withFrames(1000000)},
        GoodLine{"press Scenescripte.ToMain2",
                 withMember(StepKind::Press, {"Scenescripte", 1, "ToMain2"})},
        GoodLine{"press Lever.Pull -3", withMember(StepKind::Press, {"Lever", 1, "Pull"}, -3)},
        GoodLine{"call showcanave2[2].SHowcanave22",
                 withMember(StepKind::Call, {"showcanave2", 2, "SHowcanave22"})},
        GoodLine{"call Lever._pull_2 7", withMember(StepKind::Call, {"Lever", 1, "_pull_2"}, 7)},
        GoodLine{"tap 360 940", withPoint(StepKind::Tap, 360, 940)},
        GoodLine{"tap -10.5 0.25", withPoint(StepKind::Tap, -10.5f, 0.25f)},
        GoodLine{"hold 1 2 30", withPoint(StepKind::Hold, 1, 2, 30)},
        GoodLine{"expect scene Menu", withName(StepKind::ExpectScene, "Menu")},
        GoodLine{"expect active showcanave2.GMobject2",
                 withMember(StepKind::ExpectActive, {"showcanave2", 1, "GMobject2"})},
        GoodLine{"expect inactive A[10].b", withMember(StepKind::ExpectInactive, {"A", 10, "b"})},
        GoodLine{"expect OperationMenu.replay true",
                 withValue({"OperationMenu", 1, "replay"}, flag(true))},
        GoodLine{"expect OperationMenu.level1isok false",
                 withValue({"OperationMenu", 1, "level1isok"}, flag(false))},
        GoodLine{"expect OperationMenu.trmenu -2147483648",
                 withValue({"OperationMenu", 1, "trmenu"}, integer(-2147483648LL))},
        GoodLine{"expect audiomanager.volume1 0.5",
                 withValue({"audiomanager", 1, "volume1"}, decimal(0.5))},
        GoodLine{"expect a.b -1.25", withValue({"a", 1, "b"}, decimal(-1.25))},
        GoodLine{"expect a.b \"Girl/Dress3\"", withValue({"a", 1, "b"}, text("Girl/Dress3"))},
        GoodLine{"expect a.b \"\"", withValue({"a", 1, "b"}, text(""))},
        GoodLine{"expect a.b \"true\"", withValue({"a", 1, "b"}, text("true"))},
        GoodLine{"expect sounds", withSounds({})},
        GoodLine{"expect sounds click   music", withSounds({"click", "music"})},
        GoodLine{"expect sounds \"click\" next", withSounds({"click", "next"})},
        GoodLine{"expect log \"Intersititial ad not ready!!\"",
                 withName(StepKind::ExpectLog, "Intersititial ad not ready!!")},
        GoodLine{R"(expect log "scene \"Menu\" says \\o/")",
                 withName(StepKind::ExpectLog, R"(scene "Menu" says \o/)")},
        GoodLine{"expect nolog \"ünïcödé ✓\"", withName(StepKind::ExpectNoLog, "ünïcödé ✓")},
        GoodLine{"screenshot shots/menu.png", withName(StepKind::Screenshot, "shots/menu.png")},
        GoodLine{"screenshot \"my shot.png\"", withName(StepKind::Screenshot, "my shot.png")}),
    testing_support::caseNamedByLine(&GoodLine::line));

// The message is compared in full, so any change to the parser's wording has to be repeated in the
// table.
struct BadLine {
    const char* line;
    const char* message;
};

void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.line;
}

class ScenarioParserBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScenarioParserBadLine, IsNotAStep) {
    const BadLine& c = GetParam();
    const auto parsed = parseScenario(std::string("launch\n") + c.line + "\nframes 1\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
    EXPECT_EQ(parsed.error->message, c.message);
}

// The number of words is judged before their content: "hold 1 2" gets the usage message, while
// "hold 1 2 -5" has enough words and gets the range message. Limits are tried one step outside,
// such as 1000001 frames or the integer 2147483648. Numbers need digits on both sides of a point
// and take no exponent, so .5, 5. and 1e3 fail. A suggestion appears only for a near miss:
// "Launch" and "playng" get one, "jump" and "colour" do not, nor does the quoted "launch", since a
// keyword must be bare.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioParserBadLine,
    testing::Values(
        BadLine{"jump 3", "unknown step \"jump\""},
        BadLine{"Launch", "unknown step \"Launch\"; did you mean \"launch\"?"},
        BadLine{"\"launch\"", "unknown step \"launch\""},
        BadLine{"launch A B", "expected launch [SCENE]"},
        BadLine{"launch \"\"", "expected a scene name"}, BadLine{"frames", "expected frames N"},
        BadLine{"frames -1", "expected a frame count from 0 to 1000000"},
        BadLine{"frames 1000001", "expected a frame count from 0 to 1000000"},
        BadLine{"frames 1.5", "expected a frame count from 0 to 1000000"},
        BadLine{"frames 99999999999999999999", "expected a frame count from 0 to 1000000"},
        BadLine{"press ToMain2", "expected CLASS.OP, found \"ToMain2\""},
        BadLine{"press A.b.c", "expected CLASS.OP, found \"A.b.c\""},
        BadLine{"press A[0].b", "expected CLASS.OP, found \"A[0].b\""},
        BadLine{"press A[-1].b", "expected CLASS.OP, found \"A[-1].b\""},
        BadLine{"press A[x].b", "expected CLASS.OP, found \"A[x].b\""},
        BadLine{"press A[1.b", "expected CLASS.OP, found \"A[1.b\""},
        BadLine{"press 9A.b", "expected CLASS.OP, found \"9A.b\""},
        BadLine{"press A.", "expected CLASS.OP, found \"A.\""},
        BadLine{"press A.b 2147483648", "expected a whole number (32-bit), found \"2147483648\""},
        BadLine{"call A.b 1 2", "expected call CLASS.OP [INT]"},
        BadLine{"call A.b x", "expected a whole number (32-bit), found \"x\""},
        BadLine{"tap 1", "expected tap X Y"},
        BadLine{"tap 1 y", "expected a design-space point X Y (numbers up to 1000000)"},
        BadLine{"tap 1 1e3", "expected a design-space point X Y (numbers up to 1000000)"},
        BadLine{"tap 1 .5", "expected a design-space point X Y (numbers up to 1000000)"},
        BadLine{"tap 1 5.", "expected a design-space point X Y (numbers up to 1000000)"},
        BadLine{"tap 1000001 0", "expected a design-space point X Y (numbers up to 1000000)"},
        BadLine{"hold 1 2", "expected hold X Y N"},
        BadLine{"hold 1 2 -5", "expected a frame count from 0 to 1000000"},
        BadLine{"expect", "expected what to expect after \"expect\""},
        BadLine{"expect scene", "expected expect scene NAME"},
        BadLine{"expect active A", "expected CLASS.FIELD, found \"A\""},
        BadLine{"expect inactive A.b c", "expected expect active|inactive CLASS.FIELD"},
        BadLine{"expect log hello", "expected expect log \"TEXT\""},
        BadLine{"expect nolog \"a\" \"b\"", "expected expect nolog \"TEXT\""},
        BadLine{"expect sounds \"\"", "expected a sound name"},
        BadLine{"expect A.b", "expected expect CLASS.FIELD VALUE"},
        BadLine{"expect A.b 1 2", "expected expect CLASS.FIELD VALUE"},
        BadLine{"expect colour A.b",
                "expected scene, active, inactive, sounds, log, nolog, playing, silent, volume, "
                "param, particles, sprite, interactable, notinteractable, position, count, "
                "opened, advert, events or CLASS.FIELD, found \"colour\""},
        BadLine{"expect playng music",
                "expected scene, active, inactive, sounds, log, nolog, playing, silent, volume, "
                "param, particles, sprite, interactable, notinteractable, position, count, "
                "opened, advert, events or CLASS.FIELD, found \"playng\"; did you mean "
                "\"playing\"?"},
        // What a player hears and sees.
        BadLine{"expect playing", "expected expect playing NAME"},
        BadLine{"expect silent \"\"", "expected a sound name"},
        BadLine{"expect volume music", "expected expect volume NAME X"},
        BadLine{"expect volume music 1.5", "expected a volume from 0 to 1, found \"1.5\""},
        BadLine{"expect volume music loud", "expected a volume from 0 to 1, found \"loud\""},
        BadLine{"expect param A.b start", "expected expect param CLASS.FIELD PARAM true|false"},
        BadLine{"expect param A.b start 1", "expected a parameter name and true or false"},
        BadLine{"expect param A start true", "expected CLASS.FIELD, found \"A\""},
        BadLine{"expect particles A.b running", "expected playing or stopped, found \"running\""},
        BadLine{"expect sprite A.b", "expected expect sprite CLASS.FIELD NAME"},
        BadLine{"expect interactable A.b c",
                "expected expect interactable|notinteractable CLASS.FIELD"},
        BadLine{"expect position A.b 1", "expected expect position CLASS.FIELD X Y"},
        BadLine{"expect position A.b 1 y",
                "expected a design-space point X Y (numbers up to 1000000)"},
        BadLine{"expect count A.b 1", "expected a class name, found \"A.b\""},
        BadLine{"expect count A -1", "expected a count from 0, found \"-1\""},
        BadLine{"expect opened https://example.org", "expected expect opened \"URL\""},
        BadLine{"expect advert", "expected expect advert requested|shown|closed"},
        BadLine{"expect advert loaded", "expected requested, shown or closed, found \"loaded\""},
        BadLine{"expect events", "expected expect events WORD..."},
        BadLine{"expect events \"\"", "expected an event word"},
        BadLine{"expect A.b yes", "expected true, false, a number or a quoted text, found \"yes\""},
        BadLine{"expect A.b True",
                "expected true, false, a number or a quoted text, found \"True\""},
        BadLine{"expect A.b 2147483648",
                "expected true, false, a number or a quoted text, found \"2147483648\""},
        BadLine{"screenshot", "expected screenshot FILE"},
        BadLine{"screenshot \"\"", "expected a file name"},
        BadLine{"expect log \"open", "a text is missing its closing quote"},
        BadLine{"expect log \"a\"b", "a text must be followed by a space"},
        BadLine{"expect log a\"b\"", "a quote must start a word"},
        BadLine{R"(expect log "a\nb")", "a backslash in a text must be followed by \" or \\"},
        BadLine{"expect log \"tail\\", "a backslash in a text must be followed by \" or \\"}),
    testing_support::caseNamedByLine(&BadLine::line));

TEST(ScenarioParser, SkipsBlankAndCommentLinesAndCountsEveryLine) {
    const auto parsed =
        parseScenario("# a comment\n\n   \nlaunch\n  # indented comment\n\tframes 2  \n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].line, 4);
    EXPECT_EQ(parsed.steps[1].line, 6);
    // The leading tab and trailing spaces are gone from the recorded text.
    EXPECT_EQ(parsed.steps[1].written, "frames 2");
}

TEST(ScenarioParser, AFileThatDoesNotBeginWithLaunchBeginsWithAnImplicitOne) {
    const auto parsed = parseScenario("# first\nframes 1\nlaunch Main2\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.steps.size(), 3u);
    EXPECT_EQ(parsed.steps[0].kind, StepKind::Launch);
    EXPECT_EQ(parsed.steps[0].line, 0);
    EXPECT_TRUE(parsed.steps[0].name.empty());
    EXPECT_EQ(parsed.steps[1].kind, StepKind::Frames);
    EXPECT_EQ(parsed.steps[2].name, "Main2");
}

// With no step at all there is still one launch, so a successful parse of these texts never gives
// an empty list.
TEST(ScenarioParser, AFileWithoutStepsStillLaunches) {
    for (const char* text : {"", "\n\n", "# only a comment\n"}) {
        const auto parsed = parseScenario(text);
        ASSERT_FALSE(parsed.error);
        ASSERT_EQ(parsed.steps.size(), 1u) << text;
        EXPECT_EQ(parsed.steps[0].kind, StepKind::Launch);
    }
}

TEST(ScenarioParser, WindowsLineEndsAByteOrderMarkAndNoFinalNewlineAreFine) {
    // The mark must be dropped before the first word is read, or launch would not be recognised,
    // and a kept carriage return would end up in the scene name. The \xBF escape ends here because
    // l is not a hex digit; a step starting with a to f, such as frames, would need the literal
    // split.
    const auto parsed = parseScenario("\xEF\xBB\xBFlaunch\r\nexpect scene Title\r\nframes 3");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 3u);
    EXPECT_EQ(parsed.steps[0].line, 1);
    EXPECT_EQ(parsed.steps[1].name, "Title");
    EXPECT_EQ(parsed.steps[2].frames, 3);
}

TEST(ScenarioParser, StopsAtTheFirstLineThatIsNotAStep) {
    const auto parsed = parseScenario("launch\nframes 1\nframes x\njump\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 3);
    EXPECT_EQ(parsed.error->written, "frames x");
}

TEST(ScenarioParser, RejectsLinesThatAreNotUtf8Text) {
    // C3 announces a second byte but a quote follows. C0 AF spells 2F in two bytes, ED A0 80 gives
    // U+D800 and F4 90 80 80 gives U+110000. The last case is valid UTF-8, so it needs a rule of
    // its own.
    for (const char* bad : {
             "expect log \"\xC3\"",             // cut short
             "expect log \"\xC0\xAF\"",         // overlong '/'
             "expect log \"\xED\xA0\x80\"",     // a surrogate
             "expect log \"\xF4\x90\x80\x80\"", // beyond U+10FFFF
             "expect log \"\xFF\"",             // never in UTF-8
             "expect log \"a\x01\"",            // a control character
         }) {
        const auto parsed = parseScenario(std::string("launch\n") + bad + "\n");
        ASSERT_TRUE(parsed.error) << bad;
        EXPECT_EQ(parsed.error->line, 2);
        // Unlike other errors, this one leaves written empty, so the unreadable bytes are not
        // passed on with the message.
        EXPECT_TRUE(parsed.error->written.empty());
    }
}

} // namespace
