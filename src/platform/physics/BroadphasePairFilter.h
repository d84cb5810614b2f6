// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace gw {

// Decides which Bullet objects are worth testing against each other: solid pairs need a
// dynamic body among them; a trigger volume pairs with anything that is not, like itself,
// static; nothing pairs with its own body.
class BroadphasePairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;
};

}  // namespace gw
