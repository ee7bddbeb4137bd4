/*
 * Turns typed guild calls into one generic form: a method name, a callback and a list of JavaValue
 * arguments. Every function makes a single call to tryCallMethod, which the base class leaves pure
 * virtual, so the subclass decides what happens: LAllianceAndroid goes to the Java class, while
 * LAllianceDef answers with empty text. Nothing is checked or remembered here, so ids, levels and
 * texts go on as the caller gave them and no call depends on an earlier one. The result comes
 * through the callback, not as a return value.
 */
#include "services/guild/LAllianceInf.h"

#include <utility>

// Each operation is the Java method of the same name, with the arguments in order and a receiver's name last.

void LAllianceInf::createAlliance(const std::string& allianceName, const std::string& allianceIconName,
                                  int allianceFightLimitMin, TextCallback callback) {
    // The callback is taken by value and moved on, so it must not be used after this call. The
    // quoted name is what the Java method is found by: the C++ function can be renamed freely, the
    // string cannot.
    tryCallMethod("createAlliance", std::move(callback), {allianceName, allianceIconName, allianceFightLimitMin});
}

void LAllianceInf::getAllAlliance(TextCallback callback) {
    // Empty braces make an empty vector, which leaves the receiver's name as the Java method's
    // sole argument.
    tryCallMethod("getAllAlliance", std::move(callback), {});
}

void LAllianceInf::queryAllianceByName(const std::string& allianceName, TextCallback callback) {
    tryCallMethod("queryAllianceByName", std::move(callback), {allianceName});
}

void LAllianceInf::queryAllianceById(int allianceId, TextCallback callback) {
    // An int in braces picks the vector's initializer-list constructor: id 5 gives one argument
    // that holds 5, not five default ones.
    tryCallMethod("queryAllianceById", std::move(callback), {allianceId});
}

void LAllianceInf::getAllianceUsers(int allianceId, TextCallback callback) {
    tryCallMethod("getAllianceUsers", std::move(callback), {allianceId});
}

void LAllianceInf::intentJoinAlliance(int allianceId, int userLevel, int userFight, TextCallback callback) {
    // Three integers in a row: swapping level and fight would still compile and give the same Java
    // descriptor, so nothing but this order keeps them apart.
    tryCallMethod("intentJoinAlliance", std::move(callback), {allianceId, userLevel, userFight});
}

void LAllianceInf::getIntentJoinAllianceDatas(int allianceId, TextCallback callback) {
    tryCallMethod("getIntentJoinAllianceDatas", std::move(callback), {allianceId});
}

void LAllianceInf::accessJoinAlliance(int allianceId, const std::string& accesserUid, int accesserFight,
                                      TextCallback callback) {
    tryCallMethod("accessJoinAlliance", std::move(callback), {allianceId, accesserUid, accesserFight});
}

void LAllianceInf::refuseJoinAlliance(int allianceId, const std::string& refuseUid, TextCallback callback) {
    tryCallMethod("refuseJoinAlliance", std::move(callback), {allianceId, refuseUid});
}

void LAllianceInf::leaveAlliance(int allianceId, const std::string& accesserUid, TextCallback callback) {
    tryCallMethod("leaveAlliance", std::move(callback), {allianceId, accesserUid});
}

void LAllianceInf::upgradeAlliance(int allianceId, int currentAllianceLevel, TextCallback callback) {
    tryCallMethod("upgradeAlliance", std::move(callback), {allianceId, currentAllianceLevel});
}

void LAllianceInf::updateAllianceInfo(int allianceId, const std::string& updateType, int updateNum,
                                      TextCallback callback) {
    // The third argument is an integer here and a text in modifyAllianceInfo, so the two calls
    // have different Java descriptors and cannot stand in for each other.
    tryCallMethod("updateAllianceInfo", std::move(callback), {allianceId, updateType, updateNum});
}

void LAllianceInf::modifyAllianceInfo(int allianceId, const std::string& modifyType, const std::string& modifyContent,
                                      TextCallback callback) {
    tryCallMethod("modifyAllianceInfo", std::move(callback), {allianceId, modifyType, modifyContent});
}

void LAllianceInf::uploadEnterGameStatus(int allianceId, TextCallback callback) {
    tryCallMethod("uploadEnterGameStatus", std::move(callback), {allianceId});
}

void LAllianceInf::uploadExitGameStaus(int allianceId, TextCallback callback) {
    // The spelling "Staus" is part of the name that is looked up; altering the string alone would
    // ask for a different Java method.
    tryCallMethod("uploadExitGameStaus", std::move(callback), {allianceId});
}

void LAllianceInf::getAllianceDynamicInfo(int allianceId, TextCallback callback) {
    tryCallMethod("getAllianceDynamicInfo", std::move(callback), {allianceId});
}

void LAllianceInf::changeAlliancePosition(int allianceId, int type, const std::string& targetUserId,
                                          TextCallback callback) {
    // The id and the type are both integers, so only their order tells the Java side which is
    // which.
    tryCallMethod("changeAlliancePosition", std::move(callback), {allianceId, type, targetUserId});
}

void LAllianceInf::intentAlliancePresident(int allianceId, TextCallback callback) {
    tryCallMethod("intentAlliancePresident", std::move(callback), {allianceId});
}

void LAllianceInf::getIntentAlliancePresidentInfo(int allianceId, TextCallback callback) {
    tryCallMethod("getIntentAlliancePresidentInfo", std::move(callback), {allianceId});
}

void LAllianceInf::queryUserAllianceId(TextCallback callback) {
    tryCallMethod("queryUserAllianceId", std::move(callback), {});
}

void LAllianceInf::queryAllianceRedPackInfo(int allianceId, TextCallback callback) {
    tryCallMethod("queryAllianceRedPackInfo", std::move(callback), {allianceId});
}

void LAllianceInf::uploadOpenAllianceRedPack(int allianceId, const std::string& redPackOwnerUID,
                                             const std::string& redPackPublishTime, TextCallback callback) {
    // The publish time stays a text from end to end; passing it as a number would change the
    // descriptor.
    tryCallMethod("uploadOpenAllianceRedPack", std::move(callback), {allianceId, redPackOwnerUID, redPackPublishTime});
}

void LAllianceInf::queryRoleInfo(const std::string& roleId, TextCallback callback) {
    tryCallMethod("queryRoleInfo", std::move(callback), {roleId});
}

void LAllianceInf::getAllianceOnlineInfo(int allianceId, TextCallback callback) {
    tryCallMethod("getAllianceOnlineInfo", std::move(callback), {allianceId});
}

void LAllianceInf::uploadLikeSomeoneEvent(const std::string& targetUserId, TextCallback callback) {
    tryCallMethod("uploadLikeSomeoneEvent", std::move(callback), {targetUserId});
}

void LAllianceInf::addAllianceSystemMessage(int allianceId, const std::string& message, TextCallback callback) {
    // The message goes on unaltered, with no limit on length and no check for emptiness at this
    // level.
    tryCallMethod("addAllianceSystemMessage", std::move(callback), {allianceId, message});
}

void LAllianceInf::getAllianceSystemMessages(int allianceId, TextCallback callback) {
    tryCallMethod("getAllianceSystemMessages", std::move(callback), {allianceId});
}

void LAllianceInf::queryChatServerId(TextCallback callback) {
    tryCallMethod("queryChatServerId", std::move(callback), {});
}
