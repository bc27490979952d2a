/*
 * Implements the recording audio player and the scripted HTTP client. Each player writes to a
 * channel that the test can read, and each request is logged before it gets an answer.
 */
#include "support/ScriptedDevice.h"

namespace velmor {
namespace {

class RecordingPlayer final : public IAudioPlayer {
public:
    explicit RecordingPlayer(std::shared_ptr<RecordingAudio::Channel> channel) : channel(std::move(channel)) {}

    void Play(const AudioClip& clip, bool) override { PlayOneShot(clip); }
    void PlayOneShot(const AudioClip& clip) override
    {
        channel->Played.push_back(clip.Name);
        channel->IsPlaying = true;
    }
    void SetVolume(float volume) override { channel->Volume = volume; }
    void Stop() override { channel->IsPlaying = false; }

private:
    // Shared with the channel list, so the record outlives the player.
    std::shared_ptr<RecordingAudio::Channel> channel;
};

} // namespace

void ScriptedHttp::UseNetwork()
{
    // Repeated calls keep the first client.
    if (!network)
        network = MakeSystemHttp(mailbox);
}

void ScriptedHttp::Send(HttpRequest request, Callback<const HttpResponse&> onDone)
{
    Requests.push_back(request);
    // A scripted reply wins even when the network is allowed. The answers made here go through the
    // mailbox rather than being called within Send.
    if (Replies.contains(request.Url))
        mailbox.Post(onDone, Replies.at(request.Url));
    else if (network)
        network->Send(std::move(request), std::move(onDone));
    else
        mailbox.Post(onDone, HttpResponse{.Error = "Connection refused"});
}

std::unique_ptr<IAudioPlayer> RecordingAudio::CreatePlayer()
{
    return std::make_unique<RecordingPlayer>(Channels.emplace_back(std::make_shared<Channel>()));
}

} // namespace velmor
