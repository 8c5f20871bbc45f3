// Writing an opaque colour straight into the pixels of an ARGB32-premultiplied image with the
// painter's own arithmetic: a pixel at coverage c (0 .. 255) becomes
// colour * c / 255 + pixel * (255 - c) / 255, each product rounded as the painter's solid fills
// round it, so full coverage stores the colour and coverage 0 leaves the pixel as it is.
//
// On top of it, the thin anti-aliased stroke of a segment between whole pixels that steps at most
// one pixel along one of the axes (the columns of a dense curve and the joins between neighbouring
// columns): the same pixels, coverages and bytes as the painter's one-pixel pen gives it.
#pragma once

#include "platform/draw/draw_internal.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace vgk {

// One stretch of rows per column of an image (none where from > to), for the rows a dense
// polyline's column writer sets to its colour outright.
class ColumnRows {
public:
    // Every column of an image of the width empty.
    void clear(int width) {
        from_.assign(std::size_t(std::max(width, 0)), INT_MAX);
        to_.assign(from_.size(), INT_MIN);
    }
    int width() const { return int(from_.size()); }
    int from(int x) const { return from_[std::size_t(x)]; }
    int to(int x) const { return to_[std::size_t(x)]; }
    // Rows from .. to of column x: one with the column's stretch where they overlap or touch,
    // else the longer of the two.
    void add(int x, int from, int to);
    // add() of every column's stretch of `rows` (of the same width).
    void add(const ColumnRows& rows);

private:
    std::vector<int> from_, to_;
};

// How Graphics::drawDenseLines works on this thread (its plain way unless set): with `filled`,
// it draws nothing and adds to it the rows its column writer would set to the pen's colour
// outright; with `covered`, it draws as usual but may leave out what it writes to those rows,
// which a drawing to come sets whatever it finds there. Only the columns of the image the rows
// are sized for are looked at.
struct DenseLinesRoad {
    ColumnRows* filled = nullptr;
    const ColumnRows* covered = nullptr;
};
void SetDenseLinesRoad(DenseLinesRoad road);

// An opaque colour over the pixels of an image inside a clip rectangle; pixels outside the clip
// (or the image) are never touched.
class ColumnSpan {
public:
    // A null image, another format or a translucent colour gives a span that draws nothing.
    ColumnSpan(QImage& image, QRect clip, std::uint32_t opaqueColor);
    bool valid() const { return bits_ != nullptr; }

    void blend(int x, int y, int coverage) {
        if (x >= clip_.left() && x <= clip_.right() && y >= clip_.top() && y <= clip_.bottom())
            put(bits_ + qsizetype(y) * stride_ + x, coverage);
    }
    // The pixels (x, y0) .. (x, y1), y0 <= y1: full coverage inside, end0 and end1 at the two
    // ends (a run of one pixel takes end0).
    void runDown(int x, int y0, int y1, int end0, int end1);
    // The pixels (x0, y) .. (x1, y), x0 <= x1, likewise.
    void runAcross(int y, int x0, int x1, int end0, int end1);

    // Whether the stroke below draws the segment a .. b: it has a length, steps at most one pixel
    // along one axis and both its ends lie on the image (the painter cuts a line that leaves its
    // device before stepping along it, which moves the coverages a little).
    bool takes(QPoint a, QPoint b) const {
        const int dx = std::abs(b.x() - a.x()), dy = std::abs(b.y() - a.y());
        return onImage(a) && onImage(b) && (dx | dy) != 0 && (dx <= 1 || dy <= 1);
    }
    // The drawing below is called from the library's own sources only: bound there, not through
    // the dynamic linker, so that the polyline's loop calls (or inlines) it directly.
    //
    // The segments of the polyline pts from point `from` on, each the painter's one-pixel
    // anti-aliased stroke (flat ends at the two pixel centres, half coverage there), added in
    // turn up to the first one takes() refuses (or whose ends are not whole pixels), or to the
    // end; returns the index of the point where it stopped. Segments that follow each other
    // along one column (or row) are gathered and written together, with the bytes of stroking
    // them one by one; finish() writes what is gathered: call it before anything else draws on
    // the image.
    [[gnu::visibility("hidden")]] std::size_t addPolyline(std::span<const QPointF> pts,
                                                          std::size_t from);
    // The same for whole-number points.
    [[gnu::visibility("hidden")]] std::size_t addPolyline(std::span<const QPoint> pts,
                                                          std::size_t from);
    [[gnu::visibility("hidden")]] void finish();

