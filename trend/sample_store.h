// The matrices of the Trend chart's sample and candle store: BufferSize positions by VarNum
// variables, the position index varying fastest, so the ring of one variable lies contiguous and
// a matrix can grow or shrink by whole variables while keeping its content.
#pragma once

#include "platform/automation/errors.h"
#include "shared/dial/scale_map.h"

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

template <class T> class SampleMatrix {
public:
    SampleMatrix() = default;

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
    }

    // Frees the matrix (absent afterwards).
    void free() noexcept {
        std::vector<T>().swap(data_);
        positions_ = 0;
        variables_ = 0;
        allocated_ = false;
    }

    // The element at (position, variable); outside the matrix, or an absent matrix, is the
    // run-time error 9 (Subscript out of range).
    T& at(std::int32_t position, std::int32_t variable) { return data_[index(position, variable)]; }
    const T& at(std::int32_t position, std::int32_t variable) const {
        return data_[index(position, variable)];
    }

    // The ring of one variable, positions 0 to positions() - 1.
    std::span<T> variable(std::int32_t v) {
        if (!allocated_ || v < 0 || v >= variables_) RaiseRuntimeError(9);
        return std::span<T>(data_.data() + std::size_t(v) * std::size_t(positions_),
                            std::size_t(positions_));
    }
    std::span<const T> variable(std::int32_t v) const {
        if (!allocated_ || v < 0 || v >= variables_) RaiseRuntimeError(9);
        return std::span<const T>(data_.data() + std::size_t(v) * std::size_t(positions_),
                                  std::size_t(positions_));
    }

private:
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
};

// Samples and candle values; a Date matrix holds automation dates (days since 1899-12-30).
using DoubleMatrix = SampleMatrix<double>;
using DateMatrix = SampleMatrix<double>;

// The base-10 logarithm every logarithmic axis of the chart uses (single precision).
using dial::Log10;

inline void SwapLong(std::int32_t& a, std::int32_t& b) noexcept {
    std::swap(a, b);
}

} // namespace vgk::trend
