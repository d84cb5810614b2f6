// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/InputAudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace gw {

void registerInputAudioComponents() {
    ComponentRegistry::global().add<AudioSource>("AudioSource");
}

}  // namespace gw
