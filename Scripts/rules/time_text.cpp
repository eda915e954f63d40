/*
 * Formats a moment from the local calendar fields, taking the month from its own English table
 * rather than from the locale.
 */
#include "Scripts/rules/time_text.h"

#include <cstdio>
#include <ctime>

std::string shortTimeText(std::int64_t seconds) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Fails when the year does not fit the calendar structure; the caller then gets an empty text.
    if (!localtime_r(&t, &local)) return "";
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour % 24, local.tm_min % 60);
    return std::string(months[local.tm_mon % 12]) + " " + std::to_string(local.tm_mday) + ", " +
           clock;
}
