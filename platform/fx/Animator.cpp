#include "platform/fx/Animator.h"

namespace engine {

void Animator::setBool(const std::string& name, bool value) {
    parameters_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

} // namespace engine
