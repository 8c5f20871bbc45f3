// The matrices of the Trend chart's sample and candle store: BufferSize positions by VarNum
// variables, the position index varying fastest, so the ring of one variable lies contiguous and
// a matrix can grow or shrink by whole variables while keeping its content.
#pragma once

#include "platform/automation/errors.h"
#include "shared/dial/scale_map.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <type_traits>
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
    // The element put() writes and the const at() reads, without their checks, for a caller
    // that has made sure the matrix is allocated and (position, variable) lies in it. A write
    // through the pointer leaves the stamp as it was, as put() does.
    T* slotUnchecked(std::int32_t position, std::int32_t variable) noexcept {
        return data_.data() +
               (std::size_t(variable) * std::size_t(positions_) + std::size_t(position));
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
// their sum, whether the block's x values never fall and whether all its values are finite: kept
// by the store while samples arrive in ring order and rebuilt from the matrices once they changed
// in any other way (their stamps tell), so a dense picture or a statistic reads a block without
// walking its samples. Above the blocks, levels of nodes of Fan blocks, Fan nodes of those, and so
// on (16, 64, 256 ... positions) hold the same figures, so a long stretch is read from a few nodes.
class BlockExtremes {
public:
    static constexpr std::int32_t BlockSize = 4;
    static constexpr std::int32_t Fan = 4;
    struct Block {
        double lo = 0, hi = 0;           // the lowest and highest y
        double lastX = 0;                // the x of the newest position folded in
        double sum = 0;                  // the sum of the y folded in, in position order
        std::uint8_t loAt = 0, hiAt = 0; // their first positions in the block
        std::uint8_t filled = 0;         // the positions folded in, in order
        bool plain = false;              // x never falls, every value finite
        bool finite = false;             // every value finite
        bool joins = false; // its first x is not below the last x of the block before it

        bool usable() const noexcept { return filled == BlockSize && plain; }
        bool whole() const noexcept { return filled == BlockSize && finite; }
    };
    // Fan children (blocks, or nodes of the level below) folded in order.
    struct Node {
        double lo = 0, hi = 0, lastX = 0, sum = 0;
        double firstX = 0;               // the x of its first position
        std::int32_t loAt = 0, hiAt = 0; // first positions of the extremes, from the node's first
        std::uint8_t count = 0;          // the children folded in, in order
        bool plain = false;              // x never falls (across the children too), all finite
        bool finite = false;
        bool joins = false; // its first child's

        bool usable() const noexcept { return count == Fan && plain; }
        bool whole() const noexcept { return count == Fan && finite; }
    };

    // A dense column's run as the curve drawing last took it: positions `from` to `at` of a
    // variable's ring (at >= from, none when at < from), the first lowest and highest y with
    // their positions, and the variable's appended() count then. Kept with the extremes, so
    // dropped whenever they are built anew (every write but an append changes a stamp); what
    // appends have written since is told by the appended() counts and the write position.
    struct KeptRun {
        double lo = 0, hi = 0;
        std::int32_t from = 0, at = -1, loPos = 0, hiPos = 0;
        std::int64_t appended = 0;
    };
    // The most pixel columns a variable keeps runs for.
    static constexpr std::int32_t MostKeptColumns = 1 << 13;

    // True while the extremes describe these matrices (a matrix's shape never changes without
    // its stamp).
    bool current(const DoubleMatrix& x, const DoubleMatrix& y) const noexcept {
        return x.stamp() == xs_ && y.stamp() == ys_;
    }
    // The bytes the blocks and the levels above them take for a store of this shape.
    static std::int64_t BytesFor(std::int32_t positions, std::int32_t variables,
                                 bool levels) noexcept {
        std::int64_t n = std::int64_t(positions / BlockSize) * sizeof(Block);
        for (std::int64_t size = BlockSize * Fan; levels && size <= positions; size *= Fan)
            n += std::int64_t(positions / size) * sizeof(Node);
        return n * std::max<std::int64_t>(variables, 0);
    }
    // Rebuilds from the matrices; the levels above the blocks only when `levels`.
    void rebuild(const DoubleMatrix& x, const DoubleMatrix& y, bool levels = true) {
        blocks_.clear();
        levels_.clear();
        perLevel_.clear();
        pending_.clear();
        appended_.clear();
        std::vector<std::vector<KeptRun>>().swap(kept_);
        positions_ = variables_ = perVariable_ = 0;
        xs_ = x.stamp();
        ys_ = y.stamp();
        if (!x.allocated() || !y.allocated() || x.positions() != y.positions() ||
            x.variables() != y.variables())
            return;
        // Without the memory the drawing and the statistics walk every sample, as they would
        // without extremes.
        try {
            blocks_.resize(std::size_t(x.positions() / BlockSize) * std::size_t(x.variables()));
            for (std::int64_t size = BlockSize * Fan; levels && size <= x.positions();
                 size *= Fan) {
                const auto per = std::int32_t(x.positions() / size);
                levels_.emplace_back(std::size_t(per) * std::size_t(x.variables()));
                perLevel_.push_back(per);
            }
            pending_.assign(std::size_t(x.variables()), 0);
            appended_.assign(std::size_t(x.variables()), 0);
        } catch (const std::bad_alloc&) {
            std::vector<Block>().swap(blocks_);
            std::vector<std::vector<Node>>().swap(levels_);
            perLevel_.clear();
            std::vector<std::int64_t>().swap(pending_);
            std::vector<std::int64_t>().swap(appended_);
            return;
        }
        // pending_ and appended_ hold one count per variable from here on: stored() and
        // appended() rely on it.
        positions_ = x.positions();
        variables_ = x.variables();
        perVariable_ = positions_ / BlockSize;
        for (std::int32_t v = 0; v < variables_; ++v)
            refold(x, y, v);
    }
    // A sample was written through put() into the variable's ring at the position after the
    // last one: it is folded in by catchUp(), so an add costs no more than this count.
    void stored(std::int32_t variable) noexcept {
        if (std::uint32_t(variable) < std::uint32_t(variables_)) ++pending_[std::size_t(variable)];
    }
    // Folds in what stored() counted, the samples before `next(v)` (a variable's next write
    // position, 1 to positions after a store) in the order they were written; a variable with
    // more of them than its ring holds, or a write position outside its ring, is folded anew
    // whole. Call only while current().
    template <class Next>
    void catchUp(const DoubleMatrix& x, const DoubleMatrix& y, Next next) noexcept {
        for (std::int32_t v = 0; v < variables_; ++v) {
            const std::int64_t n = pending_[std::size_t(v)];
            if (n == 0) continue;
            pending_[std::size_t(v)] = 0;
            appended_[std::size_t(v)] += n;
            const std::int32_t end = next(v);
            if (n >= positions_ || end < 1 || end > positions_) {
                refold(x, y, v);
                continue;
            }
            const auto xv = x.variable(v), yv = y.variable(v);
            std::int32_t p = end - std::int32_t(n);
            if (p < 0) p += positions_;
            for (std::int64_t i = 0; i < n; ++i) {
                fold(p, v, xv[std::size_t(p)], yv[std::size_t(p)]);
                if (++p == positions_) p = 0;
            }
        }
    }
    // The sample written at (position, variable) after the one before it; call only while
    // current().
    void fold(std::int32_t position, std::int32_t variable, double x, double y) noexcept {
        if (position < 0 || variable < 0 || variable >= variables_) return;
        const auto b = std::uint32_t(position) / BlockSize;
        if (b >= std::uint32_t(perVariable_)) return;
        Block& k = blocks_[std::size_t(variable) * std::size_t(perVariable_) + b];
        const auto at = std::uint8_t(std::uint32_t(position) % BlockSize);
        const bool finite = std::isfinite(x) && std::isfinite(y);
        if (at == 0) {
            // Against the block before it in the ring, whichever node above holds that one.
            const bool joins = b != 0 && x >= (&k)[-1].lastX;
            k = Block{y, y, x, y, 0, 0, 1, finite, finite, joins};
            if (!levels_.empty()) [[likely]] {
                drop(variable, b);
                if (b % Fan == 0) first(variable, b, x);
            }
            return;
        }
        if (k.filled != at) {
            k.filled = 0; // written out of order: unusable until its first position comes again
            if (!levels_.empty()) drop(variable, b);
            return;
        }
        // Selected, not branched on: noisy samples make these comparisons unpredictable.
        const bool lower = y<k.lo, higher = y> k.hi;
        k.plain = k.plain & finite & (x >= k.lastX);
        k.finite = k.finite & finite;
        k.lo = lower ? y : k.lo;
        k.loAt = lower ? at : k.loAt;
        k.hi = higher ? y : k.hi;
        k.hiAt = higher ? at : k.hiAt;
        k.lastX = x;
        k.sum += y;
        k.filled = std::uint8_t(at + 1);
        if (at == BlockSize - 1 && !levels_.empty()) complete(variable, b, k);
    }
    // The block starting at `position` (a multiple of BlockSize), or null.
    const Block* at(std::int32_t variable, std::int32_t position) const noexcept {
        const std::int32_t b = position / BlockSize;
        if (position < 0 || position % BlockSize != 0 || b >= perVariable_ || variable < 0 ||
            variable >= variables_)
            return nullptr;
        return &blocks_[std::size_t(variable) * std::size_t(perVariable_) + std::size_t(b)];
    }
    // The levels above the blocks: level l (from 1) has nodes of BlockSize * Fan^l positions.
    int levels() const noexcept { return int(levels_.size()); }
    // The nodes of level l (1 to levels()) of a variable, the first at position 0, and how many.
    const Node* nodes(int level, std::int32_t variable) const noexcept {
        if (level < 1 || level > levels() || variable < 0 || variable >= variables_) return nullptr;
        return levels_[std::size_t(level) - 1].data() +
               std::size_t(variable) * std::size_t(perLevel_[std::size_t(level) - 1]);
    }
    std::int32_t nodeCount(int level) const noexcept {
        return level < 1 || level > levels() ? 0 : perLevel_[std::size_t(level) - 1];
    }

    // The samples folded in for the variable since the extremes were built (every append, in
    // order, once catchUp() has run): an append after the moment of a count c wrote the
    // positions just before the variable's write position, appended() - c of them.
    std::int64_t appended(std::int32_t variable) const noexcept {
        return std::uint32_t(variable) < std::uint32_t(variables_) ? appended_[std::size_t(variable)]
                                                                   : 0;
    }
    // The variable's kept runs, one per column of `columns` (made empty when their number
    // changes), or null: more columns than MostKeptColumns, no extremes, or no memory.
    KeptRun* keptRuns(std::int32_t variable, std::int32_t columns) noexcept {
        if (std::uint32_t(variable) >= std::uint32_t(variables_) || columns < 1 ||
            columns > MostKeptColumns)
            return nullptr;
        try {
            if (kept_.size() != std::size_t(variables_)) kept_.resize(std::size_t(variables_));
            std::vector<KeptRun>& k = kept_[std::size_t(variable)];
            if (k.size() != std::size_t(columns)) k.assign(std::size_t(columns), KeptRun{});
            return k.data();
        } catch (const std::bad_alloc&) {
            std::vector<std::vector<KeptRun>>().swap(kept_);
            return nullptr;
        }
    }

private:
    // The variable's blocks and nodes anew from its ring, position after position.
    void refold(const DoubleMatrix& x, const DoubleMatrix& y, std::int32_t v) noexcept {
        for (std::int32_t b = 0; b < perVariable_; ++b)
            blocks_[std::size_t(v) * std::size_t(perVariable_) + std::size_t(b)].filled = 0;
        for (std::size_t l = 0; l < levels_.size(); ++l)
            for (std::int32_t n = 0; n < perLevel_[l]; ++n)
                levels_[l][std::size_t(v) * std::size_t(perLevel_[l]) + std::size_t(n)].count = 0;
        const auto xv = x.variable(v), yv = y.variable(v);
        for (std::int32_t p = 0; p < perVariable_ * BlockSize; ++p)
            fold(p, v, xv[std::size_t(p)], yv[std::size_t(p)]);
    }
    // Child c of a node folded in; the node's first position lies `offset` positions before
    // the child's.
    template <class Child> static void merge(Node& n, const Child& c, std::int32_t offset) {
        if (n.count == 0) {
            // A node's first x is its first child's (first() sets it under a block).
            if constexpr (std::is_same_v<Child, Node>) n.firstX = c.firstX;
            n.lo = c.lo;
            n.hi = c.hi;
            n.lastX = c.lastX;
            n.sum = c.sum;
            n.loAt = offset + c.loAt;
            n.hiAt = offset + c.hiAt;
            n.count = 1;
            n.plain = c.plain;
            n.finite = c.finite;
            n.joins = c.joins;
            return;
        }
        const bool lower = c.lo < n.lo;
        const bool higher = c.hi > n.hi;
        n.lo = lower ? c.lo : n.lo;
        n.loAt = lower ? offset + c.loAt : n.loAt;
        n.hi = higher ? c.hi : n.hi;
        n.hiAt = higher ? offset + c.hiAt : n.hiAt;
        n.plain = n.plain & c.plain & c.joins;
        n.finite = n.finite & c.finite;
        n.lastX = c.lastX;
        n.sum += c.sum;
        ++n.count;
    }
    // Block b of the variable is written anew: the nodes above that have folded it in no longer
    // hold (a node never folds a child that is not complete, so the climb stops at the first
    // that has not).
    void drop(std::int32_t variable, std::uint32_t b) noexcept {
        std::uint32_t index = b;
        for (std::size_t l = 0; l < levels_.size(); ++l) {
            const std::uint32_t n = index / Fan, c = index % Fan;
            if (n >= std::uint32_t(perLevel_[l])) return;
            Node& node = levels_[l][std::size_t(variable) * std::size_t(perLevel_[l]) + n];
            if (node.count <= c) return;
            node.count = 0;
            index = n;
        }
    }
    // Block b of the variable starts at x anew: so do the nodes of level 1 and up that start
    // with it (dropped by drop() first).
    void first(std::int32_t variable, std::uint32_t b, double x) noexcept {
        std::uint32_t index = b;
        for (std::size_t l = 0; l < levels_.size() && index % Fan == 0; ++l) {
            index /= Fan;
            if (index >= std::uint32_t(perLevel_[l])) return;
            levels_[l][std::size_t(variable) * std::size_t(perLevel_[l]) + index].firstX = x;
        }
    }
    // Block b of the variable is complete: it is folded into the node above, and a node it
    // completes into the one above that.
    void complete(std::int32_t variable, std::uint32_t b, const Block& k) noexcept {
        std::uint32_t index = b;
        std::int32_t size = BlockSize; // the child's positions
        const Node* child = nullptr;
        for (std::size_t l = 0; l < levels_.size(); ++l) {
            const std::uint32_t n = index / Fan, c = index % Fan;
            if (n >= std::uint32_t(perLevel_[l])) return;
            Node& node = levels_[l][std::size_t(variable) * std::size_t(perLevel_[l]) + n];
            if (c == 0) node.count = 0;
            if (node.count != c) return; // a child missing: the node waits for its first again
            if (child)
                merge(node, *child, std::int32_t(c) * size);
            else
                merge(node, k, std::int32_t(c) * size);
            if (node.count != Fan) return;
            child = &node;
            index = n;
            size *= Fan;
        }
    }

    std::vector<Block> blocks_;
    std::vector<std::vector<Node>> levels_;
    std::vector<std::int32_t> perLevel_;
    std::vector<std::int64_t> pending_; // per variable: samples stored() but not folded yet
    std::vector<std::int64_t> appended_; // per variable: samples folded in by catchUp()
    std::vector<std::vector<KeptRun>> kept_; // per variable: the drawing's kept column runs
    std::int32_t positions_ = 0, variables_ = 0, perVariable_ = 0;
    ContentStamp xs_, ys_;
};

// The base-10 logarithm every logarithmic axis of the chart uses (single precision).
using dial::Log10;

inline void SwapLong(std::int32_t& a, std::int32_t& b) noexcept {
    std::swap(a, b);
}

} // namespace vgk::trend
