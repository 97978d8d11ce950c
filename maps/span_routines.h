#pragma once
// The inner loops of the 3D view: a textured wall column, ceiling and floor
// columns, and a sprite column with a transparent colour, each sample a
// block of 2 x 2 pixels of an 8-bit frame (bottom row first). The routines
// read their parameters from a block of renderer state that the setters
// fill; every engine owns its own block, so two 3D windows never mix their
// frames or viewers.
//
// Standard C++ only. The loops allocate nothing, call nothing and check
// nothing against the frame: the caller keeps counts and offsets inside it.
// Texture reads stop at the last texel (4095) when a column runs past it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// The renderer state, with the widths the arithmetic relies on.
struct SpanState {
    std::uint8_t* frameBase = nullptr;
    std::int32_t pitch = 0;
    const std::uint8_t* floorTexture = nullptr;
    const std::uint8_t* ceilingTexture = nullptr;
    std::int16_t viewRows = 0; // Hc
    std::int16_t horizon = 0;  // Hc / 2
    std::int16_t lastRow = 0;  // Hc - 1
    std::int16_t planeConstant = 0;
    std::int32_t ceilingConstant = 0; // 16.16
    std::int32_t floorConstant = 0;   // 16.16
    std::int32_t fisheye = 0;         // 16.16 cosine of the column's angle to the view
    std::int32_t raySine = 0;         // 16.16
    std::int32_t rayCosine = 0;       // 16.16
    std::int16_t viewerX = 0;
    std::int16_t viewerY = 0;
    const std::uint8_t* spriteTexture = nullptr;
    std::int32_t spriteRowStart = 0; // 16.16
    std::int32_t spriteRowStep = 0;  // 16.16
    std::int32_t spriteRowPosition = 0;
    std::int16_t spriteRow = 0;
    std::uint8_t transparentColor = 0;
};

// How samples reach memory. PixelBlocks is the frame itself: a sample is
// two bytes on two pixel rows, and one half row up is two pixel rows up.
// SampleColumns is a buffer of one byte a sample, a half column after
// another, that the engine turns into the frame once per frame: the same
// samples with a fraction of the stores.
struct PixelBlocks {
    std::ptrdiff_t up;
    explicit PixelBlocks(std::int32_t pitch) : up(2 * static_cast<std::ptrdiff_t>(pitch)) {}
    void Put(std::uint8_t* at, std::uint8_t sample) const {
        const std::ptrdiff_t row = up / 2;
        at[0] = sample;
        at[1] = sample;
        at[row] = sample;
        at[row + 1] = sample;
    }
    // The floor names the upper pixel row of its half row.
    void PutBelow(std::uint8_t* at, std::uint8_t sample) const {
        const std::ptrdiff_t row = up / 2;
        at[0] = sample;
        at[1] = sample;
        at[-row] = sample;
        at[-row + 1] = sample;
    }
};
struct SampleColumns {
    static constexpr std::ptrdiff_t up = 1;
    explicit SampleColumns(std::int32_t) {}
    static void Put(std::uint8_t* at, std::uint8_t sample) { *at = sample; }
    static void PutBelow(std::uint8_t* at, std::uint8_t sample) { *at = sample; }
};

class CSpanRoutines {
public:
    int SetFrameBuffer(std::uint8_t* frameBase, std::int32_t pitch,
                       const std::uint8_t* floorTexture, const std::uint8_t* ceilingTexture);
    int SetViewHeight(std::int16_t viewRows);
    int SetPlaneConstants(std::int16_t ceilingValue, std::int16_t floorValue);
    int SetSpriteSource(const std::uint8_t* texture, std::int32_t rowStart, std::int32_t rowStep);
    int SetColumnRay(std::int32_t fisheye, std::int32_t raySine, std::int32_t rayCosine);
    int SetViewerPosition(std::int16_t x, std::int16_t y);

    // Frame offsets are bytes from the frame base.
    int DrawWallColumn(std::int16_t count, std::int16_t step, const std::uint8_t* texture,
                       std::int32_t frameOffset, std::int32_t textureOffset) {
        return WallColumn(PixelBlocks(m_state.pitch), count, step, texture, frameOffset,
                          textureOffset);
    }
    int DrawCeilingColumn(std::int16_t firstRow, std::int32_t frameOffset) {
        return CeilingColumn(PixelBlocks(m_state.pitch), firstRow, frameOffset);
    }
    int DrawFloorColumn(std::int16_t count, std::int32_t frameOffset) {
        return FloorColumn(PixelBlocks(m_state.pitch), count, frameOffset);
    }
    int DrawSpriteColumn(std::int16_t count, std::int32_t frameOffset, std::int32_t textureOffset) {
        return SpriteColumn(PixelBlocks(m_state.pitch), count, frameOffset, textureOffset);
    }

