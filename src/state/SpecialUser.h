#pragma once

/// Whether the player is shown fixed-price offers in place of the ordinary purchases and shortage prompts.
bool IsSpecialUser();
