// A registry of a test's own small script classes (a probe, a recorder, a door), so that a
// test file names its classes once instead of writing out the registry around them.
#pragma once

#include "platform/core/ScriptRegistry.h"

#include <array>
#include <cstddef>

namespace testing_support {

// The registry of Classes, each under the name at the same place in `names`
// (`registryOf<Door, Window>({"Door", "Window"})`). Made once per program on first use, one
// per list of classes; the names of the first call stay.
template <class... Classes>
const engine::ScriptRegistry& registryOf(const std::array<const char*, sizeof...(Classes)>& names) {
    static const engine::ScriptRegistry registry = [&names] {
        engine::ScriptRegistry made;
        std::size_t next = 0;
        (made.add<Classes>(names[next++]), ...);
        return made;
    }();
    return registry;
}

} // namespace testing_support
