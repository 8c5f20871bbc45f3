// SafeArray: the automation array of one or two dimensions, each with its own lower bound, as
// hosts pass them to array methods (a Double(0 To 1, 5 To 99) for x/y pairs, a Variant(1 To n)).
//
// Dimensions are numbered from 1 as LBound/UBound take them; elements are laid out with the first
// index running fastest. An index outside its dimension's bounds is Subscript out of range (9).
#pragma once

#include "platform/automation/variant.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vgk {

struct ArrayBound {
    std::int32_t lower = 0;
    std::int32_t upper = -1; // upper < lower: an empty dimension (upper = lower - 1)
    bool operator==(const ArrayBound&) const = default;
};

class SafeArray {
public:
    // The largest element count an array may take; larger requests fail with Out of memory (7).
    static constexpr std::size_t MaxElements = std::size_t(1) << 26;

    SafeArray() = default; // Variant(), no dimensions
    // An array of the element type (vbDouble is stored as doubles, every other type as Variants
    // converted to that type on store; vbVariant keeps any value). One or two dimensions; a bound
    // whose upper is below lower - 1 is Subscript out of range (9).
    SafeArray(VarType elementType, std::vector<ArrayBound> bounds);

    static SafeArray vector(VarType elementType, std::int32_t lower, std::int32_t upper);
    static SafeArray matrix(VarType elementType, ArrayBound dim1, ArrayBound dim2);
    // A one-dimensional Double array with the given values from lower bound `lower`.
    static SafeArray fromDoubles(const std::vector<double>& values, std::int32_t lower = 0);

    VarType elementType() const noexcept { return elementType_; }
    int dims() const noexcept { return int(bounds_.size()); }
    // LBound/UBound of dimension `dim` (1-based); a missing dimension is error 9.
    std::int32_t lbound(int dim = 1) const;
    std::int32_t ubound(int dim = 1) const;
    std::size_t count(int dim) const; // elements along the dimension
    std::size_t size() const noexcept { return size_; }
    const std::vector<ArrayBound>& bounds() const noexcept { return bounds_; }

    // Element access, checked (error 9 for a wrong index or dimension count).
    Variant get(std::int32_t i) const;
    Variant get(std::int32_t i, std::int32_t j) const;
    void set(std::int32_t i, const Variant& v);
    void set(std::int32_t i, std::int32_t j, const Variant& v);
    // The element as a Double by the conversion rules (error 13 for text that is no number).
    double getDouble(std::int32_t i) const;
    double getDouble(std::int32_t i, std::int32_t j) const;
    // Direct access to a Variant element (arrays of any type but vbDouble); error 13 on a
    // Double array.
    Variant& at(std::int32_t i);
    Variant& at(std::int32_t i, std::int32_t j);

    // ReDim Preserve: changes the upper bound of the last dimension, keeping the elements.
    void redimPreserve(std::int32_t upper);

    // The raw stores (one is empty): column-major, first index fastest.
    const std::vector<double>& doubles() const noexcept { return doubles_; }
    const std::vector<Variant>& variants() const noexcept { return variants_; }

    bool operator==(const SafeArray& other) const;

private:
    std::size_t offset(std::int32_t i) const;
    std::size_t offset(std::int32_t i, std::int32_t j) const;
    void allocate();

    VarType elementType_ = vbVariant;
    std::vector<ArrayBound> bounds_;
    std::size_t size_ = 0;
    std::vector<double> doubles_;
    std::vector<Variant> variants_;
};

} // namespace vgk
