/* What the sine, cosine and arctangent sources below need of musl's internal
   libm.h, and their names moved out of the C library's way so that the game
   always calls these and never the system's own. The word access and
   forced-evaluation macros are musl's (see COPYRIGHT). */
#ifndef YOSE_MUSL_LIBM_H
#define YOSE_MUSL_LIBM_H

#include <float.h>
#include <math.h>
#include <stdint.h>

#if FLT_EVAL_METHOD != 0
#error "double arithmetic must round to double (SSE2), not to the x87's extended format"
#endif

#define sin yose_musl_sin
#define cos yose_musl_cos
#define atan yose_musl_atan
#define atan2 yose_musl_atan2
#define __sin yose_musl_kernel_sin
#define __cos yose_musl_kernel_cos
#define __rem_pio2 yose_musl_rem_pio2
#define __rem_pio2_large yose_musl_rem_pio2_large

double sin(double);
double cos(double);
double atan(double);
double atan2(double, double);
int __rem_pio2_large(double*, double*, int, int, int);
int __rem_pio2(double, double*);
double __sin(double, double, int);
double __cos(double, double);

#define predict_false(x) __builtin_expect(x, 0)

static inline void fp_force_evalf(float x) {
  volatile float y;
  y = x;
}

static inline void fp_force_eval(double x) {
  volatile double y;
  y = x;
}

#define FORCE_EVAL(x)                 \
  do {                                \
    if (sizeof(x) == sizeof(float)) { \
      fp_force_evalf(x);              \
    } else {                          \
      fp_force_eval(x);               \
    }                                 \
  } while (0)

#define asuint64(f) \
  ((union {         \
    double _f;      \
    uint64_t _i;    \
  }){f})            \
      ._i

#define EXTRACT_WORDS(hi, lo, d) \
  do {                           \
    uint64_t __u = asuint64(d);  \
    (hi) = __u >> 32;            \
    (lo) = (uint32_t)__u;        \
  } while (0)

#define GET_HIGH_WORD(hi, d)  \
  do {                        \
    (hi) = asuint64(d) >> 32; \
  } while (0)

#endif
