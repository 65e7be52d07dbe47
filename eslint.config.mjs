// SPDX-License-Identifier: GPL-3.0-or-later
// The lint of the browser edition's scripts: the page's scripts, which share the
// global namespace `quarnex` in one HTML file, and the Node modules that build,
// test and time the page.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["build/**", "node_modules/**"] },
  js.configs.recommended,
  {
    files: ["web/page/**/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: {
        ...globals.browser,
        quarnex: "writable",
        // Written by export_player_shell, export_editor_shell and Emscripten into the
        // same page.
        quarnexPlayerShell: "readonly",
        quarnexEditorShell: "readonly",
        QuarnexPageCore: "readonly",
      },
    },
  },
  // The namespace itself.
  { files: ["web/page/quarnex.js"], languageOptions: { globals: { quarnex: "off" } } },
  {
    files: ["**/*.mjs"],
    languageOptions: {
      sourceType: "module",
      // Functions handed to the browser (page.evaluate) see the page's globals.
      globals: {
        ...globals.node,
        ...globals.browser,
        quarnex: "readonly",
        quarnexPlayerShell: "readonly",
        quarnexEditorShell: "readonly",
      },
    },
  },
];
