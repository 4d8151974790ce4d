// The main window's picture and its layout: the picture shown is drawn at
// the size the window gives it and at the window's display scaling; the
// chart keeps its proportions and takes the window's width, the small edit
// box under it takes the height that is left; the toolbar's images follow
// the scaling. The window's place and size are kept in the options file and
// put back on a screen that is there at the next start.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The layout of a window with these metrics for picture `select` (a
// BmpSelect value): `overDisplay` when the small edit box lies over the
// device's display (the picture then takes the whole height), `keys` when
// the charts show the PC keys under their chords.
PlatWindowLayout WindowLayoutFor(const PlatWindowMetrics& m, int32_t select, bool overDisplay,
                                 bool keys);
// The client size a window first opens with: the charts at one and a half
// pixels a unit at its scaling.
void FirstClientSize(const PlatWindowMetrics& m, int32_t* width, int32_t* height);
// Where a window left at `place` on a screen of `placeDpi` goes on the
// screens there are now: onto the screen it overlaps most (or the nearest
// one), its size scaled to that screen's scaling and cut to its work area,
// and moved inside it. `*dpi` becomes that screen's scaling.
PlatRect PlaceOnScreens(const PlatRect& place, int32_t placeDpi, const PlatScreen* screens,
                        int32_t count, int32_t* dpi);

// The end of window creation: the toolbar's images, the window's place and
// size (remembered, or the first size), and its layout.
void PictureStart();
// Lays the window out for the picture and the views now; sends the layout
// only when it changed.
void LayWindow();
// Draws picture `select` for its place in the window and paints it; an
// unchanged picture of the same size is painted from what was drawn.
void PaintPicture(int32_t select);
// Keeps the window's place in the options file when the user changed it
// (a shut-down step).
void RememberWindowPlace();
// The option of the PC keys under each chord of the charts (View "Keys on
// the chart", command IDM_CHART_KEYS), kept in the options file; the keys
// are shown while the chords come from PC keys (not from the serial
// keyboard).
extern uint8_t ChartKeysOn;
bool ChartKeysShown();
// The command of the option; false for any other id.
bool PictureCommand(int32_t id);
// After a command: the picture drawn anew when what it shows changed (the
// PC keys of another input).
void PictureAfterCommand();
// After the state the icon shows changed: the device's light shows it too
// (the device picture is painted anew when the system next asks).
void PictureFollowsState();
// How many times a picture was drawn anew since the start.
uint32_t PicturesDrawn();

void ResetPictureState();
