// The engine log as tests read it: the texts of its lines since the last log::clear(), all of
// them or those of one level.
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace testing_support {

// Every line's text, in order.
std::vector<std::string> logTexts();

// The texts of the lines of one level (the errors, the information lines), in order.
std::vector<std::string> logTexts(engine::LogLevel level);

} // namespace testing_support
