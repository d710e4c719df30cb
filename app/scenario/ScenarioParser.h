// Reads the text of a scenario file into steps. A pure function of the text: no files, no
// registry, no state, so it can be tested and fuzzed on its own.
//
// The language: UTF-8 text, one step a line; blank lines and lines starting with '#' are
// ignored; words are separated by spaces; a text argument is written in double quotes (\" and
// \\ stand for a quote and a backslash inside it). A file that does not begin with `launch`
// begins with an implicit one. The steps are listed in ScenarioStep.h.
#pragma once

#include "app/scenario/ScenarioStep.h"

#include <string_view>

namespace app {

// The most frames one step may ask for (about four and a half hours at 60 frames a second);
// more is a typo, and would keep a test run busy for ever.
inline constexpr int kMostFrames = 1000000;

// Reads every line; stops at the first line that is not a step and reports it.
ParsedScenario parseScenario(std::string_view text);

} // namespace app
