/*
 * Holds a one- or two-dimensional array in one flat vector: doubles for vbDouble, Variants for any
 * other type, with the other vector left empty. Every indexed access goes through offset, which
 * checks the dimension count and each index against its bounds, then maps the indices column-major
 * to a flat position. Stores into a Variant array convert the value to the element type. The
 * MaxElements cap is enforced in allocate, which runs for every construction, including the fresh
 * array that redimPreserve builds.
 */
#include "platform/automation/safearray.h"

#include "platform/automation/errors.h"

#include <algorithm>

namespace vgk {

SafeArray::SafeArray(VarType elementType, std::vector<ArrayBound> bounds)
    : elementType_(elementType), bounds_(std::move(bounds)) {
    // Empty, Null and array element types are Type mismatch (13). Zero dimensions, or more than
    // two, is error 9.
    if (elementType_ == vbEmpty || elementType_ == vbNull || (elementType_ & vbArray))
        RaiseRuntimeError(13);
    if (bounds_.empty() || bounds_.size() > 2) RaiseRuntimeError(9);
    allocate();
}

void SafeArray::allocate() {
    std::size_t total = 1;
    for (const ArrayBound& b : bounds_) {
        // The count is computed in 64 bits so bounds near the int32 limits cannot overflow. For
        // example, lower 1 and upper 0 give n = 0, an empty dimension, while upper -1 gives -1 and
        // error 9.
        const std::int64_t n = std::int64_t(b.upper) - std::int64_t(b.lower) + 1;
        if (n < 0) RaiseRuntimeError(9);
        if (n > std::int64_t(MaxElements)) RaiseRuntimeError(7);
        total *= std::size_t(n);
        // Each factor is at most 2^26 and the running total is checked after every multiply, so
        // with two dimensions the product never needs more than 52 bits.
        if (total > MaxElements) RaiseRuntimeError(7);
    }
    size_ = total;
    doubles_.clear();
    variants_.clear();
    if (elementType_ == vbDouble) {
        doubles_.assign(size_, 0.0);
    } else {
        // Elements start as the empty value of their type.
        Variant init;
        switch (elementType_) {
        case vbVariant:
            break;
        case vbString:
            init = Variant(QString());
            break;
        case vbObject:
            init = Variant(nullptr);
            break;
        case vbError:
            init = Variant::fromError(0);
            break;
        default:
            // Any other type starts as integer zero converted by changeType to the element type.
            init = Variant(std::int32_t(0)).changeType(elementType_);
            break;
        }
        variants_.assign(size_, init);
    }
}

SafeArray SafeArray::vector(VarType elementType, std::int32_t lower, std::int32_t upper) {
    return SafeArray(elementType, {ArrayBound{lower, upper}});
}

SafeArray SafeArray::matrix(VarType elementType, ArrayBound dim1, ArrayBound dim2) {
    return SafeArray(elementType, {dim1, dim2});
}

SafeArray SafeArray::fromDoubles(const std::vector<double>& values, std::int32_t lower) {
    if (values.size() > MaxElements) RaiseRuntimeError(7);
    // The upper bound is lower + size - 1, computed in 64 bits. An empty vector gives upper =
    // lower - 1, which is an empty array.
    SafeArray a(vbDouble, {ArrayBound{lower, std::int32_t(std::int64_t(lower) +
                                                          std::int64_t(values.size()) - 1)}});
    // The constructor filled doubles_ with size() zeros. This assignment replaces them with the
    // same number of values.
    a.doubles_ = values;
    return a;
}

std::int32_t SafeArray::lbound(int dim) const {
    if (dim < 1 || dim > dims()) RaiseRuntimeError(9);
    return bounds_[std::size_t(dim - 1)].lower;
}

std::int32_t SafeArray::ubound(int dim) const {
    if (dim < 1 || dim > dims()) RaiseRuntimeError(9);
    return bounds_[std::size_t(dim - 1)].upper;
}

std::size_t SafeArray::count(int dim) const {
    if (dim < 1 || dim > dims()) RaiseRuntimeError(9);
    const ArrayBound& b = bounds_[std::size_t(dim - 1)];
    return std::size_t(std::int64_t(b.upper) - std::int64_t(b.lower) + 1);
}

std::size_t SafeArray::offset(std::int32_t i) const {
    if (dims() != 1) RaiseRuntimeError(9);
    const ArrayBound& b = bounds_[0];
    if (i < b.lower || i > b.upper) RaiseRuntimeError(9);
    // With bounds 5 To 9, index 7 maps to offset 2.
    return std::size_t(std::int64_t(i) - b.lower);
}

std::size_t SafeArray::offset(std::int32_t i, std::int32_t j) const {
    if (dims() != 2) RaiseRuntimeError(9);
    const ArrayBound& a = bounds_[0];
    const ArrayBound& b = bounds_[1];
    if (i < a.lower || i > a.upper || j < b.lower || j > b.upper) RaiseRuntimeError(9);
    const std::size_t rows = std::size_t(std::int64_t(a.upper) - a.lower + 1);
    // Column-major: with bounds (0 To 1, 5 To 99), rows is 2, so element (1, 6) maps to 1 + 2 * 1
    // = 3.
    return std::size_t(std::int64_t(i) - a.lower) + rows * std::size_t(std::int64_t(j) - b.lower);
}

Variant SafeArray::get(std::int32_t i) const {
    const std::size_t k = offset(i);
    return elementType_ == vbDouble ? Variant(doubles_[k]) : variants_[k];
}

Variant SafeArray::get(std::int32_t i, std::int32_t j) const {
    const std::size_t k = offset(i, j);
    return elementType_ == vbDouble ? Variant(doubles_[k]) : variants_[k];
}

void SafeArray::set(std::int32_t i, const Variant& v) {
    const std::size_t k = offset(i);
    if (elementType_ == vbDouble)
        doubles_[k] = v.toDouble();
    else
        variants_[k] = v.changeType(elementType_);
}

void SafeArray::set(std::int32_t i, std::int32_t j, const Variant& v) {
    const std::size_t k = offset(i, j);
    if (elementType_ == vbDouble)
        doubles_[k] = v.toDouble();
    else
        variants_[k] = v.changeType(elementType_);
}

double SafeArray::getDouble(std::int32_t i) const {
    const std::size_t k = offset(i);
    return elementType_ == vbDouble ? doubles_[k] : variants_[k].toDouble();
}

double SafeArray::getDouble(std::int32_t i, std::int32_t j) const {
    const std::size_t k = offset(i, j);
    return elementType_ == vbDouble ? doubles_[k] : variants_[k].toDouble();
}

Variant& SafeArray::at(std::int32_t i) {
    const std::size_t k = offset(i);
    // The index is checked first, so a bad index on a Double array is still error 9 rather than
    // 13.
    if (elementType_ == vbDouble) RaiseRuntimeError(13);
    return variants_[k];
}

Variant& SafeArray::at(std::int32_t i, std::int32_t j) {
    const std::size_t k = offset(i, j);
    if (elementType_ == vbDouble) RaiseRuntimeError(13);
    return variants_[k];
}

void SafeArray::redimPreserve(std::int32_t upper) {
    if (bounds_.empty()) RaiseRuntimeError(9);
    // Building a fresh array repeats the constructor's bound and size checks. If they raise, this
    // array is left unchanged.
    SafeArray grown(elementType_, [&] {
        auto b = bounds_;
        b.back().upper = upper;
        return b;
    }());
    // The last dimension varies slowest, so the kept elements are a prefix of the store.
    const std::size_t keep = std::min(size_, grown.size_);
    if (elementType_ == vbDouble)
        std::copy_n(doubles_.begin(), keep, grown.doubles_.begin());
    else
        std::copy_n(variants_.begin(), keep, grown.variants_.begin());
    *this = std::move(grown);
}

bool SafeArray::operator==(const SafeArray& o) const {
    // Element types are not compared. A Double store is wrapped in Variants, so a Double array and
    // a Variant array with the same shape and equal values compare equal.
    if (bounds_ != o.bounds_) return false;
    for (std::size_t k = 0; k < size_; ++k) {
        const Variant a = elementType_ == vbDouble ? Variant(doubles_[k]) : variants_[k];
        const Variant b = o.elementType_ == vbDouble ? Variant(o.doubles_[k]) : o.variants_[k];
        if (!a.equals(b)) return false;
    }
    return true;
}

} // namespace vgk