    // The same routines over any sample layout (offsets in its bytes).
    template <class Layout>
    int WallColumn(Layout layout, std::int16_t count, std::int16_t step,
                   const std::uint8_t* texture, std::int32_t frameOffset,
                   std::int32_t textureOffset);
    template <class Layout>
    int CeilingColumn(Layout layout, std::int16_t firstRow, std::int32_t frameOffset);
    template <class Layout>
    int FloorColumn(Layout layout, std::int16_t count, std::int32_t frameOffset);
    template <class Layout>
    int SpriteColumn(Layout layout, std::int16_t count, std::int32_t frameOffset,
                     std::int32_t textureOffset);

    // The engine's own order: the ceiling and floor above with the same
    // quotients, found by one division a column and a multiplication a
    // sample (floor(floor(a / b) / k) = floor(a / (b k)) for positive
    // numbers, and 1 / k from a table that makes the quotient exact).
    template <class Layout>
    int CeilingColumnByReciprocal(Layout layout, std::int16_t firstRow, std::int32_t frameOffset);
    template <class Layout>
    int FloorColumnByReciprocal(Layout layout, std::int16_t count, std::int32_t frameOffset);

    // Ceiling and floor of one column of sample columns at once. With equal
    // plane constants the floor's row value k below the horizon and the
    // ceiling's row k above it meet the plane at one distance: one texel
    // position serves both. `column` is the column's first sample.
    void PlaneColumnsTogether(std::uint8_t* column, std::int16_t ceilingFirstRow,
                              std::int16_t floorCount);

    const SpanState& State() const { return m_state; }

private:
    // The texel of the floor or ceiling at distance row `rowsFromHorizon`
    // (signed); the quotient is kept in 64 bits, so tall frames never overflow.
    static std::uint8_t PlaneTexel(const SpanState& s, const std::uint8_t* texture,
                                   std::int64_t constant, std::int32_t rowsFromHorizon) {
        const std::int64_t divisor =
            static_cast<std::int64_t>(s.fisheye) * static_cast<std::int64_t>(rowsFromHorizon);
        const std::int64_t d = (constant * 65536) / divisor;
        const std::int32_t dx = static_cast<std::int32_t>((d * s.raySine) >> 32);
        const std::int32_t dy = static_cast<std::int32_t>((d * s.rayCosine) >> 32);
        const unsigned u = static_cast<unsigned>(s.viewerX - dx) & 63U;
        const unsigned v = static_cast<unsigned>(s.viewerY + dy) & 63U;
        return texture[64 * v + u];
    }

    // The values a plane column reads, held outside the state block: the
    // frame stores are bytes, which the compiler must assume can alias it.
    struct PlaneColumn {
        // Numerators the reciprocal table divides exactly.
        static constexpr std::int64_t kExactBelow = std::int64_t{1} << 46;
        std::int64_t perColumn;
        std::int64_t raySine;
        std::int64_t rayCosine;
        std::int32_t viewerX;
        std::int32_t viewerY;
        const std::uint8_t* texture;
        const double* reciprocal;

        std::uint32_t TexelIndex(std::int32_t rows) const {
            // Exact: the reciprocal lies just above 1 / rows (see SetViewHeight).
            const auto d =
                static_cast<std::int64_t>(static_cast<double>(perColumn) * reciprocal[rows]);
            const auto dx = static_cast<std::int32_t>((d * raySine) >> 32);
            const auto dy = static_cast<std::int32_t>((d * rayCosine) >> 32);
            const auto u = static_cast<std::uint16_t>(viewerX - dx) & 63U;
            const auto v = static_cast<std::uint16_t>(viewerY + dy) & 63U;
            return 64 * v + u;
        }
        std::uint8_t Texel(std::int32_t rows) const { return texture[TexelIndex(rows)]; }
    };
    // 64 ceil(64 i / step) for steps below 64 and samples i below
    // kFarWallSamples, at most 4096 (past the last texel either way).
    static constexpr std::int32_t kFarWallSamples = 66;
    static const std::uint16_t* FarWallRows(std::int32_t step);

#if defined(__SSE2__)
    class FourTexelIndices;
#endif
    PlaneColumn PlaneColumnOf(std::int32_t constant, const std::uint8_t* texture) const {
        const SpanState& s = m_state;
        return PlaneColumn{(static_cast<std::int64_t>(constant) * 65536) / s.fisheye,
                           s.raySine,
                           s.rayCosine,
                           s.viewerX,
                           s.viewerY,
                           texture,
                           m_reciprocal.data()};
    }

