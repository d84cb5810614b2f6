// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace gw {

// Connects a scene component to the mixer: it holds the authored settings, the loaded clip and the
// id of the voice it last started. Creation corrects the settings and loads the clip, enabling may
// start it, and disabling or destroying stops it. Setters store the value first and then pass it
// to the current voice, so a change counts for this sound and for later plays, even when the world
// has no audio service.
void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_);
    t.field("loop", &AudioSource::loop_);
    t.field("volume", &AudioSource::volume_);
    t.field("pitch", &AudioSource::pitch_);
    t.field("playOnAwake", &AudioSource::playOnAwake_);
    t.operation("Play", &AudioSource::play);
    t.operation("Stop", &AudioSource::stop);
}

AudioMixer* AudioSource::mixer() const {
    AudioSystem* audio = world().service<AudioSystem>();
    return audio ? &audio->mixer() : nullptr;
}

void AudioSource::loadClip() {
    if (loadTried_ || clip_.empty()) {
        return;
    }
    AudioSystem* audio = world().service<AudioSystem>();
    if (!audio) {
        return;
    }
    // Set only once a service exists, so a source created before the service tries again on
    // play(). After that a bad path is logged once, not on every play.
    loadTried_ = true;
    const std::optional<std::string> file = world().catalog().resolve(clip_);
    if (!file) {
        logError("AudioSource on ", object().path(), ": clip \"", clip_,
                 "\" must be a path inside the assets folder");
        return;
    }
    const AudioClip::LoadResult& result = audio->clip(*file);
    loaded_ = result.clip;
    if (!loaded_) {
        logError("AudioSource on ", object().path(), ": ", result.error);
    }
}

void AudioSource::onCreate() {
    // Values written straight into the field through describe() bypass setVolume(), so they are
    // corrected here. NaN differs from everything, so it takes this branch too and becomes 0.
    if (const float fixed = AudioMixer::clampedVolume(volume_); fixed != volume_) {
        logWarning("AudioSource on ", object().path(), ": volume ", volume_,
                   " is outside 0..1; using ", fixed);
        volume_ = fixed;
    }
    if (const float fixed = AudioMixer::clampedPitch(pitch_); fixed != pitch_) {
        logWarning("AudioSource on ", object().path(), ": pitch ", pitch_,
                   " is outside 0.125..8; using ", fixed);
        pitch_ = fixed;
    }
    loadClip();
}

void AudioSource::onEnable() {
    if (playOnAwake_) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        return;
    }
    loadClip();
    AudioMixer* output = mixer();
    if (!output || !loaded_) {
        return;
    }
    // Ending the previous voice first keeps a restart from sounding twice and frees its slot for
    // the new one. An id that has ended or was never set matches no voice.
    output->stop(voice_);
    voice_ = output->play(loaded_, AudioPlayback{volume_, pitch_, loop_});
}

void AudioSource::stop() {
    if (AudioMixer* output = mixer()) {
        output->stop(voice_);
    }
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const AudioMixer* output = mixer();
    return output && output->isPlaying(voice_);
}

void AudioSource::setClip(std::string path) {
    stop();
    clip_ = std::move(path);
    // Dropped before loading, so that if the new path fails, play() stays silent instead of
    // playing the old clip.
    loaded_.reset();
    loadTried_ = false;
    loadClip();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioMixer* output = mixer()) {
        output->setLooping(voice_, loop);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = AudioMixer::clampedVolume(volume);
    if (AudioMixer* output = mixer()) {
        output->setVolume(voice_, volume_);
    }
}

void AudioSource::setPitch(float pitch) {
    pitch_ = AudioMixer::clampedPitch(pitch);
    if (AudioMixer* output = mixer()) {
        output->setPitch(voice_, pitch_);
    }
}

}  // namespace gw
