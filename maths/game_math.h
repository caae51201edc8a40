// The sine, cosine and arctangent of everything that moves: bullets, shots,
// items, the boss and the attack scripts. They come from the sources in
// maths/musl/ (musl's, after FreeBSD's msun), compiled into every build, so a
// run computes the same bits on every system and a replay recorded on one
// plays on another; the C library's own functions differ between systems in
// the last bit of some results. Errors: sine and cosine below 1 ulp,
// arctangent below 2 ulps (y / x is rounded before its arctangent, itself
// below 1 ulp); tests/game_math_test.cpp measures them. Square roots need
// nothing of this: IEEE rounds them exactly everywhere.
#pragma once

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double (SSE2)");

extern "C" {
double yose_musl_sin(double);
double yose_musl_cos(double);
double yose_musl_atan2(double, double);
}

namespace game_math {

inline double sin(double x) { return yose_musl_sin(x); }
inline double cos(double x) { return yose_musl_cos(x); }
inline double atan2(double y, double x) { return yose_musl_atan2(y, x); }

}  // namespace game_math
