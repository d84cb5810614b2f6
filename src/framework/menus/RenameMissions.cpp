// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/RenameMissions.h"

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

// Numbers the direct children of its object from 1 in their order, renames them and their labels,
// and adds components where the flags ask for it. RenameMissionsInParent does the walk and calls
// addListener and ensureComponent for each child. Running it again is harmless: the names come out
// the same for the same order, and a component already present is kept.
void RenameMissions::describe(gw::TypeBuilder<RenameMissions>& t) {
    t.field("isNeedAddMultimission", &RenameMissions::isNeedAddMultimission);
    t.field("needChangeListners", &RenameMissions::needChangeListners);
    t.field("MissionsScreen", &RenameMissions::MissionsScreen);
    t.field("MenuManager", &RenameMissions::MenuManager);
    t.field("startMission", &RenameMissions::startMission);
    t.operation("RenameMissionsInParent", &RenameMissions::RenameMissionsInParent);
}

void RenameMissions::RenameMissionsInParent() {
    const std::vector<gw::Node*> children = node().children();
    for (std::size_t k = 0; k < children.size(); ++k) {
        gw::SceneObject& child = children[k]->object();
        // Shown numbers start at 1 while the index starts at 0, so the first child becomes
        // "Mission [1]" with the label "MISSION 1".
        const std::size_t number = k + 1;
        child.setName(gw::concat("Mission [", number, "]"));
        // The label is expected at child index 1. A child without it is logged but keeps its new
        // name and still gets its components.
        const gw::Node* second = child.node().child(1);
        if (auto* label = second ? second->object().getComponent<gw::Text>() : nullptr) {
            label->text = gw::concat("MISSION ", number);
        } else {
            gw::logError("RenameMissions: ", child.path(), " has no UI text on its second child");
        }
        if (needChangeListners)
            addListener(child);
        if (isNeedAddMultimission)
            ensureComponent(child, "MultiMission");
    }
}

void RenameMissions::addListener(gw::SceneObject& child) {
    b = child.getComponent<gw::Button>();
    // Null when the class is not registered; ensureComponent has then logged it.
    LevelButton = ensureComponent(child, "LevelButton");
    if (b)
        gw::logInfo(b->object().name());
    else
        gw::logError("RenameMissions: ", child.path(), " has no UI button");
}

gw::Component* RenameMissions::ensureComponent(gw::SceneObject& child, const char* className) {
    // Looked up by class name: this authoring tool needs no build dependency on them.
    const gw::TypeInfo* type = gw::ComponentRegistry::global().find(className);
    // A registered type without a create function cannot be instantiated, so it is treated like an
    // unknown name. The caller goes on with the next child.
    if (!type || !type->create) {
        gw::logError("RenameMissions: no component class ", className, " to add to ", child.path());
        return nullptr;
    }
    if (gw::Component* existing = child.getComponent(*type))
        return existing;
    return &child.addComponent(type->create());
}
