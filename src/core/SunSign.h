#pragma once

struct Reading;

// Sets reading.StarSign from its Day and Month, or leaves it as it was when the month is not
// one of the twelve English names (exact case) or the day falls between two whole days.
// A day that is not a number gets the sign that begins in that month.
void FindSunSign(Reading& reading);
