// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own template, byte for byte as the build wrote it: the skeleton the
// build left in the page (every script and style element without its text) with
// each element's text put back in, and the experiment element empty. The pupils'
// pages the page writes start from it, as qvrtool page starts from the template.
"use strict";

quarnex.pageTemplate = (() => {
  // Where the skeleton leaves an element's text out (web/assemble_page.cmake),
  // written in two halves so that this script's own text holds no hole.
  const kHole = ["@QUARNEX-ELEMENT", "-TEXT@"].join("");

  // The template as UTF-8 bytes, or null when the page holds no skeleton.
  function bytes() {
    const skeleton = document.getElementById("quarnex-skeleton");
    if (!skeleton) return null;
    const parts = JSON.parse(skeleton.textContent).split(kHole);
    const texts = [...document.querySelectorAll("script, style")]
      .filter((element) => element.id !== "quarnex-experiment")
      .map((element) => element.textContent);
    if (texts.length !== parts.length - 1) return null;
    let page = parts[0];
    texts.forEach((text, i) => {
      page += text + parts[i + 1];
    });
    return new TextEncoder().encode(page);
  }

  return { bytes };
})();
