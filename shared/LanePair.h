#pragma once

// Two doubles computed alike, one per channel of a stereo meter: every operation is the plain
// double operation on each lane, with one rounding, so a lane's results are those of the same
// expression on plain doubles, bit for bit. With SSE2 (x86-64, and 32-bit x86 built with -msse2)
// both lanes take one instruction; elsewhere, or with KWO_SCALAR_LANES defined, the lanes are two
// plain doubles.
//
// The same operations are defined for a plain double (with bool as its mask), so that a recipe
// written once as a template serves one channel as well as a pair: a meter of one channel runs
// on plain doubles (a pair would do the same work for nothing in its second lane). A pair chooses
// per lane without a branch; for a plain double the compiler chooses, and GCC's branches, which
// skip the way not taken, measured faster for one channel than the pair's branch-free choice.

#if ! defined(KWO_SCALAR_LANES) && (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define KWO_SSE2_LANES 1
#include <emmintrin.h>
#else
#define KWO_SSE2_LANES 0
#endif

#include <cmath>

namespace kwo
{
inline double select (bool m, double a, double b) { return m ? a : b; }
inline double roundedToFloat (double x) { return (double) (float) x; }
inline double magnitude (double x) { return std::fabs (x); }
// a > b ? a : b, the comparison and its outcome as SSE2's maximum has them.
inline double greaterOf (double a, double b) { return a > b ? a : b; }
inline double laneOf (double x, int) { return x; }
inline bool laneOf (bool m, int) { return m; }

#if KWO_SSE2_LANES

// Per lane all bits set (true) or none (false), as SSE2's comparisons give them.
struct PairMask
{
    __m128d bits;

    bool lane (int index) const { return ((_mm_movemask_pd (bits) >> index) & 1) != 0; }
};

struct DoublePair
{
    DoublePair() = default;
    DoublePair (__m128d lanes) : v (lanes) {}
    // The same value in both lanes.
    explicit DoublePair (double x) : v (_mm_set1_pd (x)) {}

    static DoublePair of (double l, double r) { return { _mm_set_pd (r, l) }; }
    static DoublePair fromFloats (float l, float r) { return { _mm_cvtps_pd (_mm_setr_ps (l, r, 0.0f, 0.0f)) }; }

    double left() const { return _mm_cvtsd_f64 (v); }
    double right() const { return _mm_cvtsd_f64 (_mm_unpackhi_pd (v, v)); }
    double lane (int index) const { return index == 0 ? left() : right(); }

    __m128d v;
};

inline DoublePair operator+ (DoublePair a, DoublePair b) { return { _mm_add_pd (a.v, b.v) }; }
inline DoublePair operator- (DoublePair a, DoublePair b) { return { _mm_sub_pd (a.v, b.v) }; }
inline DoublePair operator* (DoublePair a, DoublePair b) { return { _mm_mul_pd (a.v, b.v) }; }
inline DoublePair operator- (DoublePair a) { return { _mm_xor_pd (a.v, _mm_set1_pd (-0.0)) }; }

inline PairMask operator<(DoublePair a, DoublePair b) { return { _mm_cmplt_pd (a.v, b.v) }; }
inline PairMask operator<= (DoublePair a, DoublePair b) { return { _mm_cmple_pd (a.v, b.v) }; }
inline PairMask operator> (DoublePair a, DoublePair b) { return { _mm_cmpgt_pd (a.v, b.v) }; }
inline PairMask operator>= (DoublePair a, DoublePair b) { return { _mm_cmpge_pd (a.v, b.v) }; }
inline PairMask operator== (DoublePair a, DoublePair b) { return { _mm_cmpeq_pd (a.v, b.v) }; }

// Per lane a where the mask is set, else b: a choice without a branch.
inline DoublePair select (PairMask m, DoublePair a, DoublePair b)
{
    return { _mm_or_pd (_mm_and_pd (m.bits, a.v), _mm_andnot_pd (m.bits, b.v)) };
}

// Each lane rounded to single precision (as a cast to float) and widened again.
inline DoublePair roundedToFloat (DoublePair a) { return { _mm_cvtps_pd (_mm_cvtpd_ps (a.v)) }; }

// |x| per lane: the sign bit cleared, as std::abs does.
inline DoublePair magnitude (DoublePair a) { return { _mm_andnot_pd (_mm_set1_pd (-0.0), a.v) }; }

inline DoublePair greaterOf (DoublePair a, DoublePair b) { return { _mm_max_pd (a.v, b.v) }; }

// The right lane in the left and the left in the right.
inline DoublePair swapped (DoublePair a) { return { _mm_shuffle_pd (a.v, a.v, 1) }; }

// Set in the left lane only.
inline PairMask leftLaneOnly() { return { _mm_castsi128_pd (_mm_set_epi32 (0, 0, -1, -1)) }; }

#else

struct PairMask
{
    bool l, r;

