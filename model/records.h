// SPDX-License-Identifier: GPL-3.0-or-later
// Element records, fields in declared order, each kind's in model/kinds/ with the
// fields a file stores of it. Coordinates are work-area pixels (x right, y down);
// angles are radians counter-clockwise with y up; colours are 0..255 per channel.
#pragma once

#include "model/kinds/lens.h"
#include "model/kinds/light_ray.h"
#include "model/kinds/note.h"
#include "model/kinds/parallel_beam.h"
#include "model/kinds/plane_mirror.h"
#include "model/kinds/point_source.h"
#include "model/kinds/prism.h"
#include "model/kinds/rectangular_glass.h"
#include "model/kinds/round_glass.h"
#include "model/kinds/screen.h"
#include "model/kinds/semicircular_glass.h"
#include "model/kinds/spherical_mirror.h"
#include "model/kinds/thick_lens.h"
