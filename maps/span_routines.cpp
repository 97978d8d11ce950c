#include "maps/span_routines.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

int CSpanRoutines::SetFrameBuffer(std::uint8_t* frameBase, std::int32_t pitch,
                                  const std::uint8_t* floorTexture,
                                  const std::uint8_t* ceilingTexture) {
    m_state.frameBase = frameBase;
    m_state.pitch = pitch;
    m_state.floorTexture = floorTexture;
    m_state.ceilingTexture = ceilingTexture;
    return 0;
}

const std::uint16_t* CSpanRoutines::FarWallRows(std::int32_t step) {
    using Rows = std::array<std::uint16_t, kFarWallSamples>;
    static const std::array<Rows, 64> table = [] {
        std::array<Rows, 64> rows{};
        for (std::int32_t s = 1; s < 64; ++s)
            for (std::int32_t i = 0; i < kFarWallSamples; ++i)
                rows[s][i] =
                    static_cast<std::uint16_t>(std::min(64 * ((64 * i + s - 1) / s), 4096));
        return rows;
    }();
    return table[step].data();
}

int CSpanRoutines::SetViewHeight(std::int16_t viewRows) {
    m_state.viewRows = viewRows;
    m_state.horizon = static_cast<std::int16_t>(viewRows >> 1);
    m_state.lastRow = static_cast<std::int16_t>(viewRows - 1);
    m_reciprocal.assign(viewRows > 0 ? static_cast<std::size_t>(viewRows) + 1 : 1, 0.0);
    // A quotient n / k truncated from n times this reciprocal is the exact
    // floor(n / k) for 0 <= n < 2^46: the product never falls below n / k
    // (so an exact quotient stays whole) and exceeds it by less than 1 / k
    // (so it never reaches the next whole number). Larger numerators take
    // the division (PlaneColumn::kExactBelow).
    for (std::size_t k = 1; k < m_reciprocal.size(); ++k)
        m_reciprocal[k] = 1.0 / static_cast<double>(k) * (1.0 + 0x1p-48);
    return 0;
}

int CSpanRoutines::SetPlaneConstants(std::int16_t ceilingValue, std::int16_t floorValue) {
    m_state.planeConstant = ceilingValue;
    m_state.ceilingConstant = static_cast<std::int32_t>(ceilingValue) * 65536;
    m_state.floorConstant = static_cast<std::int32_t>(floorValue) * 65536;
    return 0;
}

int CSpanRoutines::SetSpriteSource(const std::uint8_t* texture, std::int32_t rowStart,
                                   std::int32_t rowStep) {
    m_state.spriteTexture = texture;
    m_state.spriteRowStart = rowStart;
    m_state.spriteRowStep = rowStep;
    return 0;
}

int CSpanRoutines::SetColumnRay(std::int32_t fisheye, std::int32_t raySine,
                                std::int32_t rayCosine) {
    m_state.fisheye = fisheye;
    m_state.raySine = raySine;
    m_state.rayCosine = rayCosine;
    return 0;
}

int CSpanRoutines::SetViewerPosition(std::int16_t x, std::int16_t y) {
    m_state.viewerX = x;
    m_state.viewerY = y;
    return 0;
}

#if defined(__SSE2__)
// PlaneColumn::TexelIndex for four row values at once, for distances below
// 2^31: the distance d = floor(n / k) as four 32-bit lanes, and the high
// words of d times the signed 16.16 ray factors from unsigned products (a
// negative factor f is f + 2^32 unsigned, so its high word is d too large).
class CSpanRoutines::FourTexelIndices {
public:
    explicit FourTexelIndices(const PlaneColumn& plane)
        : m_numerator(_mm_set1_pd(static_cast<double>(plane.perColumn))),
          m_sine(_mm_set1_epi32(static_cast<std::int32_t>(plane.raySine))),
          m_cosine(_mm_set1_epi32(static_cast<std::int32_t>(plane.rayCosine))),
          m_sineBorrow(_mm_set1_epi32(plane.raySine < 0 ? -1 : 0)),
          m_cosineBorrow(_mm_set1_epi32(plane.rayCosine < 0 ? -1 : 0)),
          m_viewerX(_mm_set1_epi32(plane.viewerX)), m_viewerY(_mm_set1_epi32(plane.viewerY)),
          m_reciprocal(plane.reciprocal) {}

