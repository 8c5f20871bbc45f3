// 2D drawing with the semantics the controls expect of their drawing API, over QPainter.
//
// Geometry: angles in degrees clockwise from the positive x axis, y downwards; pixel centres lie
// at integer coordinates (a 1-px line from (0,10) to (99,10) covers row 10 only). A failed
// creation leaves an object that draws nothing; no call throws for a drawing failure. A null
// pen, brush, path, font or image pointer is a failed object and draws nothing.
#pragma once

#include "platform/surface/geometry.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QTextLayout;

namespace vgk {

class Surface;
class DrawTrace;

// &HAARRGGBB in a signed 32-bit Long, as colour properties, property bags and library files hold
// it (alpha 255 is opaque, so opaque colours are negative). Bit arithmetic goes through the
// unsigned bits.
using ArgbColor = std::int32_t;
constexpr std::uint32_t ArgbBits(ArgbColor c) {
    return static_cast<std::uint32_t>(c);
}
constexpr ArgbColor ArgbFromBits(std::uint32_t bits) {
    return static_cast<ArgbColor>(bits);
}
constexpr int ArgbAlpha(ArgbColor c) {
    return int(ArgbBits(c) >> 24);
}
constexpr int ArgbRed(ArgbColor c) {
    return int((ArgbBits(c) >> 16) & 0xFFu);
}
constexpr int ArgbGreen(ArgbColor c) {
    return int((ArgbBits(c) >> 8) & 0xFFu);
}
constexpr int ArgbBlue(ArgbColor c) {
    return int(ArgbBits(c) & 0xFFu);
}

enum class FillMode { Alternate = 0, Winding = 1 };
enum class DashStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
enum class SmoothingMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, AntiAlias = 4 };
enum class TextRenderingHint {
    SystemDefault = 0,
    SingleBitPerPixelGridFit = 1,
    SingleBitPerPixel = 2,
    AntiAliasGridFit = 3,
    AntiAlias = 4,
    ClearTypeGridFit = 5
};
enum class InterpolationMode {
    Default = 0,
    LowQuality = 1,
    HighQuality = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7
};
enum class StringAlignment { Near = 0, Center = 1, Far = 2 };
enum class WrapMode { Tile = 0, TileFlipX = 1, TileFlipY = 2, TileFlipXY = 3, Clamp = 4 };
enum FontStyleBits {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8
};

// An affine transform; translate and rotate are appended (applied after what is there). A
// non-finite argument changes nothing.
class Matrix {
public:
    Matrix() = default;
    explicit Matrix(const QTransform& t) : m_(t) {}
    void translate(float dx, float dy);
    void rotate(float degrees);
    void reset() { m_ = QTransform(); }
    PointF map(PointF p) const;
    const QTransform& qt() const { return m_; }

private:
    QTransform m_;
};

// A path of figures. Lines, arcs and curves extend the open figure (joined to its last point by a
// straight line); rectangles, ellipses and polygons are closed figures of their own. Curves are
// held as cubic Bezier segments. A call with too few points or a non-finite value adds nothing.
class Path {
public:
    explicit Path(FillMode mode = FillMode::Alternate);

    FillMode fillMode() const { return mode_; }
    void setFillMode(FillMode mode) {
        mode_ = mode;
        path_.setFillRule(mode == FillMode::Alternate ? Qt::OddEvenFill : Qt::WindingFill);
    }

    void addRectangle(RectF r);
    void addRectangleI(RectI r);
    void addEllipse(RectF r);
    void addEllipseI(RectI r);
    // Arc of the ellipse inscribed in the box, from startDeg sweeping sweepDeg (negative sweeps
    // run anticlockwise); angles are true angles from the centre, clockwise.
    void addArc(RectF box, float startDeg, float sweepDeg);
    void addArcI(RectI box, float startDeg, float sweepDeg);
    void addLine(PointF a, PointF b);
    void addLineI(PointI a, PointI b);
    void addPolygonI(std::span<const PointI> points);
    void addPolygon(std::span<const PointF> points);
    // Cardinal spline through the points with the given tension (0 straight, 0.5 default).
    void addCurve(std::span<const PointF> points, float tension);
    void closeFigure();
    void startFigure();
    void reset();
    void transform(const Matrix& m);

