// Recurring Japanese stage motifs shared by the frame, the title screens and
// the backdrops, so they all look like one theatre.
#pragma once

#include "tools/gen/canvas.h"

namespace gen {

// Overlapping wave scales (seigaiha) over a rectangle.
void seigaiha(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill, Rgb line,
              double a);
// The theatre curtain: vertical stripes of black, persimmon and green.
void curtain_stripes(cairo_t* cr, double x, double y, double w, double h, double stripe);
// A paper lantern centred at (x, y), body height h, with a glyph on it.
void lantern(cairo_t* cr, double x, double y, double h, Rgb body, const char* glyph);
// Crests in a circle of radius r: the boss's crossed feathers, A's wind swirl, B's gentian.
void crest_feathers(cairo_t* cr, double x, double y, double r, Rgb c);
void crest_wind(cairo_t* cr, double x, double y, double r, Rgb c);
void crest_gentian(cairo_t* cr, double x, double y, double r, Rgb c);
// A double gold rule around a rectangle.
void gold_rule(cairo_t* cr, double x, double y, double w, double h, double gap);
// Fine fibres over a rectangle, for paper and lacquer surfaces.
void grain(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a, uint64_t seed,
           int count);
// A cushion (zabuton) seen from the side, lying flat, centred at (x, y).
void cushion_side(cairo_t* cr, double x, double y, double w, double h, Rgb c);

}  // namespace gen
