// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace gw {

class AudioSystem;

// Plays one clip through the world's AudioSystem. Switching the object or the component off
// stops it; with playOnAwake it starts again each time it is switched on. A world without an
// audio service plays nothing and reports nothing playing.
class AudioSource : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<AudioSource>& t);

    // Starts the clip from its beginning, also when it is already playing. Does nothing while
    // the source is switched off or has no clip.
    void play();
    void stop();
    bool isPlaying() const;

    const std::string& clip() const { return clip_; }
    // Path relative to the assets folder ("sounds/horn.wav"); stops what was playing.
    void setClip(std::string path);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // playback rate 0.125..8

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioMixer* mixer() const;
    void loadClip();

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;  // 0..1
    float pitch_ = 1.0f;   // 0.125..8
    bool playOnAwake_ = true;

    std::shared_ptr<const AudioClip> loaded_;
    bool loadTried_ = false;
    AudioVoiceId voice_;
};

}  // namespace gw