    // Adds to `filled` rows that addPolyline of the whole-number points pts sets to the colour
    // outright (the rows strictly inside its runs down a column), writing nothing: what they
    // hold after the polyline is drawn comes from it alone. Some such rows may be left out,
    // none that it does not set.
    [[gnu::visibility("hidden")]] void recordFills(std::span<const QPoint> pts,
                                                   ColumnRows& filled) const;
    // Leaves out what it writes to the rows a later drawing sets outright.
    void leaveCovered(const ColumnRows* covered);

private:
    // Writes the gathered segments along one column or row.
    [[gnu::visibility("hidden")]] void writeChain();
    // The pixels (t, from) .. (t, to) set to the colour; for a colour that any coverage of
    // itself leaves as it is, gathered with those of the neighbouring columns of its group.
    void fillDown(int t, int from, int to);
    // Writes the gathered column fills.
    [[gnu::visibility("hidden")]] void writeGroup();
    [[gnu::visibility("hidden")]] void writeBands();
    // addPolyline of either kind of point.
    template <class Point> std::size_t addPoints(std::span<const Point> pts, std::size_t from);
    bool onImage(QPoint p) const {
        return unsigned(p.x()) < unsigned(width_) && unsigned(p.y()) < unsigned(height_);
    }
    // detail::blendCovered of the opaque colour, with the colour's products kept.
    void put(std::uint32_t* p, int coverage) const {
        if (coverage >= 255)
            *p = color_;
        else if (coverage > 0)
            *p = scaled_[coverage] + detail::ByteMul(*p, 255u - std::uint32_t(coverage));
    }
    // The stroke of a segment takes() accepts.
    [[gnu::visibility("hidden")]] void join(QPoint a, QPoint b);
    // Writes what is pending and starts on a .. b, a segment takes() accepts.
    [[gnu::visibility("hidden")]] void begin(QPoint a, QPoint b);
    // A run along axis u (y when !across) of pixel t, u0 <= u1.
    [[gnu::visibility("hidden")]] void run(bool across, int t, int u0, int u1, int end0,
                                           int end1);
    // The run a .. b (along a row when `across`, else down a column) as the pending one.
    void startChain(QPoint a, QPoint b, bool across) {
        chainAcross_ = across;
        chainT_ = across ? a.y() : a.x();
        chainU_[0] = across ? a.x() : a.y();
        chainU_[1] = across ? b.x() : b.y();
        chainN_ = 1;
    }
    // A segment whose ends lie u1 - u0 >= 1 apart along u and dt = -1, 0 or 1 apart along t.
    [[gnu::visibility("hidden")]] void steep(bool across, int t0, int u0, int dt, int u1);

    // Segments along u at t, through the points us[0 .. n] (1 <= n <= MaxChain), written as
    // stroked in turn.
    [[gnu::visibility("hidden")]] void chain(bool across, int t, const int* us, int n);

    static constexpr int MaxChain = 3; // segments gathered at most
    bool chainAcross_ = false;
    int chainT_ = 0, chainN_ = 0; // chainN_ segments pending
    int chainU_[MaxChain + 1] = {};

    std::uint32_t* bits_ = nullptr;
    qsizetype stride_ = 0; // in pixels
    QRect clip_;
    int width_ = 0, height_ = 0; // the image's
    std::uint32_t color_ = 0;
    std::uint32_t scaled_[256] = {}; // the colour's product with each coverage
    // Per fraction f of a join's step, the products with 255 - f and f (scaled_[255 - f] in
    // the low half), for its two pixels.
    std::uint64_t pairs_[256] = {};
    std::uint64_t halfPairs_[256] = {}; // the same at half, for a join's two ends

    // Whether the colour over itself stays the colour at every coverage, byte for byte: then a
    // pixel that is filled ends as the colour whatever is blended over it before or after, so
    // fills may be written later than they come, across a few columns at once.
    bool stable_ = false;
    // Column fills gathered for the Group columns from groupT_ (a multiple of Group) on: rows
    // fillFrom_ .. fillTo_ of each, none where from > to (as the constructor leaves them).
    static constexpr int Group = 16;
    int groupT_ = -1, groupCount_ = 0; // groupCount_: its columns with a fill
    int fillFrom_[Group];
    int fillTo_[Group];
    // Rows from .. to of the Group columns from t on, all of them filled: written row by row.
    struct Band {
        int t, from, to;
    };
    std::vector<Band> bands_;

    // The rows later drawn over, where they are sized for the image (else null).
    const ColumnRows* covered_ = nullptr;
    // covered_'s stretch of column t, empty outside it.
    int coveredFrom(int t) const {
        return covered_ && unsigned(t) < unsigned(covered_->width()) ? covered_->from(t) : INT_MAX;
    }
    int coveredTo(int t) const {
        return covered_ && unsigned(t) < unsigned(covered_->width()) ? covered_->to(t) : INT_MIN;
    }
};

} // namespace vgk
