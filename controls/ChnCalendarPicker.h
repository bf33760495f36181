#pragma once
// The calendar controls: the month calendar, and (with the date picker) everything a host
// program places.

#include "controls/ChnCalendar.h"
