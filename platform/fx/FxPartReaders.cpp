/*
 * Builds a fresh list holding what animatorReader() returns, on each call.
 */
#include "platform/fx/FxPartReaders.h"

#include "platform/fx/AnimatorReader.h"

namespace engine {

std::vector<PartReader> fxPartReaders() {
    return {animatorReader()};
}

} // namespace engine