    bool lane (int index) const { return index == 0 ? l : r; }
};

struct DoublePair
{
    DoublePair() = default;
    DoublePair (double left, double right) : l (left), r (right) {}
    explicit DoublePair (double x) : l (x), r (x) {}

    static DoublePair of (double left, double right) { return { left, right }; }
    static DoublePair fromFloats (float left, float right) { return { (double) left, (double) right }; }

    double left() const { return l; }
    double right() const { return r; }
    double lane (int index) const { return index == 0 ? l : r; }

    double l, r;
};

inline DoublePair operator+ (DoublePair a, DoublePair b) { return { a.l + b.l, a.r + b.r }; }
inline DoublePair operator- (DoublePair a, DoublePair b) { return { a.l - b.l, a.r - b.r }; }
inline DoublePair operator* (DoublePair a, DoublePair b) { return { a.l * b.l, a.r * b.r }; }
inline DoublePair operator- (DoublePair a) { return { -a.l, -a.r }; }

inline PairMask operator<(DoublePair a, DoublePair b) { return { a.l < b.l, a.r < b.r }; }
inline PairMask operator<= (DoublePair a, DoublePair b) { return { a.l <= b.l, a.r <= b.r }; }
inline PairMask operator> (DoublePair a, DoublePair b) { return { a.l > b.l, a.r > b.r }; }
inline PairMask operator>= (DoublePair a, DoublePair b) { return { a.l >= b.l, a.r >= b.r }; }
inline PairMask operator== (DoublePair a, DoublePair b) { return { a.l == b.l, a.r == b.r }; }

inline DoublePair select (PairMask m, DoublePair a, DoublePair b) { return { m.l ? a.l : b.l, m.r ? a.r : b.r }; }
inline DoublePair roundedToFloat (DoublePair a) { return { roundedToFloat (a.l), roundedToFloat (a.r) }; }
inline DoublePair magnitude (DoublePair a) { return { std::fabs (a.l), std::fabs (a.r) }; }
inline DoublePair greaterOf (DoublePair a, DoublePair b) { return { greaterOf (a.l, b.l), greaterOf (a.r, b.r) }; }
inline DoublePair swapped (DoublePair a) { return { a.r, a.l }; }
inline PairMask leftLaneOnly() { return { true, false }; }

#endif

inline double laneOf (DoublePair x, int index)
{
    return x.lane (index);
}
inline bool laneOf (PairMask m, int index) { return m.lane (index); }

// A value of one lane (a double: one channel) or two (a pair: two channels), from the left
// channel's and the right channel's values.
template <typename V>
V lanesFrom (double left, double right);

template <>
inline double lanesFrom<double> (double left, double)
{
    return left;
}

template <>
inline DoublePair lanesFrom<DoublePair> (double left, double right)
{
    return DoublePair::of (left, right);
}

template <typename V>
inline constexpr int laneCount = 1;

template <>
inline constexpr int laneCount<DoublePair> = 2;
} // namespace kwo
