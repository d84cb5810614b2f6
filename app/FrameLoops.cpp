// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "FrameLoops.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>

#include "RunTape.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FrameTimeStats.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessMemory.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CaptureWriter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/RenderFrame.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/ui/Display.h"

namespace {
// The step of headless runs and of windowed runs that take a screenshot: game time then depends on
// the frame count, not on the machine's speed.
constexpr float fixedFrameSeconds = 1.0f / 60.0f;

glm::vec2 toVec2(glm::ivec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// Steps the world, timing the step (logic and physics) when --stats asked for the figures.
class TimedWorld {
public:
    TimedWorld(gw::World& world, bool timed)
        : world_(world), timed_(timed), stats_(timed ? std::size_t{1} << 16 : 0) {}
    // Prints when the loop function returns, by whichever return. The returned expression is
    // evaluated first, so what RunTape::finish prints comes before these figures.
    ~TimedWorld() {
        if (!timed_)
            return;
        const gw::FrameTimeStats::Summary s = stats_.summary();
        std::printf(
            "simulation frame: mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us over %zu "
            "frames; %.1f s of game time per wall second\n",
            s.wall.meanMicroseconds, s.wall.medianMicroseconds, s.wall.p99Microseconds,
            s.wall.maxMicroseconds, s.frames, s.gameSecondsPerWallSecond);
        std::printf(
            "simulation frame CPU time: mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us\n",
            s.cpu.meanMicroseconds, s.cpu.medianMicroseconds, s.cpu.p99Microseconds,
            s.cpu.maxMicroseconds);
        if (const std::optional<gw::ResidentMemory> memory = gw::residentMemory())
            std::printf("resident memory at the end: %.0f MB, peak %.0f MB\n", memory->megabytes,
                        memory->peakMegabytes);
    }
    TimedWorld(const TimedWorld&) = delete;
    TimedWorld& operator=(const TimedWorld&) = delete;

    void frame(float dt) {
        if (!timed_) {
            world_.frame(dt);
            return;
        }
        // Game time is measured as the advance of the world's own clock rather than taken from dt,
        // so a frame in which the two differ still counts what was simulated.
        const double before = world_.time().time;
        const gw::FrameStopwatch stopwatch;
        world_.frame(dt);
        stats_.record(stopwatch.wallSeconds(), stopwatch.cpuSeconds(), world_.time().time - before);
    }

private:
    gw::World& world_;
    bool timed_;
    gw::FrameTimeStats stats_;
};
}  // namespace

// Each round feeds the input, steps the world, then the audio, and last lets the tape record or
// compare the frame. Audio and tape may be absent, but the input service is used without a test,
// and so is the display while recording.
int runHeadless(Session& session, const CommandLine& cl, const FrameHook& hook) {
    gw::World& world = session.world();
    gw::InputSystem* input = world.service<gw::InputSystem>();
    gw::AudioSystem* audio = world.service<gw::AudioSystem>();
    gw::Display* display = world.service<gw::Display>();
    RunTape* tape = session.tape();
    // The ways out of the loop lead through here, so that a recording is closed and a playback
    // reports. The tape may change the code: a recording that could not be written in full turns 0
    // into 1.
    const auto end = [tape](int code) { return tape ? tape->finish(code) : code; };
    TimedWorld timed(world, cl.stats);
    for (int i = 0; cl.frames < 0 || i < cl.frames; ++i) {
        float dt = fixedFrameSeconds;
        if (tape && tape->playsBack()) {
            // playInput starts the input's frame itself. Neither the live update nor the hook runs
            // in playback, because what they fed to the input is already among the recorded
            // events.
            const std::optional<float> recorded = tape->playInput(*input, display);
            if (!recorded)
                break;
            dt = *recorded;
        } else {
            // Must come before beginFrame, update and the hook, so that whatever they feed to the
            // input lands in the recorded frame. endInput closes the frame with the dt the world
            // is about to get.
            if (tape)
                tape->beginInput(*input);
            input->beginFrame();
            input->update(dt);
            if (hook) {
                if (std::optional<int> code = hook())
                    return end(*code);
            }
            if (tape)
                tape->endInput(*input, dt, display->size());
        }
        timed.frame(dt);
        if (audio)
            audio->update(dt);
        if (tape) {
            if (std::optional<int> code = tape->endFrame(world))
                return end(*code);
        }
        // Comes after endFrame, as in runWindowed, so both loops compare or record the world at
        // the same point of the frame.
        if (world.sceneJustLoaded())
            world.runFirstFrameStepsAhead();
    }
    return end(0);
}

int runWindowed(Session& session, GameWindow& game, const CommandLine& cl, const FrameHook& hook) {
    gw::World& world = session.world();
    gw::Window& window = game.window();
    gw::Renderer& renderer = game.renderer();
    StartupSteps& steps = session.startupSteps();
    std::string error;
    gw::InputSystem* input = world.service<gw::InputSystem>();
    gw::AudioSystem* audio = world.service<gw::AudioSystem>();
    gw::Display* display = world.service<gw::Display>();
    RunTape* tape = session.tape();
    const bool playback = tape && tape->playsBack();
    const auto end = [tape](int code) { return tape ? tape->finish(code) : code; };
    window.setEventHandler([&](const SDL_Event& e) {
        // In playback live input must not mix with the recorded events. F11 works either way, and
        // ignoring key repeats makes a held key toggle only once.
        if (!playback)
            input->handleEvent(e);
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
            window.toggleFullscreen();
    });

    gw::SceneRenderer& sceneRenderer = game.sceneRenderer();
    renderer.prepare(sceneRenderer.prepare(world), window.drawableSize());
    steps.finish("readying textures and meshes");
    gw::RenderFrame frame;
    // Read after the textures and meshes are ready, so the time that took does not end up in the
    // first frame's dt.
    Uint64 last = SDL_GetPerformanceCounter();
    const bool fixedStep = !cl.screenshot.empty();
    TimedWorld timed(world, cl.stats);
    for (int i = 0; cl.frames < 0 || i < cl.frames; ++i) {
        // The tape and the input's frame have to be open before pollEvents, because the event
        // handler feeds the input from there.
        if (tape && !playback)
            tape->beginInput(*input);
        if (!playback)
            input->beginFrame();
        // Closing the window ends the run with code 0 through end() below. A recorded frame that
        // was begun here is not written.
        if (!window.pollEvents())
            break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const float real =
            static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        float dt = fixedStep ? fixedFrameSeconds : real;
        // Taken once, after the events, so the display, the scene build and the renderer agree
        // within a frame even while the window is being resized. In playback the world sees the
        // recorded display size, while drawing still uses the window's.
        const glm::ivec2 size = window.drawableSize();
        if (playback) {
            // The recorded frame's time and input; the window's own events only close it.
            const std::optional<float> recorded = tape->playInput(*input, display);
            if (!recorded)
                break;
            dt = *recorded;
        } else {
            input->update(dt);
            if (hook) {
                if (std::optional<int> code = hook())
                    return end(*code);
            }
            // Set before the world's frame, so the game lays out for the current window, and
            // before endInput, which records this size.
            display->setSize(toVec2(size));
            if (tape)
                tape->endInput(*input, dt, display->size());
        }
        timed.frame(dt);
        if (audio)
            audio->update(dt);
        if (tape) {
            if (std::optional<int> code = tape->endFrame(world))
                return end(*code);
        }
        // The loading screen is still up: the new scene's start-up, files and GPU copies are
        // made now, not in the frames that first show them.
        if (world.sceneJustLoaded()) {
            world.runFirstFrameStepsAhead();
            renderer.prepare(sceneRenderer.prepare(world), size);
        }
        // With --frames 10 this holds at i = 9. The last frame is drawn even right after a scene
        // load, since skipping it would also skip the screenshot.
        const bool lastFrame = cl.frames >= 0 && i + 1 == cl.frames;
        // A scene loaded at the end of this frame has not placed its cameras or shown its
        // screens yet: the screen keeps the frame before until the scene's first frame has run.
        if (world.sceneJustLoaded() && !lastFrame)
            continue;
        sceneRenderer.build(world, toVec2(size), frame);
        renderer.render(frame, size);
        if (auto* capture = world.service<gw::ScreenCapture>())
            gw::writeRequestedCapture(*capture, renderer, frame, size);
        if (!cl.screenshot.empty() && i + 1 == cl.frames) {
            // A screenshot that cannot be saved fails the whole run with 1, so a script can rely
            // on the exit code.
            if (!renderer.saveScreenshot(cl.screenshot, error)) {
                std::cerr << "groundworks: " << error << "\n";
                return end(1);
            }
            gw::logInfo("Screenshot written to ", cl.screenshot);
        }
        window.swapBuffers();
        if (i == 0 && cl.stats) {
            steps.finish("first gameplay frame");
            printStartupFigures("first gameplay frame shown", steps);
        }
        if (i == 0 && audio)
            audio->mixer().openDevice();
    }
    // Reached when the frames are used up, the window was closed or the recording is over.
    return end(0);
}
