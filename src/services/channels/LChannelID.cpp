/*
 * Supplies the channel tests with LTarvel's channel id, asked anew each time.
 */
#include "services/channels/LChannelID.h"

#include "services/sdk/LTarvel.h"

std::string LChannelID::Current() {
    return LTarvel::Instance()->getChannelID();
}
