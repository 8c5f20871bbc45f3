// The matrices of the Trend chart's sample and candle store: BufferSize positions by VarNum
// variables, the position index varying fastest, so the ring of one variable lies contiguous and
// a matrix can grow or shrink by whole variables while keeping its content.
#pragma once

#include "platform/automation/errors.h"
#include "shared/dial/scale_map.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace vgk::trend {

// The most elements one matrix may hold. A larger request (a huge bufferSize or VarNum from a
// property bag or a host) fails like an allocation the system refuses, instead of reserving
// memory the chart could never fill.
inline constexpr std::int64_t MaxSampleMatrixElements = std::int64_t(1) << 25;
// The most elements the whole store may hold: sample, candle and pause-copy matrices together.
inline constexpr std::int64_t MaxSampleStoreElements = std::int64_t(1) << 27;

// A fresh identity for a matrix's content: no two contents ever share one.
inline std::uint64_t FreshContentId() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// What a matrix's content was at some moment: equal stamps mean nothing was written since,
// except through put().
struct ContentStamp {
    std::uint64_t id = 0;
    std::uint64_t edits = 0;
    bool operator==(const ContentStamp&) const = default;
};

template <class T> class SampleMatrix {
public:
    SampleMatrix() = default;
    SampleMatrix(const SampleMatrix& o)
        : data_(o.data_), positions_(o.positions_), variables_(o.variables_),
          allocated_(o.allocated_) {}
    SampleMatrix(SampleMatrix&& o) noexcept
        : data_(std::move(o.data_)), positions_(o.positions_), variables_(o.variables_),
          allocated_(o.allocated_) {
        o.forget();
    }
    SampleMatrix& operator=(const SampleMatrix& o) {
        if (this != &o) {
            data_ = o.data_;
            positions_ = o.positions_;
            variables_ = o.variables_;
            allocated_ = o.allocated_;
            id_ = FreshContentId();
        }
        return *this;
    }
    SampleMatrix& operator=(SampleMatrix&& o) noexcept {
        if (this != &o) {
            data_ = std::move(o.data_);
            positions_ = o.positions_;
            variables_ = o.variables_;
            allocated_ = o.allocated_;
            id_ = FreshContentId();
            o.forget();
        }
        return *this;
    }

    // Changes with every write except put(): whoever keeps figures derived from the content
    // (the curve drawing's block extremes) compares stamps to know they still hold.
    ContentStamp stamp() const noexcept { return ContentStamp{id_, edits_}; }

    // Present once allocated; an absent matrix has no element at all.
    bool allocated() const noexcept { return allocated_; }
    std::int32_t positions() const noexcept { return positions_; }
    std::int32_t variables() const noexcept { return variables_; }

    // Allocates anew, every element 0; the old content is lost. Positions and variables below 1
    // or a shape above MaxSampleMatrixElements is the run-time error 7 (Out of memory) and leaves
    // the matrix as it was.
    void allocate(std::int32_t positions, std::int32_t variables) {
        const std::int64_t n = CheckedSize(positions, variables);
        std::vector<T> fresh;
        try {
            fresh.assign(std::size_t(n), T{});
        } catch (const std::bad_alloc&) {
            RaiseRuntimeError(7);
        }
        data_ = std::move(fresh);
        positions_ = positions;
        variables_ = variables;
        allocated_ = true;
        id_ = FreshContentId();
    }

    // Keeps the first variables (all positions of each); new variables start zeroed. Same errors
    // as allocate; an absent matrix is the run-time error 9.
    void resizeVariables(std::int32_t variables) {
        if (!allocated_) RaiseRuntimeError(9);
        const std::int64_t n = CheckedSize(positions_, variables);
        try {
            data_.resize(std::size_t(n), T{});
        } catch (const std::bad_alloc&) {
            RaiseRuntimeError(7);
        }
        data_.shrink_to_fit();
        variables_ = variables;
        id_ = FreshContentId();
    }

    // Frees the matrix (absent afterwards).
    void free() noexcept {
        std::vector<T>().swap(data_);
        forget();
    }

    // The element at (position, variable); outside the matrix, or an absent matrix, is the
    // run-time error 9 (Subscript out of range).
    T& at(std::int32_t position, std::int32_t variable) {
        ++edits_;
        return data_[index(position, variable)];
    }
    // Writes one element (same checks as at()) leaving the stamp as it was: for the one writer
    // that keeps the derived figures up to date itself.
    void put(std::int32_t position, std::int32_t variable, T value) {
        data_[index(position, variable)] = value;
    }
    const T& at(std::int32_t position, std::int32_t variable) const {
        return data_[index(position, variable)];
    }
    // put() and the const at() without their checks, for a caller that has made sure the
    // matrix is allocated and (position, variable) lies in it.
    void putUnchecked(std::int32_t position, std::int32_t variable, T value) noexcept {
        data_[std::size_t(variable) * std::size_t(positions_) + std::size_t(position)] = value;
    }
    const T& atUnchecked(std::int32_t position, std::int32_t variable) const noexcept {
        return data_[std::size_t(variable) * std::size_t(positions_) + std::size_t(position)];
    }

    // The ring of one variable, positions 0 to positions() - 1.
    std::span<T> variable(std::int32_t v) {
        if (!allocated_ || v < 0 || v >= variables_) RaiseRuntimeError(9);
        ++edits_;
        return std::span<T>(data_.data() + std::size_t(v) * std::size_t(positions_),
                            std::size_t(positions_));
    }
    std::span<const T> variable(std::int32_t v) const {
        if (!allocated_ || v < 0 || v >= variables_) RaiseRuntimeError(9);
        return std::span<const T>(data_.data() + std::size_t(v) * std::size_t(positions_),
                                  std::size_t(positions_));
    }

private:
    void forget() noexcept {
        data_.clear();
        positions_ = 0;
        variables_ = 0;
        allocated_ = false;
        id_ = FreshContentId();
    }
    static std::int64_t CheckedSize(std::int32_t positions, std::int32_t variables) {
        if (positions < 1 || variables < 1) RaiseRuntimeError(7);
        const std::int64_t n = std::int64_t(positions) * std::int64_t(variables);
        if (n > MaxSampleMatrixElements) RaiseRuntimeError(7);
        return n;
    }

    std::size_t index(std::int32_t position, std::int32_t variable) const {
        if (!allocated_ || position < 0 || position >= positions_ || variable < 0 ||
            variable >= variables_)
            RaiseRuntimeError(9);
        return std::size_t(variable) * std::size_t(positions_) + std::size_t(position);
    }

    std::vector<T> data_;
    std::int32_t positions_ = 0;
    std::int32_t variables_ = 0;
    bool allocated_ = false;
    std::uint64_t id_ = FreshContentId();
    std::uint64_t edits_ = 0;
};

