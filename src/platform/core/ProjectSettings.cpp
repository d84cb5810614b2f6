// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/ProjectSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Layers.h"

namespace gw {

// Reads a JSON settings file and applies it to the application identifier and the layer names.
// Both sections are optional, and other keys are ignored. Values are applied as they are met, so a
// failure in a later entry leaves the earlier ones set.
LoadResult loadProjectSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return LoadResult::failure("Cannot read project settings " + path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return LoadResult::failure(path + ": not a valid JSON object");
    }
    if (j.contains("applicationId")) {
        if (!j["applicationId"].is_string()) {
            return LoadResult::failure(path + ": \"applicationId\" must be a string");
        }
        Application::setIdentifier(j["applicationId"].get<std::string>());
    }
    if (j.contains("layers")) {
        if (!j["layers"].is_object())
            return LoadResult::failure(path + ": \"layers\" must be an object");
        for (auto it = j["layers"].begin(); it != j["layers"].end(); ++it) {
            // Stays -1 when the key is no number or is too large for an int, so the range check
            // below rejects it with the same message.
            int layer = -1;
            try {
                layer = std::stoi(it.key());
            } catch (const std::exception&) {
            }
            if (layer < 0 || layer >= Layers::count || !it.value().is_string()) {
                return LoadResult::failure(path + ": layers: \"" + it.key() +
                                           "\" must be a layer number 0-31 with a name");
            }
            Layers::setName(layer, it.value().get<std::string>());
        }
    }
    return {};
}

}  // namespace gw
