// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/camera/CameraManager.h"

#include <array>

#include "platform/camera/FollowCamera.h"
#include "platform/camera/OrbitCameraView.h"

namespace gw {

namespace {

// Switches one camera object between four views, stepping through them in the order of this array.
// Follow and orbit are separate components on the same object that move the camera while enabled;
// the cockpit and wheel views turn both off and copy the pose of a view point on the vehicle each
// late frame. Because other code may enable those components directly, the current view is read
// from their enabled state first and from view_ only when neither is on.
constexpr std::array cycle{CameraManager::View::Follow, CameraManager::View::Orbit,
                           CameraManager::View::Cockpit, CameraManager::View::Wheel};

bool isFixedView(CameraManager::View view) {
    return view == CameraManager::View::Cockpit || view == CameraManager::View::Wheel;
}

// Everything but Cockpit maps to Wheel, so call it only for views that isFixedView() accepts.
CameraViewPoint::View pointViewOf(CameraManager::View view) {
    return view == CameraManager::View::Cockpit ? CameraViewPoint::View::Cockpit
                                                : CameraViewPoint::View::Wheel;
}

}  // namespace

void CameraManager::describe(TypeBuilder<CameraManager>& t) {
    t.field("vehicle", &CameraManager::vehicle);
    t.field("orbitDistance", &CameraManager::orbitDistance);
    t.operation("NextView", &CameraManager::NextView);
}

FollowCamera* CameraManager::follow() const {
    return object().getComponent<FollowCamera>();
}

OrbitCameraView* CameraManager::orbit() const {
    return object().getComponent<OrbitCameraView>();
}

// The enabled switch belongs to Component, so the view is cast across to it; a missing orbit view
// stays null.
Component* CameraManager::orbitComponent() const {
    return dynamic_cast<Component*>(orbit());
}

SceneObject* CameraManager::followedVehicle() const {
    if (SceneObject* v = vehicle.get())
        return v;
    // The follow target may be a part deep inside the vehicle, so its root object is taken, which
    // lets findPoint() search the whole vehicle.
    FollowCamera* f = follow();
    SceneObject* followed = f ? f->target.get() : nullptr;
    return followed ? &followed->node().root().object() : nullptr;
}

CameraViewPoint* CameraManager::findPoint(CameraViewPoint::View view) const {
    SceneObject* v = followedVehicle();
    if (!v)
        return nullptr;
    for (CameraViewPoint* point : v->getComponentsInChildren<CameraViewPoint>()) {
        if (point->view() == view)
            return point;
    }
    return nullptr;
}

CameraManager::View CameraManager::currentView() const {
    const FollowCamera* f = follow();
    const Component* o = orbitComponent();
    if (o && o->enabled())
        return View::Orbit;
    if (f && f->enabled())
        return View::Follow;
    return view_;
}

void CameraManager::NextView() {
    const View from = currentView();
    std::size_t index = 0;
    // The search has no bound, so each value currentView() can return must be in cycle.
    while (cycle[index] != from)
        ++index;
    // Tries the other three views and leaves the camera alone if none can be shown. From Wheel at
    // index 3, step 1 gives 4 % 4 = 0, which is Follow.
    for (std::size_t step = 1; step < cycle.size(); ++step) {
        if (show(cycle[(index + step) % cycle.size()]))
            return;
    }
}

// Each case checks what it needs before changing anything, so false means the camera is as it was.
// A non-null followed also proves that f is non-null.
bool CameraManager::show(View view) {
    FollowCamera* f = follow();
    Component* o = orbitComponent();
    SceneObject* followed = f ? f->target.get() : nullptr;
    switch (view) {
        case View::Follow:
            if (!followed)
                return false;
            if (o)
                o->setEnabled(false);
            f->setEnabled(true);
            f->Init();
            point_.reset();
            break;
        case View::Orbit:
            if (!o || !followed)
                return false;
            f->setEnabled(false);
            orbit()->setOrbit(*followed, orbitDistance);
            o->setEnabled(true);
            point_.reset();
            break;
        case View::Cockpit:
        case View::Wheel: {
            CameraViewPoint* point = findPoint(pointViewOf(view));
            if (!point)
                return false;
            // Both cameras must be off, or onLateFrame() would see one enabled and hand the view
            // back to it.
            if (f)
                f->setEnabled(false);
            if (o)
                o->setEnabled(false);
            point_ = point;
            placeAtPoint();
            break;
        }
    }
    view_ = view;
    return true;
}

void CameraManager::placeAtPoint() {
    // Needs point_ to be set. The pose is copied, not linked, so it has to be repeated as the
    // vehicle moves.
    const Node& point = point_->node();
    node().setPositionAndRotation(point.position(), point.rotation());
}

void CameraManager::onLateFrame() {
    if (!isFixedView(view_))
        return;
    // A follow or orbit camera switched on by someone else takes over the view.
    if (const View shown = currentView(); !isFixedView(shown)) {
        view_ = shown;
        point_.reset();
        return;
    }
    if (point_ && point_->object().activeInHierarchy()) {
        placeAtPoint();
        return;
    }
    // The vehicle under the view went away or was switched off.
    point_.reset();
    // Follow fails without a target. Recording it anyway ends the fixed view, so later frames
    // return at the top instead of retrying.
    if (!show(View::Follow))
        view_ = View::Follow;
}

}  // namespace gw
