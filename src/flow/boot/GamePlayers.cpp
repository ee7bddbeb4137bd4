/*
 * Keeps its object across scene changes and publishes it through `self`.
 */
#include "flow/boot/GamePlayers.h"

#include "engine/reflect/Register.h"

REGISTER(GamePlayers, Component, FIELDS(players, followCs), STATE(self, tryGameObj));

void GamePlayers::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
}
