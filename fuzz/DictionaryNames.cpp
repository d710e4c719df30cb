// Prints a libFuzzer dictionary of the names the game's registry knows: every script class,
// field (record fields too) and button operation, each as a quoted JSON text, or with `plain`
// as the bare word. fuzz/run adds them to the loader's own keys (loader.dict) for the scene and
// prefab harnesses, and the bare words to the scenario language's (scenario.dict).
#include "fuzz/FuzzAssets.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// A name as a dictionary entry: "name", or as a JSON text "\"name\"".
std::string entry(const std::string& name, bool plain) {
    return plain ? "\"" + name + "\"" : "\"\\\"" + name + "\\\"\"";
}

} // namespace

int main(int argc, char** argv) {
    const bool plain = argc > 1 && std::string(argv[1]) == "plain";
    std::set<std::string> names;
    for (const engine::ScriptClass* c : fuzzing::gameRegistry().all()) {
        names.insert(c->name);
        for (const auto& field : c->fields) {
            names.insert(field.name);
            if (field.records) {
                for (const auto& element : field.records->elementFields) {
                    names.insert(element.name);
                }
            }
        }
        for (const auto& field : c->statics) {
            names.insert(field.name);
        }
        for (const auto& op : c->ops) {
            names.insert(op.name);
        }
    }
    for (const auto& name : names) {
        std::printf("%s\n", entry(name, plain).c_str());
    }
    return 0;
}
