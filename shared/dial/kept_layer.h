// The kept static layer of a layered control: a full redraw whose static layer would come out as
// the one in the back buffer runs as the dynamic redraw, which ends in the same state (the kept
// layer, the face clip, the dynamic layer). The pass records what its static steps read, as it
// stood after those steps had run (they fill empty font entries, clamp element panel indexes and
// set caption hit boxes), and the next full redraw compares. A trace attached to the surface
// records every primitive of a pass: while one is, and on a surface that is no image, the layer
// is always drawn.
//
// The control gives `StaticElements()`: the values of its own elements that its static steps
// read, a type with ==. The frame, the surface, the captions, the fonts, the installed fonts
// (their families resolve anew when one is added) and the default locale (which formats numbers)
// are recorded here for every control.
#pragma once

#include "platform/automation/stdfont.h"
#include "platform/draw/draw.h"
#include "platform/surface/surface.h"
#include "shared/dial/back_buffer.h"
#include "shared/dial/passes.h"
#include "shared/frame_records.h"
#include "shared/step_guard.h"

#include <QLocale>
#include <QSize>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vgk::dial {

// A font's values: the font objects of the list may be changed by whoever holds them.
struct FontValues {
    std::shared_ptr<const StdFont> values; // none for an empty entry
    bool operator==(const FontValues& o) const {
        return values ? o.values && values->sameAs(*o.values) : !o.values;
    }
};

// A picture by identity, without keeping it alive: one disposed since never matches.
struct PictureRef {
    const Image* image = nullptr;
    std::weak_ptr<Image> ref;
    static PictureRef Of(const std::shared_ptr<Image>& picture) { return {picture.get(), picture}; }
    bool operator==(const PictureRef& o) const {
        return image == o.image && ref.expired() == o.ref.expired();
    }
};

std::vector<FontValues> FontValuesOf(const FontList& fonts);

// What every framed control's static layer is drawn from besides its own elements.
struct FrameInputs {
    const Surface* buffer = nullptr;
    QSize bufferSize;
    QSize surfaceSize;
    std::pair<float, float> scale; // ScaleWidth, ScaleHeight
    std::uint32_t backColor = 0;
    QLocale locale;        // the default one when taken
    FrameAppearance frame; // its picture apart, in picture
    PictureRef picture;
    std::int32_t captionNum = 0, captionID = 0;
    std::int32_t fontNum = 0, fontID = 0;
    std::vector<CaptionRecord> captions;
    std::vector<FontValues> fonts;
    std::uint64_t installedFonts = 0; // FontFamily::databaseGeneration: a font added since
    bool operator==(const FrameInputs&) const = default;
};

template <class C> FrameInputs FrameInputsOf(const C& c, const std::unique_ptr<Surface>& buffer) {
    FrameInputs s;
    s.buffer = buffer.get();
    if (s.buffer) s.bufferSize = QSize(s.buffer->width(), s.buffer->height());
    s.surfaceSize = QSize(c.Image().width(), c.Image().height());
    s.scale = {c.ScaleWidth(), c.ScaleHeight()};
    s.backColor = c.get_BackColor();
    s.frame = c.Frame;
    s.frame.BackImage.reset();
    s.picture = PictureRef::Of(c.Frame.BackImage);
    s.captionNum = c.CaptionNum;
    s.captionID = c.CaptionID;
    s.fontNum = c.FontNum;
    s.fontID = c.FontID;
    s.captions = c.Captions;
    s.fonts = FontValuesOf(c.Fonts);
    s.installedFonts = FontFamily::databaseGeneration();
    return s;
}

// The record of what the layer in the back buffer was drawn from.
template <class Elements> class KeptStaticLayer {
public:
    struct Inputs {
        FrameInputs frame;
        Elements elements;
        bool operator==(const Inputs&) const = default;
    };

    template <class C> static Inputs Current(const C& c, const std::unique_ptr<Surface>& buffer) {
        return Inputs{FrameInputsOf(c, buffer), c.StaticElements()};
    }

    // The buffer holds no layer any more (made anew, resized, dropped).
    void Drop() { kept_.reset(); }
    void Keep(Inputs drawnFrom) { kept_ = std::make_unique<Inputs>(std::move(drawnFrom)); }
    bool Held() const { return kept_ != nullptr; }

    // The kept layer serves while a buffer of the surface's size holds it (the surface being the
    // picture the buffer copies) and nothing it was drawn from has changed.
    template <class C> bool Serves(const C& c, const std::unique_ptr<Surface>& buffer) const {
        if (!kept_ || !buffer || !c.Image().isImage() || c.Image().trace()) return false;
        if (buffer->width() != SurfaceWidth(c) || buffer->height() != SurfaceHeight(c))
            return false;
        return Current(c, buffer) == *kept_;
    }

private:
    std::unique_ptr<Inputs> kept_;
};

// The full redraw of a control that keeps its static layer: the dynamic redraw while the kept
// layer serves, else the full one, its inputs kept once the layer is saved.
template <class C, class Elements, class StaticSteps>
void KeptFullRedraw(C& c, std::unique_ptr<Surface>& buffer, EngineDown rule,
                    KeptStaticLayer<Elements>& kept, StaticSteps&& steps) {
    bool serves = false;
    GuardedStep([&] { serves = kept.Serves(c, buffer); });
    if (serves) return DynamicRedraw(c, buffer, rule);
    kept.Drop();
    std::optional<typename KeptStaticLayer<Elements>::Inputs> drawnFrom;
    FullRedraw(
        c, buffer, rule,
        [&](Graphics& g) {
            steps(g);
            GuardedStep([&] { drawnFrom.emplace(KeptStaticLayer<Elements>::Current(c, buffer)); });
        },
        [&] {
            if (drawnFrom) kept.Keep(std::move(*drawnFrom));
        });
}

} // namespace vgk::dial
