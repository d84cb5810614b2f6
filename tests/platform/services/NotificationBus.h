// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <dbus/dbus.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gw::test {

// Stands in for the desktop's notification service on the session bus and records every
// Notify call. Stops when destroyed.
class NotificationBus {
public:
    // The Notify arguments the tests compare; the others are skipped or left unread.
    struct Call {
        std::string appName;
        std::string summary;
        std::string body;
    };

    // A failure is kept in problem_ and no thread is started, so tests must check problem() before
    // they wait for calls.
    NotificationBus() {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is not shared with other libdbus users in this process, and only a
        // private one may be closed by its user, as the destructor does.
        connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (!connection_) {
            problem_ = error.message;
            dbus_error_free(&error);
            return;
        }
        // libdbus ends the process by default when a bus connection is lost; the test program must
        // outlive that.
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
        // Without queueing, a name that is already taken is reported at once instead of leaving
        // this object waiting for it.
        const int got = dbus_bus_request_name(connection_, "org.freedesktop.Notifications",
                                              DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
        if (got != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            problem_ = "cannot own org.freedesktop.Notifications";
            dbus_error_free(&error);
            return;
        }
        thread_ = std::thread([this] { serve(); });
    }

    // The thread must be joined before the connection is closed, since serve() uses it until it
    // returns.
    ~NotificationBus() {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }

    // Empty when the fake service is on the bus.
    const std::string& problem() const { return problem_; }

    // Returns a copy made under the lock, because the serving thread may append at any moment.
    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Waits up to `timeout` for the count of calls to reach `count`.
    bool waitForCalls(std::size_t count, std::chrono::milliseconds timeout) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (calls().size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // One last look: a call may have come in during the final sleep, after which the loop ends
        // without checking again.
        return calls().size() >= count;
    }

private:
    void serve() {
        // The thread answers for at most a minute, even if nobody stops it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            // Waits up to 50 ms for traffic, which also bounds how long the destructor waits for
            // stopping_ to be noticed.
            dbus_connection_read_write(connection_, 50);
            // One read can bring in several messages, so the queue is emptied; each popped message
            // is owned here and released below.
            while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify"))
                    answer(message);
                dbus_message_unref(message);
            }
        }
    }

    void answer(DBusMessage* message) {
        Call call;
        DBusMessageIter args;
        const char* text = nullptr;
        if (dbus_message_iter_init(message, &args)) {
            // The text belongs to the message, so it is copied into the call before the message is
            // released.
            dbus_message_iter_get_basic(&args, &text);
            call.appName = text;
            dbus_message_iter_next(&args);  // replaces_id
            dbus_message_iter_next(&args);  // app_icon
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &text);
            call.summary = text;
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &text);
            call.body = text;
        }
        {
            // Recorded before the reply, so a sender that has its answer finds the call in the
            // list. The lock ends with this block because calls() below takes the same
            // non-recursive mutex.
            std::lock_guard lock(mutex_);
            calls_.push_back(call);
        }
        DBusMessage* reply = dbus_message_new_method_return(message);
        // The count after adding gives ids 1, 2, 3 and so on, never 0.
        const dbus_uint32_t id = static_cast<dbus_uint32_t>(calls().size());
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(connection_, reply, nullptr);
        // Sending only queues the reply; flushing writes it out now.
        dbus_connection_flush(connection_);
        dbus_message_unref(reply);
    }

    DBusConnection* connection_ = nullptr;
    std::string problem_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::thread thread_;
};

}  // namespace gw::test
