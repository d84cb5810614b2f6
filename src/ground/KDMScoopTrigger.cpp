// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/KDMScoopTrigger.h"

#include "platform/physics/Collider.h"

// Switches a deformer on while this trigger volume stays in an object tagged Ground and the scoop
// is active, and off when it leaves. Both references are looked up once, at creation, and a
// missing one is skipped.
void KDMScoopTrigger::onCreate() {
    deformer = object().getComponent<Deformer>();
    scoopControl = object().getComponentInParent<KDMScoopControl>();
}

void KDMScoopTrigger::onTriggerStay(gw::Collider& other) {
    KDMScoopControl* drum = scoopControl.get();
    if (!drum || !other.object().compareTag("Ground") || !drum->isScoopActive)
        return;
    drum->underGround = true;
    if (Deformer* d = deformer.get())
        d->setEnabled(true);
}

// Leaving does not ask for isScoopActive, so the flag is cleared even when the drum has already
// stopped.
void KDMScoopTrigger::onTriggerExit(gw::Collider& other) {
    if (!other.object().compareTag("Ground"))
        return;
    if (KDMScoopControl* drum = scoopControl.get())
        drum->underGround = false;
    if (Deformer* d = deformer.get())
        d->setEnabled(false);
}
