// An animation controller part, driven by named boolean parameters.
#pragma once

#include <map>
#include <string>

namespace engine {

class SceneObject;

class Animator {
  public:
    SceneObject* owner = nullptr;

    // Sets a boolean parameter; unknown names are created.
    void setBool(const std::string& name, bool value);

    // Reads a boolean parameter; false when it was never set.
    bool getBool(const std::string& name) const;

    // Every parameter with its value.
    const std::map<std::string, bool>& parameters() const { return parameters_; }

  private:
    std::map<std::string, bool> parameters_;
};

} // namespace engine
