// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a run as JSON text, without Qt: qvrtool trace prints it, and the
// browser edition's core gives the same text for its tests.
#pragma once

#include <string>

#include "engine/line_angle_error.h"
#include "engine/run_tables.h"
#include "model/work_area_state.h"

namespace quarnex {

// Runs the experiment (never slow, drawing nothing) and returns every light ray's
// path as one line of JSON: {"beams":[{"end":..,"pieces":[..],"ray":i},..]} with
// each piece's "from" and "to" in work-area pixels (in user units, and
// "frame":"user" beside "beams", when scale 0 leaves nothing to map back), the
// element it met ("hit": kind, index and event, or null), and the beam's direction
// "in" before and "out" after, in degrees. Numbers are the shortest text that reads
// back as the engine's float; keys are in alphabetical order. An element without
// a direction raises `error`. A beam of a point source or a parallel beam names it:
// "ray" is its number in the source and "source" the source's "kind" and "index".
// With screens, "screens" lists each screen's "index" and its "hits" in the order
// traced: the beam's number, the point "at" and its distance "along" the screen
// from its first end, in work-area pixels.
std::string TraceAsJson(WorkAreaState& state, RunTables& tables, LineAngleError& error);

}  // namespace quarnex