    SpanState m_state;
    // 1 / k for k = 0 to Hc (entry 0 unused), raised by a relative 2^-48.
    std::vector<double> m_reciprocal;
};

template <class Layout>
int CSpanRoutines::WallColumn(Layout layout, std::int16_t count, std::int16_t step,
                              const std::uint8_t* texture, std::int32_t frameOffset,
                              std::int32_t textureOffset) {
    std::int16_t accumulator = 64;
    std::uint8_t* at = m_state.frameBase + frameOffset;
    std::uint8_t sample = texture[textureOffset];
    if constexpr (std::is_same_v<Layout, SampleColumns>) {
        if (count > 0 && step >= 64 && step <= 16384) {
            // Near walls: every texel row r >= 1 shows on the run of samples
            // floor((r - 1) step / 64) + 1 to floor(r step / 64), filled
            // eight samples a store (never past the column's last sample).
            at[0] = sample;
            std::int32_t reach = 0; // r step
            std::int32_t offset = textureOffset;
            std::int32_t next = 1;
            if (step <= 512) {
                // Runs of at most eight samples: one store a run while the
                // store stays inside the column, no clamp while the last
                // row (at most the count's) stays inside the texture.
                const auto runs = [&](auto clamped) {
                    for (; next + 8 <= count;) {
                        reach += step;
                        offset += 64;
                        const std::uint64_t eight =
                            texture[clamped ? std::min(offset, std::int32_t{4095}) : offset] *
                            std::uint64_t{0x0101010101010101};
                        std::memcpy(at + next, &eight, 8);
                        next = (reach >> 6) + 1;
                    }
                };
                if (textureOffset + 64 * count <= 4095)
                    runs(std::false_type{});
                else
                    runs(std::true_type{});
                offset = std::min(offset, std::int32_t{4095});
            }
            while (next < count) {
                reach += step;
                offset = std::min(offset + 64, std::int32_t{4095});
                const std::int32_t end = std::min(reach >> 6, count - 1) + 1;
                const std::uint8_t texel = texture[offset];
                const std::uint64_t eight = texel * std::uint64_t{0x0101010101010101};
                std::int32_t i = next;
                for (; i < end && i + 8 <= count; i += 8)
                    std::memcpy(at + i, &eight, 8);
                for (; i < end; ++i)
                    at[i] = texel;
                next = end;
            }
            return 0;
        }
        if (count > 0 && count <= kFarWallSamples && step > 0 && step < 64) {
            // Far walls: the texel row offsets of every sample from a table.
            // The rows grow with i: the samples past the last texel (often
            // only the top one) take it first, the rest need no clamp.
            const std::uint16_t* rows = FarWallRows(step);
            std::int32_t inside = count;
            while (inside > 0 && textureOffset + rows[inside - 1] > 4095)
                at[--inside] = texture[4095];
            for (std::int32_t i = 0; i < inside; ++i)
                at[i] = texture[textureOffset + rows[i]];
            return 0;
        }
        if (count > 0 && step > 0 && step <= 16384) {
            // The accumulator gains `step` a texel row and loses 64 a
            // sample, so sample i shows texel row ceil(64 i / step): kept
            // here as a quotient and remainder that grow by 64 a sample.
            // (Steps up to 16384 never carry the 16-bit accumulator over.)
            const std::int32_t gain = 64 / step;
            const std::int32_t gainRest = 64 % step;
            std::int32_t quotient = 0;
            std::int32_t rest = 0;
            at[0] = sample;
            // The last sample's row, ceil(64 (count - 1) / step), decides
            // whether any sample reaches the clamp at the last texel.
            const auto samples = [&](auto clamped) {
                for (std::int32_t i = 1; i < count; ++i) {
                    quotient += gain;
                    rest += gainRest;
                    if (rest >= step) {
                        rest -= step;
                        ++quotient;
                    }
                    const std::int32_t texel =
                        textureOffset + 64 * (quotient + (rest != 0 ? 1 : 0));
                    at[i] = texture[clamped ? std::min(texel, std::int32_t{4095}) : texel];
                }
            };
            if (textureOffset + 64 * ((64 * (count - 1) + step - 1) / step) > 4095)
                samples(std::true_type{});
            else
                samples(std::false_type{});
            return 0;
        }
    }
    for (std::int16_t i = 0; i < count; ++i) {
        while (accumulator < 64) {
            accumulator = static_cast<std::int16_t>(accumulator + step);
            textureOffset += 64;
            if (textureOffset >= 4096)
                textureOffset = 4095;
            sample = texture[textureOffset];
        }
        layout.Put(at, sample);
        at += layout.up;
        accumulator = static_cast<std::int16_t>(accumulator - 64);
    }
    return 0;
}