    // Integer bounds of the path (no pen), under an optional matrix: floor of the left and top,
    // ceiling of the right and bottom.
    RectI worldBoundsI(const Matrix* m = nullptr) const;
    bool isEmpty() const { return path_.isEmpty(); }

    // The path in Qt form, with the fill rule set from the fill mode.
    QPainterPath qt() const;
    // The closed figures as flattened polygons (for gradient computation and region building).
    std::vector<QPolygonF> figures() const;
    // Number of points of the path as the figures were built (a cubic segment counts three).
    int pointCount() const;

private:
    void beginSegment(QPointF start);
    void addCubicArc(QPointF c, double rx, double ry, double t0, double dt, bool join);
    QPainterPath path_;
    FillMode mode_;
    bool open_ = false; // a figure is open and the next segment joins it
};

class Pen {
public:
    Pen(ArgbColor color, float width) : color_(color), width_(width) {}
    void setDashStyle(DashStyle s) { dash_ = s; }
    ArgbColor color() const { return color_; }
    float width() const { return width_; }
    DashStyle dashStyle() const { return dash_; }

private:
    ArgbColor color_;
    float width_;
    DashStyle dash_ = DashStyle::Solid;
};

enum class BrushKind { None = 0, Solid = 1, LinearGradient = 2, PathGradient = 3, Texture = 4 };

class Brush {
public:
    virtual ~Brush() = default;
    virtual BrushKind kind() const = 0;
};

class SolidBrush final : public Brush {
public:
    explicit SolidBrush(ArgbColor c) : color_(c) {}
    BrushKind kind() const override { return BrushKind::Solid; }
    ArgbColor color() const { return color_; }

private:
    ArgbColor color_;
};

// Linear gradient between two points, perpendicular bands, wrapped beyond the points (the
// flipping modes mirror, Tile repeats, Clamp extends the end colours). Two equal points make a
// failed brush that fills nothing.
class LineBrush final : public Brush {
public:
    LineBrush(PointF p1, PointF p2, ArgbColor c1, ArgbColor c2, WrapMode wrap = WrapMode::Tile);
    BrushKind kind() const override { return BrushKind::LinearGradient; }
    bool valid() const; // two distinct, finite points
    // Replaces the two end colours by colours at positions 0..1 (first 0, last 1, ascending, at
    // least two); a blend that breaks these rules is refused and changes nothing.
    void setPresetBlend(std::span<const ArgbColor> colors, std::span<const float> positions);
    PointF p1() const { return p1_; }
    PointF p2() const { return p2_; }
    WrapMode wrap() const { return wrap_; }
    // Colour stops in effect: (position, colour), ascending.
    const std::vector<std::pair<float, ArgbColor>>& stops() const { return stops_; }

private:
    PointF p1_, p2_;
    WrapMode wrap_;
    std::vector<std::pair<float, ArgbColor>> stops_;
};

// Gradient from a centre colour at the path's centroid to the surround colour(s) on its boundary.
// The colour at a point follows where the point lies on the ray from the centre to the boundary:
// position 0 at the boundary, 1 at the centre. A blend maps positions to factors (the share of
// the centre colour); without a blend the factor is the position. The centre point starts at the
// area centroid of the path. Several surround colours go to the path's points in order (the last
// one repeats), interpolated along the edges. Of nested figures (a ring) the outer one rules.
class PathGradientBrush final : public Brush {
public:
    explicit PathGradientBrush(const Path& path);
    BrushKind kind() const override { return BrushKind::PathGradient; }
    // False for an empty path: such a brush fills nothing.
    bool valid() const { return !figures_.empty(); }
    void setCenterColor(ArgbColor c) { center_ = c; }
    // One to pointCount() colours; any other count is refused and changes nothing.
    void setSurroundColors(std::span<const ArgbColor> colors);
    // Equal counts, at least two, positions ascending from 0 to 1; factors are clamped to 0..1.
    // A blend that breaks these rules is refused and changes nothing.
    void setBlend(std::span<const float> factors, std::span<const float> positions);
    void setCenterPoint(PointF p) { centerPoint_ = p; }
    ArgbColor centerColor() const { return center_; }
    const std::vector<ArgbColor>& surroundColors() const { return surround_; }
    PointF centerPoint() const { return centerPoint_; }
    const std::vector<std::pair<float, float>>& blend() const { return blend_; }
    const Path& path() const { return path_; }
    // Colour at a point of the path's own space, for probes and tests (same rule as the fill).
    ArgbColor colorAt(PointF p) const;

