// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/DesktopNotifier.h"

#include <dbus/dbus.h>

#include <memory>

namespace gw {

namespace {

// Sends one Notify call over D-Bus and blocks the caller until the reply or the timeout of five
// seconds. showDesktopNotification checks the strings, opens a connection, appends the arguments
// in the order of Notify's signature, with appendHints adding the sound hint, and then sends. The
// connection and both messages are held by unique_ptrs with the deleters below, so each return
// path releases them.
constexpr int kReplyTimeoutMs = 5000;

// A private connection has to be closed before its last reference is dropped; the unref alone does
// not close it.
struct ConnectionCloser {
    void operator()(DBusConnection* c) const {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
struct MessageUnref {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};

// hints: {"suppress-sound": <bool>}
bool appendHints(DBusMessageIter& args, bool sound) {
    DBusMessageIter hints;
    DBusMessageIter entry;
    DBusMessageIter variant;
    const char* key = "suppress-sound";
    // The hint is the inverse of the parameter: sound true sends suppress-sound false. libdbus
    // reads a boolean through a dbus_bool_t pointer, so the address of a C++ bool would not do.
    const dbus_bool_t suppress = sound ? FALSE : TRUE;
    // Containers nest as array, dictionary entry, variant and are closed in reverse order. A
    // failed step ends the chain, and the caller then drops the whole message.
    return dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
           dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
           dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) &&
           dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "b", &variant) &&
           dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &suppress) &&
           dbus_message_iter_close_container(&entry, &variant) &&
           dbus_message_iter_close_container(&hints, &entry) &&
           dbus_message_iter_close_container(&args, &hints);
}

}  // namespace

bool showDesktopNotification(const std::string& title, const std::string& message, bool sound,
                             std::string& error) {
    // D-Bus strings must be valid UTF-8, so other text is turned away before a connection is
    // opened.
    if (!dbus_validate_utf8(title.c_str(), nullptr) ||
        !dbus_validate_utf8(message.c_str(), nullptr)) {
        error = "the title or message is not UTF-8";
        return false;
    }
    DBusError dbusError;
    dbus_error_init(&dbusError);
    // A private connection of our own: the library's shared one would be closed under others.
    std::unique_ptr<DBusConnection, ConnectionCloser> bus(
        dbus_bus_get_private(DBUS_BUS_SESSION, &dbusError));
    if (!bus) {
        error = std::string("no session bus: ") +
                (dbus_error_is_set(&dbusError) ? dbusError.message : "unknown error");
        dbus_error_free(&dbusError);
        return false;
    }
    // By default libdbus exits the process when a bus connection is lost; the end of the session
    // bus must not end the program.
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    std::unique_ptr<DBusMessage, MessageUnref> call(dbus_message_new_method_call(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify"));
    if (!call) {
        error = "out of memory";
        return false;
    }
    // Basic arguments are appended by address, so even the constants need variables. A replacesId
    // of 0 asks for a new notification, and an expireTimeout of -1 leaves the duration to the
    // service.
    const char* appName = "Groundworks";
    const dbus_uint32_t replacesId = 0;
    const char* icon = "";
    const char* summary = title.c_str();
    const char* body = message.c_str();
    const dbus_int32_t expireTimeout = -1;
    DBusMessageIter args;
    DBusMessageIter actions;
    dbus_message_iter_init_append(call.get(), &args);
    const bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body) &&
                       dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
                       dbus_message_iter_close_container(&args, &actions) &&
                       appendHints(args, sound) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
    if (!built) {
        error = "out of memory";
        return false;
    }
    std::unique_ptr<DBusMessage, MessageUnref> reply(dbus_connection_send_with_reply_and_block(
        bus.get(), call.get(), kReplyTimeoutMs, &dbusError));
    // An error reply also arrives as null with dbusError set, so a refusal takes the same path as
    // a timeout.
    if (!reply) {
        error = std::string("the notification service did not answer: ") +
                (dbus_error_is_set(&dbusError) ? dbusError.message : "unknown error");
        dbus_error_free(&dbusError);
        return false;
    }
    return true;
}

}  // namespace gw
