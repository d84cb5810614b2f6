// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gw::test {

// A slab 2 m thick centred at y = -1, so its top face lies at y = 0 and the start heights of the
// machines below are heights above ground. It reaches 200 m from the origin each way, which gives
// the lorry, starting at z = -100 and facing +Z, 300 m of road ahead. It has a collider but no
// Rigidbody. The text is one complete JSON object without a trailing comma, because sceneWith()
// adds the separators.
inline constexpr const char* kGround = R"({"name": "Ground", "position": [0, -1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [400, 2, 400]}}]})";

// The tuned 10 t lorry of the vehicle tests, authored as a scene object.
inline constexpr const char* kLorry =
    R"({"name": "Lorry", "position": [0, 0.3, -100], "components": [
    {"type": "Rigidbody", "fields": {"mass": 10000, "angularDrag": 0.5, "centerOfMass": [0, 1.2, 0]}},
    {"type": "BoxCollider", "fields": {"size": [2.4, 1.6, 7.5], "center": [0, 1.7, 0]}},
    {"type": "VehiclePhysics", "fields": {
        "engineTorque": 12000, "topSpeed": 60, "brakeTorque": 8000,
        "wheels": [
            {"node": "Axles/FrontLeft", "visual": "Axles/FrontLeft/Tyre", "radius": 0.5,
             "suspensionRestLength": 0.45, "steered": true, "driven": false},
            {"node": "Axles/FrontRight", "radius": 0.5, "suspensionRestLength": 0.45,
             "steered": true, "driven": false},
            {"node": "Axles/RearLeft", "radius": 0.5, "suspensionRestLength": 0.45, "handbrake": true},
            {"node": "Axles/RearRight", "radius": 0.5, "suspensionRestLength": 0.45, "handbrake": true}]}}],
    "children": [{"name": "Axles", "children": [
        {"name": "FrontLeft", "position": [-1, 0.55, 2.6], "children": [{"name": "Tyre"}]},
        {"name": "FrontRight", "position": [1, 0.55, 2.6]},
        {"name": "RearLeft", "position": [-1, 0.55, -2.4]},
        {"name": "RearRight", "position": [1, 0.55, -2.4]}]}]})";

// A 25 t excavator on two tracks of three wheels, steered by two named axes.
inline constexpr const char* kExcavator =
    R"({"name": "Excavator", "position": [0, 0.2, 0], "components": [
    {"type": "Rigidbody", "fields": {"mass": 25000, "angularDrag": 0.5, "centerOfMass": [0, 1, 0]}},
    {"type": "BoxCollider", "fields": {"size": [3, 1.6, 4.6], "center": [0, 1.5, 0]}},
    {"type": "VehiclePhysics", "fields": {
        "engineTorque": 30000, "topSpeed": 6, "reverseTopSpeed": 5, "brakeTorque": 20000,
        "suspensionStiffness": 60, "suspensionDampingRatio": 0.7, "suspensionTravel": 0.15,
        "tyreGrip": 1.0, "excavator": true, "rotationModificator": 1.5,
        "verticalAxis": "ExcavatorMovingVertical", "horizontalAxis": "ExcavatorMovingHorizontal",
        "wheels": [
            {"node": "L1", "radius": 0.4, "handbrake": true}, {"node": "L2", "radius": 0.4, "handbrake": true},
            {"node": "L3", "radius": 0.4, "handbrake": true}, {"node": "R1", "radius": 0.4, "handbrake": true},
            {"node": "R2", "radius": 0.4, "handbrake": true}, {"node": "R3", "radius": 0.4, "handbrake": true}]}}],
    "children": [
        {"name": "L1", "position": [-1.3, 0.4, -1.6]}, {"name": "L2", "position": [-1.3, 0.4, 0]},
        {"name": "L3", "position": [-1.3, 0.4, 1.6]}, {"name": "R1", "position": [1.3, 0.4, -1.6]},
        {"name": "R2", "position": [1.3, 0.4, 0]}, {"name": "R3", "position": [1.3, 0.4, 1.6]}]})";

// Joins the ground and one machine into {"objects": [ground, machine]}. The text is pasted in
// unchecked, so `machine` must be a non-null, complete JSON object such as kLorry, with no comma
// at either end. Tests then find the machine by the "name" inside it. When editing one, keep each
// wheel's "node" path in step with the names under "children", as in "Axles/FrontLeft". The first
// piece is made a std::string because two plain character pointers cannot be added.
inline std::string sceneWith(const char* machine) {
    return std::string(R"({"objects": [)") + kGround + "," + machine + "]}";
}

}  // namespace gw::test
