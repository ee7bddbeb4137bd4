/*
 * Declares two ways to hear multiplayer events: implementing the listener interfaces, or setting
 * the static functions of PlayGameAPI. OnPlayGameSDKCallback is the component that receives the
 * messages and serves both ways for each one, so a game that uses both hears an event twice.
 * Events within a room and events about the player have separate interfaces, and either can be set
 * without the other.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "services/bridge/JavaClass.h"

namespace qix {

// OnGetPlayerId fills this with designated initializers, which must follow the order of the
// fields; reordering them here breaks that code.
struct PlayGameUserInfo {
    std::string displayName;
    std::string playerId;
    std::string name;
};

using Ids = List<std::string>;

/// Hears what happens in a multiplayer room.
class OnPlayGameListener {
public:
    // Every event is pure virtual, so an implementation must define them all, even those it
    // ignores.
    virtual ~OnPlayGameListener() = default;
    virtual void OnNoLogin() = 0;
    virtual void OnInRoomError() = 0;
    virtual void OnRoomCreated(const std::string& roomId) = 0;
    // The id list belongs to the receiver's handler and ends with the call; copy it to keep it.
    virtual void OnPeerJoined(const std::string& roomId, const Ids& peerIds) = 0;
    virtual void OnRoomConnecting(const std::string& roomId) = 0;
    virtual void OnConnectedToRoom(const std::string& roomId) = 0;
    virtual void OnPeersConnected(const std::string& roomId, const Ids& peerIds) = 0;
    virtual void OnRoomConnected(const std::string& roomId) = 0;
    virtual void OnGameStart() = 0;
    virtual void OnLeftRoom(const std::string& roomId) = 0;
    virtual void OnDisconnectedFromRoom(const std::string& roomId) = 0;
    virtual void OnPeerLeft(const std::string& roomId, const Ids& peerIds) = 0;
    virtual void OnPeersDisconnected(const std::string& roomId, const Ids& peerIds) = 0;
    virtual void OnJoinedRoom(const std::string& roomId) = 0;
    // Travels the same way as the room events, but the text is the error's message and not a room
    // id.
    virtual void OnError(const std::string& message) = 0;
    virtual void OnMessage(const std::string& playerId, const std::string& playerName, const std::string& message) = 0;
};

/// Hears what concerns the player outside a room.
class OnPlayGameGlobalListener {
public:
    virtual ~OnPlayGameGlobalListener() = default;
    // playerName is fullData.displayName, not fullData.name.
    virtual void OnGetPlayerId(const std::string& playerId, const std::string& playerName,
                               const PlayGameUserInfo& fullData) = 0;
    virtual void OnInvitationReceived(const std::string& invitorId, const std::string& invitorName) = 0;
    virtual void OnInvitationRemoved(const std::string& playerId) = 0;
};

/// The room callbacks that a game may set instead of a listener; all empty here.
struct PlayGameAPI {
    using Plain = std::function<void()>;
    using Room = std::function<void(const std::string&)>;
    using Peers = std::function<void(const std::string&, const Ids&)>;

    static inline JavaClass mJava;
    // These are static, so setting one replaces the previous handler for the whole program, and
    // whatever a handler captures must stay valid until it is replaced.
    static inline Plain onNoLogin, onInRoomError, onGameStart;
    // onError and onInvitationRemoved share this signature, though their text is an error message
    // and a player's id.
    static inline Room onRoomCreated, onRoomConnecting, onConnectedToRoom, onRoomConnected, onLeftRoom,
        onDisconnectedFromRoom, onJoinedRoom, onError, onInvitationRemoved;
    static inline Peers onPeerJoined, onPeersConnected, onPeerLeft, onPeersDisconnected;
    static inline std::function<void(const std::string&, const std::string&, const std::string&)> onMessage;
    static inline std::function<void(const std::string&, const std::string&)> onInvitationReceived;
    // Takes the player's id, then the display name, then the full record.
    static inline std::function<void(const std::string&, const std::string&, const PlayGameUserInfo&)> onGetPlayerId;
};

/// Takes the room messages of the second SDK, each a JSON object, and passes them on.
class OnPlayGameSDKCallback : public Component {
public:
    // Null is allowed, and then only the static callbacks hear the room. The shared pointer keeps
    // a listener alive as long as this component holds it.
    std::shared_ptr<OnPlayGameListener> mListener;
    std::shared_ptr<OnPlayGameGlobalListener> mGlobalListener;

    /// Passes a message without values.
    void Plain(const PlayGameAPI::Plain& callback, void (OnPlayGameListener::*operation)());

    /// Passes the message's data, the room id.
    void Room(const std::string& text, const PlayGameAPI::Room& callback,
              void (OnPlayGameListener::*operation)(const std::string&));

    /// Passes the room id and the peers listed under "ids".
    void Peers(const std::string& text, const PlayGameAPI::Peers& callback,
               void (OnPlayGameListener::*operation)(const std::string&, const Ids&));

    // These four are registered directly under their own names; the other messages reach the
    // helpers above through the registration macros.
    void OnMessage(const std::string& text);
    void OnInvitationReceived(const std::string& text);
    void OnInvitationRemoved(const std::string& text);
    void OnGetPlayerId(const std::string& text);
};

}  // namespace qix
