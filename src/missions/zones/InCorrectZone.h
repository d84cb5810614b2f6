// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

// Authored messages for a zone that wants an object tagged "CorrectZone" inside; it reacts to
// nothing.
class InCorrectZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<InCorrectZone>& t) {
        t.field("TagObjectNeededInZone", &InCorrectZone::TagObjectNeededInZone);
        t.field("messageInZone", &InCorrectZone::messageInZone);
        t.field("messageOutZone", &InCorrectZone::messageOutZone);
    }

    std::string TagObjectNeededInZone = "CorrectZone";
    std::string messageInZone;
    std::string messageOutZone = "None";
};