// Samples and candle values; a Date matrix holds automation dates (days since 1899-12-30).
using DoubleMatrix = SampleMatrix<double>;
using DateMatrix = SampleMatrix<double>;

// The lowest and highest y of every block of BlockSize ring positions of each variable, with
// whether the block's x values never fall and all its values are finite: kept by the store while
// samples arrive in ring order and rebuilt from the matrices once they changed in any other way
// (their stamps tell), so a dense picture reads a block without walking its samples.
class BlockExtremes {
public:
    static constexpr std::int32_t BlockSize = 4;
    struct Block {
        double lo = 0, hi = 0;           // the lowest and highest y
        double lastX = 0;                // the x of the newest position folded in
        std::uint8_t loAt = 0, hiAt = 0; // their first positions in the block
        std::uint8_t filled = 0;         // the positions folded in, in order
        bool plain = false;              // x never falls, every value finite

        bool usable() const noexcept { return filled == BlockSize && plain; }
    };

    // True while the extremes describe these matrices.
    bool current(const DoubleMatrix& x, const DoubleMatrix& y) const noexcept {
        return x.stamp() == xs_ && y.stamp() == ys_ && x.positions() == positions_ &&
               y.positions() == positions_ && x.variables() == variables_ &&
               y.variables() == variables_;
    }
    void rebuild(const DoubleMatrix& x, const DoubleMatrix& y) {
        blocks_.clear();
        positions_ = variables_ = perVariable_ = 0;
        xs_ = x.stamp();
        ys_ = y.stamp();
        if (!x.allocated() || !y.allocated() || x.positions() != y.positions() ||
            x.variables() != y.variables())
            return;
        // Without the memory the drawing walks every sample, as it would without extremes.
        try {
            blocks_.resize(std::size_t(x.positions() / BlockSize) * std::size_t(x.variables()));
        } catch (const std::bad_alloc&) {
            std::vector<Block>().swap(blocks_);
            return;
        }
        positions_ = x.positions();
        variables_ = x.variables();
        perVariable_ = positions_ / BlockSize;
        for (std::int32_t v = 0; v < variables_; ++v) {
            const auto xv = x.variable(v), yv = y.variable(v);
            for (std::int32_t p = 0; p < perVariable_ * BlockSize; ++p)
                fold(p, v, xv[std::size_t(p)], yv[std::size_t(p)]);
        }
    }
    // The sample just written at (position, variable); call only while current().
    void fold(std::int32_t position, std::int32_t variable, double x, double y) noexcept {
        if (position < 0 || variable < 0 || variable >= variables_) return;
        const auto b = std::uint32_t(position) / BlockSize;
        if (b >= std::uint32_t(perVariable_)) return;
        Block& k = blocks_[std::size_t(variable) * std::size_t(perVariable_) + b];
        const auto at = std::uint8_t(std::uint32_t(position) % BlockSize);
        const bool finite = std::isfinite(x) && std::isfinite(y);
        if (at == 0) {
            k = Block{y, y, x, 0, 0, 1, finite};
            return;
        }
        if (k.filled != at) {
            k.filled = 0; // written out of order: unusable until its first position comes again
            return;
        }
        // Selected, not branched on: noisy samples make these comparisons unpredictable.
        const bool lower = y < k.lo, higher = y > k.hi;
        k.plain = k.plain & finite & (x >= k.lastX);
        k.lo = lower ? y : k.lo;
        k.loAt = lower ? at : k.loAt;
        k.hi = higher ? y : k.hi;
        k.hiAt = higher ? at : k.hiAt;
        k.lastX = x;
        k.filled = std::uint8_t(at + 1);
    }
    // The block starting at `position` (a multiple of BlockSize), or null.
    const Block* at(std::int32_t variable, std::int32_t position) const noexcept {
        const std::int32_t b = position / BlockSize;
        if (position < 0 || position % BlockSize != 0 || b >= perVariable_ || variable < 0 ||
            variable >= variables_)
            return nullptr;
        return &blocks_[std::size_t(variable) * std::size_t(perVariable_) + std::size_t(b)];
    }

private:
    std::vector<Block> blocks_;
    std::int32_t positions_ = 0, variables_ = 0, perVariable_ = 0;
    ContentStamp xs_, ys_;
};

// The base-10 logarithm every logarithmic axis of the chart uses (single precision).
using dial::Log10;

inline void SwapLong(std::int32_t& a, std::int32_t& b) noexcept {
    std::swap(a, b);
}

} // namespace vgk::trend