    void Store(std::int32_t k, std::uint32_t* indices) const {
        const __m128i low =
            _mm_cvttpd_epi32(_mm_mul_pd(m_numerator, _mm_loadu_pd(m_reciprocal + k)));
        const __m128i high =
            _mm_cvttpd_epi32(_mm_mul_pd(m_numerator, _mm_loadu_pd(m_reciprocal + k + 2)));
        const __m128i d = _mm_unpacklo_epi64(low, high);
        const __m128i dx = HighWords(d, m_sine, m_sineBorrow);
        const __m128i dy = HighWords(d, m_cosine, m_cosineBorrow);
        const __m128i sixtyThree = _mm_set1_epi32(63);
        const __m128i u = _mm_and_si128(_mm_sub_epi32(m_viewerX, dx), sixtyThree);
        const __m128i v = _mm_and_si128(_mm_add_epi32(m_viewerY, dy), sixtyThree);
        _mm_store_si128(reinterpret_cast<__m128i*>(indices), _mm_or_si128(_mm_slli_epi32(v, 6), u));
    }

private:
    static __m128i HighWords(__m128i d, __m128i factor, __m128i borrow) {
        const __m128i even = _mm_mul_epu32(d, factor);
        const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(d, 32), factor);
        const __m128i words =
            _mm_or_si128(_mm_srli_epi64(even, 32), _mm_and_si128(odd, _mm_set_epi32(-1, 0, -1, 0)));
        return _mm_sub_epi32(words, _mm_and_si128(d, borrow));
    }

    __m128d m_numerator;
    __m128i m_sine;
    __m128i m_cosine;
    __m128i m_sineBorrow;
    __m128i m_cosineBorrow;
    __m128i m_viewerX;
    __m128i m_viewerY;
    const double* m_reciprocal;
};
#endif

void CSpanRoutines::PlaneColumnsTogether(std::uint8_t* column, std::int16_t ceilingFirstRow,
                                         std::int16_t floorCount) {
    const SpanState& s = m_state;
    const std::int32_t horizon = s.horizon;
    const bool hasCeiling = ceilingFirstRow < s.viewRows;
    const bool hasFloor = floorCount > 0;
    // Row values k from the horizon: the ceiling's run and the floor's run.
    const std::int32_t ceilingFirst = ceilingFirstRow - horizon;
    const std::int32_t ceilingLast = s.viewRows - 1 - horizon;
    const std::int32_t floorFirst = horizon - floorCount;
    const std::int32_t floorLast = horizon - 1;
    const auto offset = static_cast<std::int32_t>(column - s.frameBase);
    if (s.fisheye <= 0 || s.ceilingConstant != s.floorConstant || s.ceilingConstant <= 0 ||
        (hasCeiling && ceilingFirst < 1) || (hasFloor && floorFirst < 1) ||
        PlaneColumnOf(s.ceilingConstant, s.ceilingTexture).perColumn >= PlaneColumn::kExactBelow) {
        if (hasCeiling)
            CeilingColumn(SampleColumns(0), ceilingFirstRow, offset + ceilingFirstRow);
        if (hasFloor)
            FloorColumn(SampleColumns(0), floorCount, offset + floorCount - 1);
        return;
    }
    const PlaneColumn plane = PlaneColumnOf(s.ceilingConstant, s.ceilingTexture);
    const std::uint8_t* ceiling = s.ceilingTexture;
    const std::uint8_t* floor = s.floorTexture;
    // Ceiling row k lies at horizon + k, the floor's row value k at horizon - k - 1.
    std::uint8_t* up = column + horizon;
    std::uint8_t* down = column + horizon - 1;
    // The ceiling's run always reaches at least as far as the floor's
    // (k = horizon on an odd number of rows is the ceiling's alone).
    const std::int32_t ceilingStart = hasCeiling ? ceilingFirst : ceilingLast + 1;
    const std::int32_t floorStart = hasFloor ? floorFirst : floorLast + 1;
    const std::int32_t bothStart = std::max(ceilingStart, floorStart);
    for (std::int32_t k = ceilingStart; k < bothStart; ++k)
        up[k] = ceiling[plane.TexelIndex(k)];
    for (std::int32_t k = floorStart; k < bothStart && k <= floorLast; ++k)
        down[-k] = floor[plane.TexelIndex(k)];
    std::int32_t k = bothStart;
#if defined(__SSE2__)
    // Four row values at a time while the distances fit 31 bits.
    if (plane.perColumn < (std::int64_t{1} << 31)) {
        const FourTexelIndices four(plane);
        alignas(16) std::uint32_t at[4];
        for (; k + 3 <= floorLast; k += 4) {
            four.Store(k, at);
            up[k] = ceiling[at[0]];
            down[-k] = floor[at[0]];
            up[k + 1] = ceiling[at[1]];
            down[-k - 1] = floor[at[1]];
            up[k + 2] = ceiling[at[2]];
            down[-k - 2] = floor[at[2]];
            up[k + 3] = ceiling[at[3]];
            down[-k - 3] = floor[at[3]];
        }
        for (; k <= floorLast; ++k) {
            const std::uint32_t index = plane.TexelIndex(k);
            up[k] = ceiling[index];
            down[-k] = floor[index];
        }
        for (k = std::max(k, ceilingStart); k + 3 <= ceilingLast; k += 4) {
            four.Store(k, at);
            up[k] = ceiling[at[0]];
            up[k + 1] = ceiling[at[1]];
            up[k + 2] = ceiling[at[2]];
            up[k + 3] = ceiling[at[3]];
        }
        for (; k <= ceilingLast; ++k)
            up[k] = ceiling[plane.TexelIndex(k)];
        return;
    }
#endif
    for (; k <= floorLast; ++k) {
        const std::uint32_t at = plane.TexelIndex(k);
        up[k] = ceiling[at];
        down[-k] = floor[at];
    }
    for (k = std::max(k, ceilingStart); k <= ceilingLast; ++k)
        up[k] = ceiling[plane.TexelIndex(k)];
}
