#include "tests/support/platform/LogLines.h"

namespace testing_support {

std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    for (const auto& line : engine::log::lines()) {
        out.push_back(line.text);
    }
    return out;
}

std::vector<std::string> logTexts(engine::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : engine::log::lines()) {
        if (line.level == level) {
            out.push_back(line.text);
        }
    }
    return out;
}

} // namespace testing_support
