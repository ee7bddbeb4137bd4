#pragma once

/// Which of the screens that stand before the garage are open.
namespace GarageScreens {

bool IsHubShown();

/// The hub or the upgrade screen of that kind of role.
bool IsTankScreenShown();
bool IsPlaneScreenShown();

}  // namespace GarageScreens
