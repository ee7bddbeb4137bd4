/*
 * Turns the multiplayer service's text messages into typed calls. A message arrives under its
 * registered name, is parsed into an SDKMessage if it carries text, and goes first to the matching
 * static callback in PlayGameAPI and then to a listener object, if one is set. Room events go to
 * mListener, invitations and the player's id to mGlobalListener. Events that differ only in name
 * share three helpers, and the macros at the end bind each such name to its callback and its
 * listener method.
 */
#include "services/ads/qix/PlayGame.h"

#include "engine/reflect/Register.h"
#include "services/ads/qix/SDKCallback.h"
#include "services/bridge/Listeners.h"
#include "services/bridge/ServerAnswer.h"

namespace qix {

void OnPlayGameSDKCallback::Plain(const PlayGameAPI::Plain& callback, void (OnPlayGameListener::*operation)()) {
    // The static callback comes before the listener here and in the other handlers, so code that
    // uses both can rely on that order.
    Tell(callback);
    if (mListener) {
        (*mListener.*operation)();
    }
}

void OnPlayGameSDKCallback::Room(const std::string& text, const PlayGameAPI::Room& callback,
                                 void (OnPlayGameListener::*operation)(const std::string&)) {
    // Text that cannot be parsed still reaches both hearers, with an empty string as the room id,
    // because Parse then returns its initial message.
    const SDKMessage message = SDKMessage::Parse(text);
    Tell(callback, message.data);
    if (mListener) {
        (*mListener.*operation)(message.data);
    }
}

void OnPlayGameSDKCallback::Peers(const std::string& text, const PlayGameAPI::Peers& callback,
                                  void (OnPlayGameListener::*operation)(const std::string&, const Ids&)) {
    const SDKMessage message = SDKMessage::Parse(text);
    // Parse keeps each value as text, so the id list has to be parsed a second time here. A
    // message without "ids", or with an unreadable one, falls back to an empty Json and is still
    // passed on.
    const Ids ids = ServerAnswer::TextsOf(Json::TryParse(message.tryGet("ids")).value_or(Json()));
    Tell(callback, message.data, ids);
    if (mListener) {
        (*mListener.*operation)(message.data, ids);
    }
}

void OnPlayGameSDKCallback::OnMessage(const std::string& text) {
    const SDKMessage message = SDKMessage::Parse(text);
    // A key that is absent reads as an empty string, so the message is delivered even when its
    // sender is unknown.
    const std::string id = message.tryGet("id");
    const std::string name = message.tryGet("name");
    Tell(PlayGameAPI::onMessage, id, name, message.data);
    if (mListener) {
        mListener->OnMessage(id, name, message.data);
    }
}

void OnPlayGameSDKCallback::OnInvitationReceived(const std::string& text) {
    const SDKMessage message = SDKMessage::Parse(text);
    // The inviter's id stands under "id", while the message's data holds the inviter's name.
    const std::string id = message.tryGet("id");
    Tell(PlayGameAPI::onInvitationReceived, id, message.data);
    if (mGlobalListener) {
        mGlobalListener->OnInvitationReceived(id, message.data);
    }
}

void OnPlayGameSDKCallback::OnInvitationRemoved(const std::string& text) {
    const SDKMessage message = SDKMessage::Parse(text);
    // Here the data is the player's id itself, so no other key is read.
    Tell(PlayGameAPI::onInvitationRemoved, message.data);
    if (mGlobalListener) {
        mGlobalListener->OnInvitationRemoved(message.data);
    }
}

void OnPlayGameSDKCallback::OnGetPlayerId(const std::string& text) {
    const SDKMessage message = SDKMessage::Parse(text);
    // The data is itself a JSON object held as text, so it needs a parse of its own after the
    // outer message's.
    const ServerAnswer player(message.data);
    const PlayGameUserInfo info{
        .displayName = player.Text("displayName"), .playerId = player.Text("playerId"), .name = player.Text("name")};
    // The separate name argument is the displayName; the plain name is reached only through the
    // full record.
    Tell(PlayGameAPI::onGetPlayerId, info.playerId, info.displayName, info);
    if (mGlobalListener) {
        mGlobalListener->OnGetPlayerId(info.playerId, info.displayName, info);
    }
}

}  // namespace qix

using qix::OnPlayGameListener;
using qix::OnPlayGameSDKCallback;
using qix::PlayGameAPI;

// clang-format off
#define PLAIN_MESSAGE(name, callback) \
    CALL_AS(#name, [](OnPlayGameSDKCallback& self) { self.Plain(PlayGameAPI::callback, &OnPlayGameListener::name); })
// One name gives both the registered call and the listener method, so a name that
// OnPlayGameListener lacks does not compile.
#define ROOM_MESSAGE(name, callback)                                                 \
    CALL_AS(#name, [](OnPlayGameSDKCallback& self, const std::string& text) {        \
        self.Room(text, PlayGameAPI::callback, &OnPlayGameListener::name);           \
    })
// Differs from ROOM_MESSAGE only in going through Peers, so the callback and the listener method
// must also take the id list.
#define PEERS_MESSAGE(name, callback)                                                \
    CALL_AS(#name, [](OnPlayGameSDKCallback& self, const std::string& text) {        \
        self.Peers(text, PlayGameAPI::callback, &OnPlayGameListener::name);          \
    })
// clang-format on

REGISTER(OnPlayGameSDKCallback, Component, CALLS(OnMessage, OnInvitationReceived, OnInvitationRemoved, OnGetPlayerId),
         PLAIN_MESSAGE(OnNoLogin, onNoLogin), PLAIN_MESSAGE(OnInRoomError, onInRoomError),
         PLAIN_MESSAGE(OnGameStart, onGameStart), ROOM_MESSAGE(OnRoomCreated, onRoomCreated),
         ROOM_MESSAGE(OnRoomConnecting, onRoomConnecting), ROOM_MESSAGE(OnConnectedToRoom, onConnectedToRoom),
         ROOM_MESSAGE(OnRoomConnected, onRoomConnected), ROOM_MESSAGE(OnLeftRoom, onLeftRoom),
         ROOM_MESSAGE(OnDisconnectedFromRoom, onDisconnectedFromRoom), ROOM_MESSAGE(OnJoinedRoom, onJoinedRoom),
         ROOM_MESSAGE(OnError, onError), PEERS_MESSAGE(OnPeerJoined, onPeerJoined),
         PEERS_MESSAGE(OnPeersConnected, onPeersConnected), PEERS_MESSAGE(OnPeerLeft, onPeerLeft),
         PEERS_MESSAGE(OnPeersDisconnected, onPeersDisconnected));
