// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/ServiceSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace gw {

namespace {
using Json = nlohmann::json;

// Reads service settings from a JSON file over values the caller already has.
// ServiceSettings::read checks the file's shape key by key, with `number` handling the ranged
// values under "ads", and the first error ends the read. Missing keys keep their earlier values
// and unknown keys are ignored.
LoadResult number(const Json& ads, const std::string& path, const char* key, double min, double max,
                  double& out) {
    if (!ads.contains(key))
        return {};
    // The type is tested first, since `get<double>` throws on a value such as a string. Both
    // bounds are allowed.
    if (!ads[key].is_number() || ads[key].get<double>() < min || ads[key].get<double>() > max) {
        return LoadResult::failure(path + ": ads." + key + " must be a number from " +
                                   std::to_string(min) + " to " + std::to_string(max));
    }
    out = ads[key].get<double>();
    return {};
}
}  // namespace

LoadResult ServiceSettings::read(const std::string& path, ServiceSettings& into) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return LoadResult::failure("Cannot read service settings " + path);
    std::stringstream text;
    text << in.rdbuf();
    const Json j = Json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return LoadResult::failure(path + ": not a valid JSON object");
    // Values gather in a copy, so a file that fails halfway leaves `into` untouched.
    ServiceSettings read = into;
    if (j.contains("crossPromoServer")) {
        if (!j["crossPromoServer"].is_string())
            return LoadResult::failure(path + ": crossPromoServer must be a string");
        read.crossPromoServer = j["crossPromoServer"].get<std::string>();
    }
    if (j.contains("ads")) {
        const Json& ads = j["ads"];
        if (!ads.is_object())
            return LoadResult::failure(path + ": ads must be an object");
        // The current values are the starting point, because `number` leaves its output alone when
        // the key is absent.
        double fill = read.ads.fillRate;
        double delay = read.ads.loadDelaySeconds;
        double failures = read.ads.failures;
        if (LoadResult r = number(ads, path, "fillRate", 0.0, 1.0, fill); !r)
            return r;
        if (LoadResult r = number(ads, path, "loadDelaySeconds", 0.0, 600.0, delay); !r)
            return r;
        if (LoadResult r = number(ads, path, "failures", 0.0, 1000000.0, failures); !r)
            return r;
        read.ads.fillRate = static_cast<float>(fill);
        read.ads.loadDelaySeconds = static_cast<float>(delay);
        // A fraction is cut off, so 2.7 becomes 2; the upper bound above keeps the value within
        // int.
        read.ads.failures = static_cast<int>(failures);
    }
    into = read;
    return {};
}

}  // namespace gw
