/*
 * Reads a "button" value into a Button part in two stages. readButton finds or adds the part, sets
 * its flags and passes each onClick entry to readBinding, which checks the entry's shape and
 * reserves a slot in the bindings. The target is handed to bindLater, whose callback fills the
 * slot. Problems are reported to the load, and reading goes on with the next entry or key.
 */
#include "platform/ui/ButtonReader.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// One binding of the onClick list; the button gets an empty slot that the load fills once
// the call is known to be valid.
void readBinding(const json& b, SceneObject& o, const Where& where, PartLoad& load) {
    // "live": true binds to the class's live instance at click time.
    const bool live =
        b.is_object() && b.contains("live") && b["live"] == true && !b.contains("target");
    // An entry with both "live" and "target" counts as a targeted one; "live": false without a
    // target is refused.
    if (!live && (!b.is_object() || !b.contains("target") || !b["target"].is_string())) {
        load.problem(where.at("target"), "expected an object path");
        return;
    }
    if (!b.contains("class") || !b["class"].is_string()) {
        load.problem(where.at("class"), "expected a script class name");
        return;
    }
    if (!b.contains("op") || !b["op"].is_string()) {
        load.problem(where.at("op"), "expected an operation name");
        return;
    }
    OperationCall call{b["class"].get<std::string>(), b["op"].get<std::string>(), std::nullopt};
    if (b.contains("arg")) {
        const json& a = b["arg"];
        // The type is tested before get, which throws on a string. 1.0 is refused as well, since
        // the library stores it as floating point.
        if (!a.is_number_integer() || a.get<long long>() < INT32_MIN ||
            a.get<long long>() > INT32_MAX) {
            load.problem(where.at("arg"), "expected a whole number (32-bit)");
            return;
        }
        call.argument = a.get<int>();
    }
    // An unknown key is reported, but the binding is still added.
    for (const auto& [key, value] : b.items()) {
        if (key != "target" && key != "class" && key != "op" && key != "arg" && key != "live") {
            load.problem(where.at(key), "unknown key");
        }
    }
    // readButton has added the part before it calls here, so the pointer is not null.
    Button& button = *o.part<Button>();
    // Reserving the slot now keeps the bindings in file order, whenever their targets are
    // resolved.
    button.bindings.push_back({});
    // The callback keeps an index because a later push_back may move the vector's elements. After
    // two prefab bindings, the instance's first one gets index 2.
    const std::size_t index = button.bindings.size() - 1;
    load.bindLater(
        where, live ? std::string() : b["target"].get<std::string>(), call,
        [&button, index, call](SceneObject* target) {
            button.bindings[index] = {target, call.className, call.operation, call.argument};
        });
}

void readButton(const json& b, SceneObject& o, const Where& where, PartLoad& load) {
    if (!b.is_object()) {
        load.problem(where, "expected an object");
        return;
    }
    // A prefab instance's button adds to the prefab's.
    Button* button = o.part<Button>();
    if (!button) {
        button = &o.addPart<Button>();
    }
    // An absent key leaves the flag as it was, so an instance keeps the prefab's value.
    if (b.contains("interactable")) {
        load.readBool(b["interactable"], button->interactable, where.at("interactable"));
    }
    if (b.contains("back")) {
        load.readBool(b["back"], button->back, where.at("back"));
    }
    if (b.contains("onClick")) {
        const json& list = b["onClick"];
        if (!list.is_array()) {
            load.problem(where.at("onClick"), "expected a list of bindings");
        } else {
            for (std::size_t i = 0; i < list.size(); ++i) {
                readBinding(list[i], o, where.at("onClick[" + std::to_string(i) + "]"), load);
            }
        }
    }
    for (const auto& [key, value] : b.items()) {
        if (key != "interactable" && key != "onClick" && key != "back") {
            load.problem(where.at(key), "unknown key");
        }
    }
}

} // namespace

PartReader buttonReader() {
    return {"button", &readButton};
}

} // namespace engine
