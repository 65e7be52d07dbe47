// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: the one chosen last on this page, kept in the browser's
// storage where it lets a page keep anything (a page opened from file:// may be
// refused: the choice then holds until the page closes), else the browser's own:
// Chinese for any Chinese (zh, zh-CN, zh-TW, ...), English for every other.
"use strict";

quarnex.language = (() => {
  const kStorageKey = "quarnex.language";

  // The page's storage, or null where the browser refuses it.
  function storage() {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  }

  function ofBrowser() {
    const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return /^zh(-|$)/i.test(preferred) ? "zh" : "en";
  }

  // The language to start in, one of `codes`.
  function chosen(codes) {
    const remembered = storage()?.getItem(kStorageKey);
    return codes.includes(remembered) ? remembered : ofBrowser();
  }

  function remember(code) {
    try {
      storage()?.setItem(kStorageKey, code);
    } catch {
      // Not kept: the page still shows the language chosen.
    }
  }

  // The switch "语言 / Language" at the end of `bar`, on `code`; `choose` takes the
  // code chosen.
  function createSwitch(bar, languageSwitch, code, choose) {
    const label = document.createElement("label");
    label.className = "language";
    const caption = document.createElement("span");
    caption.textContent = languageSwitch.label;
    const select = document.createElement("select");
    select.id = "language";
    for (const choice of languageSwitch.choices) {
      const option = document.createElement("option");
      option.value = choice.code;
      option.textContent = choice.name;
      option.lang = choice.tag;
      select.append(option);
    }
    select.value = code;
    select.addEventListener("change", () => {
      remember(select.value);
      choose(select.value);
    });
    label.append(caption, select);
    bar.append(label);
  }

  return { chosen, createSwitch };
})();
