#pragma once

/// What REGISTER defines for a class. A class that registers private members makes it a friend.
template <class T>
struct Registration;
