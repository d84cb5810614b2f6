// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Display.h"
#include "platform/ui/UIRegistry.h"

namespace gw {

// Works out how many window pixels one reference pixel covers and the layout area that follows,
// and keeps the canvas in the world's UIRegistry while it is enabled. onCreate() replaces unusable
// settings and logs them. scaleFactor() guards again, because the fields are public and can change
// later.
void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFactor(glm::vec2 screenSize) const {
    const glm::vec2 reference = referenceResolution.x > 0.0f && referenceResolution.y > 0.0f
                                    ? referenceResolution
                                    : Display::defaultSize();
    // A zero factor would make rect() divide by zero, so an unusable size scales by 1.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    // For 1280 x 720 on an 800 x 480 window the ratios are 0.625 and about 0.667: match 0 gives
    // the first, 1 the second and 0.5 about 0.6455.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A geometric blend, so that halfway between two aspect ratios is fair to both; the powers
    // keep the pure width and pure height factors exact.
    return std::pow(screenSize.x / reference.x, 1.0f - match) *
           std::pow(screenSize.y / reference.y, match);
}

Rect Canvas::rect(glm::vec2 screenSize) const {
    return {glm::vec2(0.0f), screenSize / scaleFactor(screenSize)};
}

void Canvas::onCreate() {
    // The negated test also catches NaN, which fails every comparison.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) {
        logError("Canvas on \"", object().path(), "\": referenceResolution ", referenceResolution,
                 " must be positive in both axes; using ", Display::defaultSize());
        referenceResolution = Display::defaultSize();
    }
    if (!(matchWidthOrHeight >= 0.0f && matchWidthOrHeight <= 1.0f)) {
        logError("Canvas on \"", object().path(), "\": matchWidthOrHeight ", matchWidthOrHeight,
                 " must be within 0..1; using 1 (scale with the window's height)");
        matchWidthOrHeight = 1.0f;
    }
}

void Canvas::onEnable() {
    UIRegistry::of(world()).add(*this);
}

void Canvas::onDisable() {
    UIRegistry::of(world()).remove(*this);
}

}  // namespace gw
