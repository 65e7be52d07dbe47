// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script modules are the members of this one object: the core's bridge,
// the text drawing, the work area, tool bar, status bar, notices and file loading.
"use strict";

/* exported quarnex */
const quarnex = {};