    // The flattened boundary: one polygon per figure with the path-point index (fractional on
    // curves) of each vertex, ordered from the smallest figure to the largest.
    struct Figure {
        QPolygonF points;
        std::vector<float> pointIndex;
        double area = 0;
    };
    const std::vector<Figure>& figures() const { return figures_; }
    // Surround colour at a fractional path-point index.
    ArgbColor surroundAt(float pointIndex) const;
    // The factor (share of the centre colour) at a position, from the blend.
    float factorAt(float position) const;

private:
    Path path_;
    std::vector<Figure> figures_;
    int pointCount_ = 0;
    ArgbColor center_ = ArgbFromBits(0xFFFFFFFFu);
    std::vector<ArgbColor> surround_{ArgbFromBits(0xFFFFFFFFu)};
    std::vector<std::pair<float, float>> blend_; // (position, factor), ascending
    PointF centerPoint_;
};

// A clip area: the fill area of a path (with its fill mode) or a rectangle, in world units.
class Region {
public:
    explicit Region(const Path& path);
    explicit Region(RectI r);
    const QPainterPath& qt() const { return path_; }
    // The rectangle of a region made from one.
    const std::optional<QRect>& rect() const { return rect_; }

private:
    QPainterPath path_;
    std::optional<QRect> rect_;
};

class Image {
public:
    // Loads bmp, jpg, png, gif or ico through the checks of picture_bytes.h; a missing,
    // unreadable or non-regular file gives nullptr, and so does a file larger than
    // MaxPictureFileBytes or one those checks refuse. The decoded image may take at most
    // min(limit, MaxPictureBytes) bytes, checked from the header before decoding.
    static std::unique_ptr<Image> fromFile(const QString& path, std::int64_t limit = INT64_MAX);
    // The bytes the image takes.
    std::int64_t decodedBytes() const { return std::int64_t(img_.sizeInBytes()); }
    explicit Image(QImage img) : img_(std::move(img)) {}
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    const QImage& qt() const { return img_; }

private:
    QImage img_;
};

class FontFamily {
public:
    // Resolves Windows family names through the substitution table; an unknown family gives
    // nullptr.
    static std::unique_ptr<FontFamily> fromName(const QString& name);
    // Counts the changes of the installed fonts (a font added or removed while running): the
    // answers of fromName hold while it stands, and text drawn before it changed may be stale.
    static std::uint64_t databaseGeneration();
    const QString& name() const { return name_; }   // the name asked for
    const QString& qtFamily() const { return qt_; } // the installed family used

private:
    QString name_, qt_;
};

class Font {
public:
    // Size in points at 96 dpi; style is a combination of FontStyleBits. A size that is not
    // positive and finite makes a failed font that draws nothing and measures 0 x 0.
    Font(const FontFamily& family, float points, int style);
    bool valid() const { return valid_; }
    const QFont& qt() const { return font_; }
    float points() const { return points_; }
    int style() const { return style_; }
    const QString& familyName() const { return family_; }

private:
    QFont font_;
    float points_;
    int style_;
    QString family_;
    bool valid_ = true;
};

struct StringFormat {
    StringAlignment align = StringAlignment::Near;     // horizontal
    StringAlignment lineAlign = StringAlignment::Near; // vertical
};

// Bound to one surface for one drawing pass. Several Graphics may live on one surface; each keeps
// its own state. Shapes are placed with pixel centres at integer coordinates; images and text
// have their top-left corner at the given point.
class Graphics {
public:
    explicit Graphics(Surface& surface);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear(ArgbColor color);
    void setSmoothingMode(SmoothingMode m);
    void setTextRenderingHint(TextRenderingHint h);
    void setInterpolationMode(InterpolationMode m);
    SmoothingMode smoothingMode() const { return smoothing_; }

    void setClipRectI(RectI r);          // replaces the clip
    void setClipRegion(const Region* r); // replaces the clip
    void resetClip();

