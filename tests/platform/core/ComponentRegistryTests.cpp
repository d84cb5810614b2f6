// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace {

// Checks that the registry follows each class's `Base` alias to find inherited fields, and refuses
// a class whose alias skips a parent. The small hierarchy below holds both correct and forgetful
// classes, and the tests add parents before children. A refusal arrives as a std::logic_error,
// whose text the tests compare in full.
struct Boom : gw::Component {
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Boom>& t) { t.field("length", &Boom::length); }
    float length = 0.0f;  // m
};

struct TelescopicBoom : Boom {
    using Base = Boom;
    static void describe(gw::TypeBuilder<TelescopicBoom>& t) {
        t.field("reach", &TelescopicBoom::reach);
    }
    float reach = 0.0f;  // m
};

// Forgets its own Base, so it inherits Boom's, which names Component.
struct ForgetfulBoom : Boom {
    static void describe(gw::TypeBuilder<ForgetfulBoom>&) {}
};

// An abstract class between that forgets; its concrete child declares its own Base.
struct AbstractArm : Boom {
    static void describe(gw::TypeBuilder<AbstractArm>&) {}
    virtual void swing() = 0;
};
// Its own alias is right, but AbstractArm inherits the alias of Boom, so the chain runs from Stick
// to AbstractArm to Component and misses Boom.
struct Stick : AbstractArm {
    using Base = AbstractArm;
    static void describe(gw::TypeBuilder<Stick>&) {}
    void swing() override {}
};

// Returns the message of the refusal, or an empty string when the class was accepted. Any
// exception that is not a std::logic_error passes through and fails the test.
std::string registrationError(const std::function<void()>& add) {
    try {
        add();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(ComponentRegistry, AClassWithItsOwnBaseKnowsItsParentsFields) {
    auto& r = gw::ComponentRegistry::global();
    // The registry is global and each test adds Boom, so adding the same class under the same name
    // again must be accepted.
    r.add<Boom>("Boom");
    const gw::TypeInfo& info = r.add<TelescopicBoom>("TelescopicBoom");
    EXPECT_NE(info.findField("reach"), nullptr);
    EXPECT_NE(info.findField("length"), nullptr) << "the parent's field, found through Base";
}

TEST(ComponentRegistry, AClassThatInheritsItsParentsBaseIsRefused) {
    auto& r = gw::ComponentRegistry::global();
    r.add<Boom>("Boom");
    EXPECT_EQ(registrationError([&] { r.add<ForgetfulBoom>("ForgetfulBoom"); }),
              "ForgetfulBoom derives from Boom, but its Base names Component: declare `using "
              "Base` in ForgetfulBoom and in each class between");
    // A refused class must leave no entry behind.
    EXPECT_EQ(r.find("ForgetfulBoom"), nullptr);
}

TEST(ComponentRegistry, AnAbstractClassThatForgetsIsCaughtAtItsChild) {
    auto& r = gw::ComponentRegistry::global();
    r.add<Boom>("Boom");
    // This add is outside registrationError(), so it must succeed: the mistake in an abstract
    // class surfaces only when its concrete child is added.
    r.add<AbstractArm>("AbstractArm");
    EXPECT_EQ(registrationError([&] { r.add<Stick>("Stick"); }),
              "Stick derives from Boom, but its Base names AbstractArm: declare `using Base` in "
              "Stick and in each class between");
}

}  // namespace
