#pragma once
// An image with a retained picture, of the size its platform gives it. The picture is created
// on the first use of the canvas, as a raster of the image's size at that moment. When the size
// changes later, the picture takes the new size, blank, and OnResize asks the owner to draw it
// again: what was drawn for the old size would sit off-centre or be cut off. Every change of
// the picture is reported with the rectangle it touched, for the platform to show.
#include "core/Canvas.h"
#include "core/Raster.h"
#include "core/Region.h"

#include <functional>

namespace core {

class TImage {
public:
    TImage();
    virtual ~TImage();
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The platform's control has taken this size (pixels, at least 0 each way).
    void SetSize(int width, int height);
    TCanvas& Canvas() { return canvas_; }
    // Null (no pixels) until the canvas is first used.
    const TRaster& Picture() const { return raster_; }
    bool HasPicture() const { return raster_.Width() > 0; }

    // The colour of a new picture, and of the picture after a change of size; white unless set.
    TPixel Blank() const { return blank_; }
    void SetBlank(TPixel color);
    // The rectangle outside which every pixel still holds the blank colour: empty for a new
    // picture and after a change of size, it grows with every change, until the owner says
    // (Settle) that it has made every pixel outside a rectangle blank again. An owner that
    // draws again only where the picture has changed takes this as where that is.
    TRect Unsettled() const { return unsettled_.Bounds(); }
    // The same pixels as a few rectangles apart, which hold no more of the blank room between
    // the places the owner drew in.
    const std::vector<TRect>& UnsettledParts() const { return unsettled_.Parts(); }
    void Settle(const TRect& unsettled);

    // The picture has taken a new size and is blank.
    std::function<void()> OnResize;
    // Pixels inside the rectangle have changed.
    std::function<void(const TRect&)> OnChange;

    // The platform is about to show the picture.
    virtual void Paint() {}

    // While one lives, the changes are gathered and reported once, when the last one ends, as
    // the few rectangles apart that hold them all (core/Region.h): a drawing of hundreds of short
    // strokes (a circle is 120) costs the platform a report or two rather than one a stroke.
    class TGatheredChanges {
    public:
        explicit TGatheredChanges(TImage& image);
        ~TGatheredChanges();
        TGatheredChanges(const TGatheredChanges&) = delete;
        TGatheredChanges& operator=(const TGatheredChanges&) = delete;

    private:
        TImage& image_;
    };

protected:
    // The picture has just taken the new size, before OnResize.
    virtual void Resized() {}

private:
    friend class TCanvas;
    TRaster& EnsureRaster();
    void Changed(const TRect& rect);

    int width_ = 0, height_ = 0;
    TPixel blank_ = ToPixelOf(clWhite);
    TRegion unsettled_;
    int gathering_ = 0;
    TRegion gathered_;
    TRaster raster_;
    TCanvas canvas_;
};

}  // namespace core
