// SPDX-License-Identifier: GPL-3.0-or-later
// The fields an experiment file stores for each record kind, in file order: each
// kind's VisitStoredFields(v, r), beside its record in model/kinds/, calls v.Float,
// v.Int, v.WholeFloat (a whole number written as a float) and v.String on the stored
// fields of `r`, with the names that messages give the floats and texts (those of the
// texts marked in context "ExperimentFile"). One description serves the writer, the
// reader and the check before a save, so they cannot disagree on the order.
#pragma once

#include "model/records.h"
