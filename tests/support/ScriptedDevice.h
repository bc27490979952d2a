#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Mailbox.h"
#include "engine/device/Device.h"
#include "engine/storage/Storage.h"
#include "engine/web/Http.h"

#include <map>
#include <vector>

/// Stand-ins for the machine: a test sets what they answer and reads what they were asked.
namespace velmor {

struct MemoryStorage final : IStorage {
    std::string Document;

    std::string Read() override { return Document; }
    bool Write(const std::string& document) override
    {
        Document = document;
        return true;
    }
};

struct ScriptedDevice final : IDevice {
    Platform Kind = Platform::Linux;
    std::string Id;
    std::string Address;
    int UtcOffsetSeconds = 0;
    std::vector<std::string> OpenedUrls;
    bool HasQuit = false;

    Platform GetPlatform() const override { return Kind; }
    std::string SecureId() const override { return Id; }
    std::string NetworkAddress() const override { return Address; }
    std::string Locale() const override { return "en_US"; }
    DateTime LocalTime(std::int64_t seconds) const override
    {
        return DateTime::FromSeconds(seconds + UtcOffsetSeconds);
    }
    bool OpenUrl(const std::string& url) override
    {
        OpenedUrls.push_back(url);
        return true;
    }
    void Quit() override { HasQuit = true; }
};

/// An address without a scripted reply goes to the real network when the test allows that, and otherwise fails.
class ScriptedHttp final : public IHttp {
public:
    explicit ScriptedHttp(Mailbox& mailbox) : mailbox(mailbox) {}

    std::map<std::string, HttpResponse> Replies;
    std::vector<HttpRequest> Requests;

    /// For tests that run the sandbox. The Qt application object must exist.
    void UseNetwork();
    void Send(HttpRequest request, Callback<const HttpResponse&> onDone) override;

private:
    Mailbox& mailbox;
    std::unique_ptr<IHttp> network;
};

struct RecordingAudio final : IAudio {
    struct Channel {
        std::vector<std::string> Played; // clip names
        float Volume = 1;
        bool IsPlaying = false;
    };

    /// In the order the players were made.
    std::vector<std::shared_ptr<Channel>> Channels;

    std::unique_ptr<IAudioPlayer> CreatePlayer() override;
};

} // namespace velmor
