#include "services/channels/LChannelID.h"

#include <algorithm>

#include "services/sdk/LTarvel.h"

std::string LChannelID::Current() {
    return LTarvel::Instance()->getChannelID();
}

bool LChannelID::IsOneOf(std::initializer_list<std::string_view> ids) {
    return std::ranges::find(ids, Current()) != ids.end();
}
