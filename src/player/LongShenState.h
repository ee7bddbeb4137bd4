#pragma once

/// The form of a role that can transform: mech or not.
enum class LongShenState { 机甲, 非机甲 };
