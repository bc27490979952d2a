#pragma once

#include "framework/sync/SyncData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "support/ErrorWatch.h"
#include "support/Hex.h"
#include "support/LoopbackPeer.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingFlow.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace velmor {

/// A connected session, with the test itself at the far end of both sockets. The user id is "me".
class WiredPlayer : public testing::Test, public Owner {
protected:
    struct Received {
        int Cmd;
        int64_t Id;
        /// The payload without the envelope.
        Bytes OwnFields;
    };

    WiredPlayer();
    ~WiredPlayer() override;

    static FBEncode Ok(FBEncode fields = {});
    static FBEncode Refused(int status, bool disconnect = false);
    static FBEncode WithSync(const FBEncode& element);
    static FBEncode CashElement(int64_t cash);

    Received NextRequest();
    Received NextChatRequest();
    void ExpectNothingSent();

    /// Each returns once the client has handled the message.
    void Answer(const Received& request, FBEncode message);
    void AnswerChat(const Received& request, FBEncode message);
    void Push(int cmd, FBEncode message) { Answer({cmd, 0, {}}, std::move(message)); }
    void PushChat(int cmd, FBEncode message) { AnswerChat({cmd, 0, {}}, std::move(message)); }

    void Connect();
    /// Ends the role load, and returns the chat login that follows.
    Received LoadRole();
    void Sync(const FBEncode& element);
    void SetCash(int64_t cash) { Sync(CashElement(cash)); }
    void Advance(double seconds);
    void UpdateUntil(const std::function<bool()>& done);

    ErrorWatch errors;
    TestServices services;
    SampleRealm realm;
    LoopbackPeer game{Transport::Tcp};
    LoopbackPeer chat{Transport::Udp};
    RecordingDialogs dialogs;
    RecordingFlow flow;
    PlayerSession player;

private:
    void Deliver(LoopbackPeer& peer, const Received& request, FBEncode message);

    bool markerSeen = false;
};

} // namespace velmor
