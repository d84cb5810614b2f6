// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/OrbitCameraView.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerState.h"
#include "vehicles/IVehicleCamera.h"

// On the main camera: circles a point above the current vehicle, turned by dragging the touch
// area (axes "HorizontalTouch" / "VerticalTouch") and zoomed by pinching or the mouse wheel. It
// stops short of the ground between the vehicle and itself.
class CameraOrbit : public gw::Component,
                    public gw::OrbitCameraView,
                    public Construction::IVehicleCamera {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CameraOrbit>& t);

    gw::Ref<gw::SceneObject> target;     // the point orbited; nothing moves while unset
    float distance = 10.0f;              // m from the orbit centre
    float xSpeed = 250.0f;               // x 0.02 = yaw degrees per frame at full axis
    float ySpeed = 120.0f;               // x 0.02 = pitch degrees per frame at full axis
    float yMinLimit = -5.0f;             // degrees, lowest pitch
    float yMaxLimit = 80.0f;             // degrees, highest pitch
    float x = 0.0f;                      // degrees, yaw, unbounded
    float y = 0.0f;                      // degrees, pitch
    gw::Ref<gw::SceneObject> transform;  // the camera's own object, recorded by Init
    float heightKoef = 2.0f;  // m of the orbit centre above target; also raises the start pitch
    gw::Ref<gw::SceneObject> playerTransform;    // the current vehicle, recorded by Init
    glm::vec3 angles{0.0f};                      // degrees, the vehicle's Euler angles at Init
    gw::Ref<gw::SceneObject> startPosition;      // the saved view, "CamStartPosition"
    float minDist = 10.0f;                       // m
    float maxDist = 50.0f;                       // m
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // computed this frame
    glm::vec3 position{0.0f};                    // computed this frame
    bool isFirstTap = true;  // while set, the next frame with the pointer held only clears it
    float xAxis = 0.0f;      // -1..1, touch-axis values last applied
    float yAxis = 0.0f;
    gw::Touch touchZero;
    gw::Touch touchOne;
    glm::vec2 touchZeroPrevPos{0.0f};  // px
    glm::vec2 touchOnePrevPos{0.0f};   // px
    float prevTouchDeltaMag = 0.0f;    // px, pinch span one frame earlier
    float touchDeltaMag = 0.0f;        // px, pinch span now
    float deltaMagnitudeDiff = 0.0f;   // px
    bool isCanSetPosition = true;
    bool isSetPositionNow = true;
    float k = 1.0f;  // 1/s, how fast SetPosition turns back to the saved view

    // Takes up the current vehicle and starts from its heading, a little above its pitch.
    void Init();
    // The saved view: filled a second after Init, armed after 5 s without dragging.
    void SaveStartPosition();
    void StartSetPosition();
    void SetPosition();

    void followVehicle(gw::SceneObject& vehicleTarget) override { target = &vehicleTarget; }

    void setOrbit(gw::SceneObject& orbitTarget, float orbitDistance) override;

protected:
    void onLateFrame() override;

private:
    static float ClampAngle(float angle, float min, float max);
    // Where the camera may stand on the way from the orbit centre to `wanted`: short of the
    // ground (the "Ground" layer) when the ray from the centre meets it, so it never goes under.
    glm::vec3 clearOfGround(const glm::vec3& orbitCentre, const glm::vec3& wanted);
    void pinch(const gw::PointerState& pointer);
};