    void translateTransform(float dx, float dy); // appended
    void rotateTransform(float degrees);         // appended
    void resetTransform();
    void setTransform(const Matrix& m);
    Matrix transform() const;

    void fillPath(const Brush* b, const Path* p);
    void drawPath(const Pen* pen, const Path* p);
    void drawLine(const Pen* pen, PointF a, PointF b);
    void drawLineI(const Pen* pen, int x1, int y1, int x2, int y2);
    void drawRectangleI(const Pen* pen, RectI r);
    void fillRectangleI(const Brush* b, RectI r);
    void drawEllipseI(const Pen* pen, RectI r);
    void fillEllipseI(const Brush* b, RectI r);
    void drawPolygonI(const Pen* pen, std::span<const PointI> pts);
    void fillPolygonI(const Brush* b, std::span<const PointI> pts,
                      FillMode mode = FillMode::Alternate);
    void drawLines(const Pen* pen, std::span<const QPointF> pts); // one polyline
    // One polyline with the pixels drawLines gives it. Anti-aliased on an image surface, without
    // a world transform or a clip path, with an opaque solid pen one pixel wide, its segments
    // between whole pixels that step at most one pixel along an axis (the columns of a dense
    // curve and their joins) are written straight into the image (column_span.h), the others
    // stroked by the painter in turn. The trace records one DrawLines.
    void drawDenseLines(const Pen* pen, std::span<const QPointF> pts);
    // The same for a polyline of whole-number points, taken as they are.
    void drawDenseLines(const Pen* pen, std::span<const QPoint> pts);
    void drawImageRectI(const Image* img, RectI r);               // stretched into the rectangle
    void drawImage(const Image* img, float x, float y); // native size, top-left at the point

    // Bounding box of the text laid out in the rectangle (width or height 0: unbounded).
    RectF measureString(const QString& text, const Font* font, RectF layout,
                        const StringFormat* fmt = nullptr);
    void drawString(const QString& text, const Font* font, RectF layout, const StringFormat* fmt,
                    const Brush* b);

    // The surface's painter with this Graphics' state, the world transform and the half-pixel
    // placement (shapeTransform) in effect; valid until the next call on another Graphics of the
    // surface or until the surface's image is read. An inactive painter when the surface cannot
    // be painted.
    QPainter& painter();
    Surface& surface() { return surface_; }

    bool antialias() const;
    // While on, large solid and linear-gradient fills of an image surface are kept (translucent
    // brushes, and opaque ones drawn aliased): each drawn once onto a layer and blended from it on
    // later passes while the fill, its clip and the surface's size stay the same, with the same
    // bytes as filling. For fills a control repeats unchanged on every pass; off by default.
    void setKeptFills(bool on);
    // World to Qt device coordinates for shapes: the world transform and the half-pixel placement.
    QTransform shapeTransform() const;

    // A drawing repeated pass after pass, kept as pixels. Keep k(g, key) looks up the key (all the
    // drawing depends on besides this Graphics' state and the pixels under it): where the pixels
    // the drawing touched last time are those it found then, k.putBack() is true, the pixels it
    // left are put back and its damage added, and the caller draws nothing; otherwise the caller
    // draws, and what it drew is kept when k ends. Only on image surfaces without a trace or a
    // clip path, and not within another Keep; elsewhere the caller just draws.
    class Keep {
    public:
        Keep(Graphics& g, std::span<const std::uint64_t> key);
        ~Keep();
        Keep(const Keep&) = delete;
        Keep& operator=(const Keep&) = delete;
        bool putBack() const { return putBack_; }
        // How many drawings were put back on this thread so far.
        static std::uint64_t putBacks();

