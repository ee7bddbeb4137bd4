#pragma once

/// The game's door to the SDK layer, with the switches that the server sets.
class TarvelManager {
public:
    bool ShowBtUI = false;       // the other layout of the buy buttons
    bool bePopRole = true;       // roles are pushed for sale
    bool RandomControl = false;  // a failed purchase may open the wheel
    bool beStationBuy = false;   // supply stations sell roles
    bool beRepairBtn = false;
    bool beShowVipGet = true;

    static TarvelManager& GetInstance();
    bool IsForceValidateUIChannel() const;
};
