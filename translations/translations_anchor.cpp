// SPDX-License-Identifier: GPL-3.0-or-later
// The library that carries the compiled translations (its resources) into every
// program linked with the platform's widgets; it has no code of its own.