    private:
        Graphics& g_;
        bool putBack_ = false;
        bool active_ = false;
        int exceptions_ = 0;
    };

private:
    void record(struct TraceItem&& item);
    QPainter* prepare();
    void applyClip(QPainter& p);
    void clipPainter(QPainter& p) const; // this Graphics's clip onto a painter
    void fillShape(const Brush* b, const QPainterPath& shape, struct TraceItem&& item);
    void strokeShape(const Pen* pen, const QPainterPath& shape, struct TraceItem&& item);
    // A one-pixel line along a row or column of pixels (smoothed and solid, or aliased), written
    // straight into an image surface with the bytes Qt would give; false when it is not one.
    bool lineAlongPixels(QPainter& p, const Pen& pen, const QTransform& toDevice,
                         const QLineF& line);
    // A large fill drawn through a kept layer (see setKeptFills); false when it is not one.
    bool fillKept(QPainter& p, const QPainterPath& shape, const QTransform& toDevice,
                  const QBrush& brush);
    // A large anti-aliased translucent solid fill of an image drawn on this thread with the
    // painter's bytes (Qt hands such fills to its pooled threads); false when it is not one.
    bool fillOnThread(QPainter& p, const QPainterPath& shape, const QTransform& toDevice,
                      const QBrush& brush);
    // A translucent colour drawn at the coverage that paint (drawing in opaque white onto a
    // transparent image of the surface's coordinates) gives, within the device rectangle, on
    // this thread; false, with nothing drawn, where it cannot be (see fillOnThread).
    bool coverOnThread(QPainter& p, const QRectF& device, const QColor& colour,
                       const std::function<void(QPainter&)>& paint);
    // Whether this Graphics' clip, as the surface's painter holds it, keeps every pixel of the
    // device rectangle.
    bool clipHolds(const QRect& area) const;
    QFont deviceFont(const Font& f) const;
    // The text laid out in the rectangle, kept for image surfaces (then returned, own left
    // empty) or laid out into own (then nullptr); box receives the text's box.
    const struct KeptLayout* laidOut(const QString& text, const Font& font, RectF layout,
                                     const StringFormat& fmt, std::unique_ptr<QTextLayout>& own,
                                     QRectF& box);
    void traceState(struct TraceItem& item) const;
    // The painter's transform and pen, set only when they differ from what it already holds.
    void useTransform(QPainter& p, const QTransform& t);
    void usePen(QPainter& p, const Pen& pen);
    // drawDenseLines of either kind of point.
    template <class Point> void denseLines(const Pen* pen, std::span<const Point> pts);
    // The surface's damage for a call: the pixels of `device` (Qt device coordinates) grown by
    // margin pixels, cut to the clip's bounds; a rectangle that is not finite counts the whole
    // clip.
    void damageDevice(const QRectF& device, double margin);
    // damageDevice, and whether drawing within `device` grown by margin pixels may touch a pixel
    // of the surface inside the clip (a rectangle that is not finite may; on other devices, always).
    bool damageReaching(const QRectF& device, double margin);
    void damageClip();
    QRect clipBounds() const;
    // Keep's two ends: whether the drawing was put back (else it is being kept), and its end
    // (failed when the drawing ended in an error).
    enum class KeepStart { Draw, Keeping, PutBack };
    KeepStart keepBegin(std::span<const std::uint64_t> key);
    void keepEnd(bool failed);
    // How far a stroke of the pen under the transform reaches beyond its points, with room
    // for the joins' miters (joins) and for smoothing.
    static double strokeReach(const Pen& pen, const QTransform& t, bool joins);
    // The damage of a polyline of the pen through shapeTransform.
    template <class Point> void damageLines(const Pen& pen, std::span<const Point> pts);
    // The damage of drawing the laid-out text: its lines grown by a font height on every side
    // (overhanging and slanted glyphs, hinting), under the world transform.
    void damageText(const QTextLayout& tl, const Font& font, RectF layout);

    Surface& surface_;
    SmoothingMode smoothing_ = SmoothingMode::Default;
    TextRenderingHint textHint_ = TextRenderingHint::SystemDefault;
    InterpolationMode interp_ = InterpolationMode::Default;
    QTransform world_;
    enum class Clip { None, Rect, Path } clipKind_ = Clip::None;
    QRect clipRect_;    // device pixels, for Clip::Rect
    QPainterPath clip_; // device pixels (pixel centres at integers), for either kind
    bool hintsDirty_ = true;
    bool clipDirty_ = true;
    // What this Graphics last gave the painter (valid while the flags say so).
    QTransform setTransform_;
    bool transformKnown_ = false;
    QPen setPen_;
    ArgbColor penColor_{0};
    float penWidth_ = -1;
    DashStyle penDash_ = DashStyle::Solid;
    bool penKnown_ = false;
    bool keepFills_ = false;
};

} // namespace vgk