template <class Layout>
int CSpanRoutines::CeilingColumn(Layout layout, std::int16_t firstRow, std::int32_t frameOffset) {
    const SpanState& s = m_state;
    const std::int64_t constant = static_cast<std::int64_t>(s.ceilingConstant);
    std::uint8_t* at = s.frameBase + frameOffset;
    for (std::int32_t row = firstRow; row < s.viewRows; ++row) {
        layout.Put(at, PlaneTexel(s, s.ceilingTexture, constant, row - s.horizon));
        at += layout.up;
    }
    return 0;
}

template <class Layout>
int CSpanRoutines::FloorColumn(Layout layout, std::int16_t count, std::int32_t frameOffset) {
    const SpanState& s = m_state;
    const std::int64_t constant = static_cast<std::int64_t>(s.floorConstant);
    std::uint8_t* at = s.frameBase + frameOffset;
    for (std::int32_t row = count; row > 0; --row) {
        layout.PutBelow(at, PlaneTexel(s, s.floorTexture, constant, s.horizon - row));
        at -= layout.up;
    }
    return 0;
}

template <class Layout>
int CSpanRoutines::SpriteColumn(Layout layout, std::int16_t count, std::int32_t frameOffset,
                                std::int32_t textureOffset) {
    SpanState& s = m_state;
    const std::uint8_t* texture = s.spriteTexture;
    // Kept in locals while the loop runs: the byte stores could alias the state.
    const std::uint8_t transparent = texture[0];
    const std::int32_t rowStep = s.spriteRowStep;
    std::int32_t position = s.spriteRowStart;
    std::int16_t spriteRow = static_cast<std::int16_t>(position >> 16);
    std::uint8_t* at = s.frameBase + frameOffset;
    for (std::int16_t i = 0; i < count; ++i) {
        const std::uint8_t sample = texture[textureOffset];
        if (sample != transparent)
            layout.Put(at, sample);
        at += layout.up;
        position += rowStep;
        const std::int16_t row = static_cast<std::int16_t>(position >> 16);
        if (row != spriteRow) {
            textureOffset += 64 * (row - spriteRow);
            if (textureOffset >= 4096)
                textureOffset = 4095;
            spriteRow = row;
        }
    }
    s.transparentColor = transparent;
    s.spriteRowPosition = position;
    s.spriteRow = spriteRow;
    return 0;
}

template <class Layout>
int CSpanRoutines::CeilingColumnByReciprocal(Layout layout, std::int16_t firstRow,
                                             std::int32_t frameOffset) {
    const SpanState& s = m_state;
    if (s.fisheye <= 0 || s.ceilingConstant <= 0 || firstRow <= s.horizon)
        return CeilingColumn(layout, firstRow, frameOffset);
    const PlaneColumn plane = PlaneColumnOf(s.ceilingConstant, s.ceilingTexture);
    if (plane.perColumn >= PlaneColumn::kExactBelow)
        return CeilingColumn(layout, firstRow, frameOffset);
    const std::int32_t horizon = s.horizon;
    const std::int32_t rows = s.viewRows;
    std::uint8_t* at = s.frameBase + frameOffset;
    for (std::int32_t row = firstRow; row < rows; ++row) {
        layout.Put(at, plane.Texel(row - horizon));
        at += layout.up;
    }
    return 0;
}

template <class Layout>
int CSpanRoutines::FloorColumnByReciprocal(Layout layout, std::int16_t count,
                                           std::int32_t frameOffset) {
    const SpanState& s = m_state;
    if (s.fisheye <= 0 || s.floorConstant <= 0 || count >= s.horizon)
        return FloorColumn(layout, count, frameOffset);
    const PlaneColumn plane = PlaneColumnOf(s.floorConstant, s.floorTexture);
    if (plane.perColumn >= PlaneColumn::kExactBelow)
        return FloorColumn(layout, count, frameOffset);
    const std::int32_t horizon = s.horizon;
    std::uint8_t* at = s.frameBase + frameOffset;
    for (std::int32_t row = count; row > 0; --row) {
        layout.PutBelow(at, plane.Texel(horizon - row));
        at -= layout.up;
    }
    return 0;
}
