#pragma once
// The captions on the plane: a stage's (program/Steps.h) and the two centres' (program/Centres.h).
// A caption never hides the figure and is never hidden by it. It is put on last, over the
// figure drawn, where it covers none of it within the part of the plane in view, and taken off
// again, the pixels under it given back, before anything more is drawn on the figure.
//
// Each caption is a block of left-aligned lines on a band of the plane's colour, kept a margin
// inside the edges of the part in view. It takes the first of its places where the band and its
// letters, with a margin of room around them, cover only the plane's colour and no other
// caption:
// - a stage's caption wrapped to the view's width along its top edge, then along its bottom
//   edge; then in as few more lines as it takes, in the top-left, top-right, bottom-left and
//   bottom-right corners;
// - the two centres' caption in the bottom-left corner, then the bottom-right, top-left and
//   top-right ones.
// Where none of them is free (a figure filling the view), the caption takes the place where it
// covers the fewest of the figure's pixels, on its band, so that the teacher can read it and
// still sees the most of the figure.
#include "core/Canvas.h"
#include "core/Colors.h"
#include "core/Raster.h"
#include "program/Window.h"

#include <string>
#include <vector>

namespace pondrel {

// A caption's line, in the colour of what it names.
struct TCaptionLine {
    std::string text;
    core::TColor colour;
};

// The captions as they stand, kept by the form (program/Lesson.h): none, and the whole plane in
// view, as a new window starts.
struct TCaptionsShown {
    // The part of the plane in view.
    TBounds View;
    // A caption on the picture, and the pixels it covered.
    struct TShown {
        core::TRect covered;
        std::vector<core::TPixel> under;
    };
    std::vector<TShown> Shown;
    // The picture's size when they were put: a picture of a new size holds none of them.
    int Width = 0, Height = 0;
};

// The part of the plane the screen shows, in the picture's pixels: all of it until a platform
// says otherwise (a browser's page, scrolled or smaller than the plane); the desktop and the
// export show all of it. The captions on the picture move into a new part.
void KeepCaptionsInView(TBounds view);
// The captions for what the picture shows now (the stage shown, the centres switched on), put
// on the figure drawn, in place of those put before.
void PutCaptions();
// The picture as it was before the captions were put on it.
void LiftCaptions();
// The picture is drawn anew under them: nothing of them is left to give back.
void ForgetCaptions();
// Where the captions stand now, each the rectangle its band and letters cover, in the order put.
std::vector<core::TRect> CaptionPlaces();

}  // namespace pondrel
