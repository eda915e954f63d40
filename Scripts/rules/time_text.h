#pragma once
// A moment as a player reads it on a card: "Dec 23, 21:40", in the phone's time zone, with the
// month's name in English whatever the locale.

#include <cstdint>
#include <string>

std::string shortTimeText(std::int64_t secondsSince1970);
