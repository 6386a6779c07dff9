/*
 * Streams the mixer to an OpenAL source from a worker thread that refills each buffer the source
 * has finished and queues it again. `Open` silences the backends, opens the device and context,
 * and hands both to the output object, which releases them in its destructor. The mutex guards
 * only the stop and pause flags; mixing and queueing run without it, so a caller that pauses or
 * destroys the output does not wait for the lock during a mix. Loss of the device is reported
 * through an atomic flag, after which the worker ends by itself.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/mixer.h"

namespace engine {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(4);  // well under one buffer's length

class OpenAlOutput final : public AudioOutput {
 public:
  OpenAlOutput(Mixer& mixer, ALCdevice* device, ALCcontext* context) : mixer(mixer), device(device), context(context) {
    alGenSources(1, &source);
    alGenBuffers(kBufferCount, buffers);
    alSourcef(source, AL_GAIN, 1.0f);
    // All buffers are filled and queued before the worker exists, so `Fill` can use its work
    // vectors without a lock: first this thread owns them, then only the worker.
    for (ALuint buffer : buffers) Fill(buffer);
    alSourceQueueBuffers(source, kBufferCount, buffers);
    alSourcePlay(source);
    // Started in the body, not the initialiser list, because the mutex, the condition variable and
    // the flags that `Run` uses are declared after `worker`.
    worker = std::thread([this] { Run(); });
  }

  ~OpenAlOutput() override {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    // The worker must be gone before the source and buffers it uses are deleted.
    worker.join();
    alSourceStop(source);
    // Detaches the queued buffers, as OpenAL refuses to delete a buffer still attached to a
    // source.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    alDeleteBuffers(kBufferCount, buffers);
    // A context should not be current when it is destroyed, and it has to go before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  void SetPaused(bool value) override {
    {
      std::lock_guard lock(mutex);
      paused = value;
    }
    if (value)
      alSourcePause(source);
    else
      alSourcePlay(source);
    wake.notify_all();
  }

  bool Lost() const override { return lost.load(); }

  std::string DeviceName() const override {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
  }

 private:
  void Fill(ALuint buffer) {
    mixer.Mix(mixed.data(), mixed.size());
    // Scaling by 32767 keeps both ends inside 16 bits: 1.0 gives 32767 and -1.0 gives -32767. The
    // clamp comes first so that a louder sample cannot wrap round.
    for (size_t i = 0; i < mixed.size(); ++i)
      pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f));
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 mixer.SampleRate());
  }

  void Run() {
    // Without this extension a disconnect cannot be queried, and `lost` stays false.
    const bool canTellDisconnect = alcIsExtensionPresent(device, "ALC_EXT_disconnect");
    std::unique_lock lock(mutex);
    while (!stopping) {
      if (paused) {
        wake.wait(lock, [this] { return stopping || !paused; });  // asleep: no processor time
        continue;
      }
      lock.unlock();
      ALint processed = 0;
      alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
      // Buffers come back oldest first and rejoin at the end, so the sound stays in order: with 2
      // of 4 processed, those two are refilled behind the two still waiting.
      for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(source, 1, &buffer);
      }
      ALint state = AL_PLAYING;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      // Only a stopped source is restarted; one that `SetPaused` has just paused reports another
      // state and is left alone.
      if (state == AL_STOPPED) alSourcePlay(source);  // it ran dry: start again
      if (canTellDisconnect) {
        ALCint connected = 1;
        alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
        if (!connected) lost = true;
      }
      lock.lock();
      if (lost) break;
      // Gives up the lock while it waits, and a stop request cuts the wait short.
      wake.wait_for(lock, kPollInterval, [this] { return stopping; });
    }
  }

  Mixer& mixer;
  ALCdevice* device;
  ALCcontext* context;
  ALuint source = 0;
  ALuint buffers[kBufferCount] = {};
  std::vector<float> mixed = std::vector<float>(kBufferFrames);
  std::vector<int16_t> pcm = std::vector<int16_t>(kBufferFrames);
  std::thread worker;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false, paused = false;
  std::atomic<bool> lost{false};
};

// ALSA's own error lines, while OpenAL looks for a device.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Quiets the sound backends while a device is looked for: with none, ALSA and
/// OpenAL would each print several lines, where the game says so in one.
void QuietBackends() {
  // The final 0 keeps a log level already set in the environment.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Loaded for good: OpenAL loads the same library and keeps it.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Found by name at run time, so the program needs no link to ALSA and simply goes on where the
    // library or the function is absent.
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
  }
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Mixer& mixer, std::string* error) {
  QuietBackends();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    if (error) *error = "no audio device";
    return nullptr;
  }
  // Pairs of key and value, ended by 0. Asking for the mixer's own rate aims to spare a resampling
  // step.
  const ALCint attributes[] = {ALC_FREQUENCY, mixer.SampleRate(), 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (error) *error = "the audio device refused a context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlOutput>(mixer, device, context);
}

}  // namespace engine
