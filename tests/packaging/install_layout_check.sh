#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into DESTDIR=$2 with the prefix /usr, as the Debian package
# does, and checks what lands where.
# Usage: install_layout_check.sh BUILD_DIR DESTDIR SOURCE_DIR
set -euo pipefail
build=$1 dest=$2 source=$3
rm -rf "$dest"
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null

root=$dest/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [[ -f $root/$1 ]] || fail "missing $1"; }
expect_program() { [[ -f $root/$1 && -x $root/$1 ]] || fail "missing or not executable: $1"; }

expect_program bin/raybench
expect_program bin/qvrtool
# The player file is the editor's data, not a command.
expect_file lib/quarnex/quarnex.pan
[[ -e $root/bin/quarnex.pan ]] && fail "bin/quarnex.pan is installed in the command path"
cmp "$build/player/quarnex" "$root/lib/quarnex/quarnex.pan" || fail "lib/quarnex/quarnex.pan differs from the built player"
for page in index.htm index.en.htm; do
  cmp "$source/editor/help/$page" "$root/share/quarnex/help/$page" || fail "help page $page differs"
done
# The page template exists only where the web build made it.
if [[ -f $build/editor/quarnex-page.html ]]; then
  cmp "$build/editor/quarnex-page.html" "$root/share/quarnex/quarnex-page.html" || fail "page template differs"
fi

for example in "$source"/examples/*.qvr; do
  cmp "$example" "$root/share/quarnex/examples/$(basename "$example")" || fail "example $(basename "$example")"
done

# A manual page for each program, rendered as man shows it without a warning.
for program in raybench quarnex qvrtool; do
  page=share/man/man1/$program.1
  expect_file "$page"
  [[ -f $root/$page ]] || continue
  grep -q "^\.TH ${program^^} 1 .*Quarnex Optics Lab $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")\"" "$root/$page" ||
    fail "$page does not name the release"
  if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man warns about $page: $warnings"
  else
    echo "note: man not installed; the manual pages are not rendered"
  fi
done

# The desktop entry, the icon and the metainfo all carry the editor's reverse-DNS id.
app_id=org.example.zorvath_optics.opticslab
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"
expect_file share/icons/hicolor/scalable/apps/$app_id.svg
expect_file share/icons/hicolor/scalable/mimetypes/application-x-quarnex-experiment.svg
expect_file share/mime/packages/quarnex-experiment.xml
if [[ -f $root/$desktop ]]; then
  grep -qx 'Exec=raybench %f' "$root/$desktop" || fail "desktop entry does not start raybench with the file"
  grep -qx 'MimeType=application/x-quarnex-experiment;' "$root/$desktop" || fail "desktop entry lacks the experiment type"
  grep -qx "Icon=$app_id" "$root/$desktop" || fail "desktop entry names another icon"
  # The instance half of the editor's WM_CLASS, so that docks match its window.
  grep -qx 'StartupWMClass=raybench' "$root/$desktop" || fail "desktop entry lacks the editor's window class"
  # English for every language without its own entry, Chinese under zh_CN.
  for key in Name GenericName Comment; do
    value=$(sed -n "s/^$key=//p" "$root/$desktop")
    [[ -n $value ]] || fail "desktop entry has no $key"
    LC_ALL=C grep -q '[^ -~]' <<<"$value" && fail "desktop entry's default $key is not English: $value"
    chinese=$(sed -n "s/^$key\[zh_CN\]=//p" "$root/$desktop")
    LC_ALL=C grep -q '[^ -~]' <<<"$chinese" || fail "desktop entry has no Chinese $key[zh_CN]"
  done
  if command -v desktop-file-validate >/dev/null; then
    # Hints count too: each one is something a desktop shows wrongly.
    report=$(desktop-file-validate "$root/$desktop" 2>&1) || fail "desktop-file-validate refused the entry"
    [[ -z $report ]] || fail "desktop-file-validate: $report"
  else
    echo "note: desktop-file-validate not installed; the desktop entry is not validated"
  fi
fi

if [[ -f $root/$metainfo ]]; then
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
  if command -v appstreamcli >/dev/null; then
    # Pedantic hints count too, as the desktop entry's do.
    report=$(appstreamcli validate --pedantic --no-net "$root/$metainfo" 2>&1) || fail "appstreamcli refused the metainfo"
    grep -q '^[EWIP]: ' <<<"$report" && fail "appstreamcli: $report"
  else
    echo "note: appstreamcli not installed; the metainfo is not validated"
  fi
fi

# The type definition as the desktop reads it: compile it and look for the glob and
# the first line of an experiment file.
if command -v update-mime-database >/dev/null; then
  mime=$(mktemp -d)
  trap 'rm -rf "$mime"' EXIT
  mkdir -p "$mime/packages"
  cp "$root/share/mime/packages/quarnex-experiment.xml" "$mime/packages/"
  update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refused the type definition"
  grep -q ':application/x-quarnex-experiment:\*\.qvr' "$mime/globs2" || fail "no *.qvr glob in the compiled types"
  grep -aq 'Quarnex Optics Lab V1.0 Velmarin' "$mime/magic" || fail "no first-line magic in the compiled types"
  # The comment file managers show: English by default, Chinese under zh_CN.
  type=$mime/application/x-quarnex-experiment.xml
  english=$(sed -n 's:.*<comment>\(.*\)</comment>.*:\1:p' "$type")
  [[ -n $english ]] || fail "the type has no default comment"
  LC_ALL=C grep -q '[^ -~]' <<<"$english" && fail "the type's default comment is not English: $english"
  chinese=$(sed -n 's:.*<comment xml\:lang="zh_CN">\(.*\)</comment>.*:\1:p' "$type")
  LC_ALL=C grep -q '[^ -~]' <<<"$chinese" || fail "the type has no Chinese comment"
else
  echo "note: update-mime-database not installed; the type definition is not compiled"
fi

((failures == 0)) && echo "installed layout in $dest is complete"
exit $((failures > 0))
