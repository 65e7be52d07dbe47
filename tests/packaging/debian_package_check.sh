#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and then the binary one from a scratch copy of the
# tree with dpkg-buildpackage, as a distribution does but without the tests, and checks
# them: lintian on both with every tag shown, the autopkgtest smoke test on the
# unpacked package, the unpacked package's AppStream metainfo and desktop entries validated, its
# files against debian_package_files.txt and its run-time dependencies. Exits 77
# (skipped) when a tool or a build dependency is missing, or fails then when CI is set.
# Usage: debian_package_check.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -euo pipefail
source=$(cd "$1" && pwd) build=$(cd "$2" && pwd) scratch=$3
expected_files=$(dirname "$0")/debian_package_files.txt

source "$(dirname "$0")/../support/skip_or_fail.sh"
for tool in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || skip_or_fail "$tool is not installed (scripts/install-deps.sh --tests installs it)"
done
if ! unmet=$(cd "$source" && dpkg-checkbuilddeps 2>&1); then
  grep -q 'Unmet build dependencies' <<<"$unmet" || { echo "$unmet"; exit 1; }
  skip_or_fail "$unmet"
fi

# The tree as it is, changes not yet committed included: in a git checkout without
# what git ignores (the build trees, the web page's Node packages), otherwise without
# .git, the Node packages and the build tree given.
rm -rf "$scratch"
mkdir -p "$scratch/src"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [[ -e $file ]]; then printf '%s\0' "$file"; fi; done |
    tar -cf - --null -T -) | tar -xf - -C "$scratch/src"
else
  tar -C "$source" --exclude=./.git --exclude=./node_modules --exclude="./${build#"$source"/}" \
    -cf - . | tar -xf - -C "$scratch/src"
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The source package first, from the clean tree, every tag counting as for the
# binary one.
dsc=$scratch/$(dpkg-parsechangelog -l "$scratch/src/debian/changelog" -S Source)
dsc+=_$(dpkg-parsechangelog -l "$scratch/src/debian/changelog" -S Version).dsc
if ! (cd "$scratch" && dpkg-source -b src) >"$scratch/source.log" 2>&1; then
  fail "dpkg-source: $(tail -n 5 "$scratch/source.log")"
else
  lintian_status=0
  report=$(lintian -I -E --pedantic "$dsc" 2>&1) || lintian_status=$?
  ((lintian_status <= 1)) || fail "lintian did not run on the source: $report"
  tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
  [[ -z $tags ]] || fail "lintian (source):"$'\n'"$tags"
fi

# Two jobs, so that the rest of the tests keep the other cores.
if ! (cd "$scratch/src" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b) \
  >"$scratch/build.log" 2>&1; then
  tail -n 40 "$scratch/build.log"
  echo "FAIL: dpkg-buildpackage (the whole log: $scratch/build.log)"
  exit 1
fi
name=$scratch/$(dpkg-parsechangelog -l "$scratch/src/debian/changelog" -S Source)
name+=_$(dpkg-parsechangelog -l "$scratch/src/debian/changelog" -S Version)_$(dpkg-architecture -q DEB_HOST_ARCH)
changes=$name.changes deb=$name.deb

# Every tag counts, information and pedantic ones too; overridden tags do not show.
lintian_status=0
report=$(lintian -I -E --pedantic "$changes" 2>&1) || lintian_status=$?
((lintian_status <= 1)) || fail "lintian did not run: $report"
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
[[ -z $tags ]] || fail "lintian:"$'\n'"$tags"

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# The autopkgtest smoke test, on the unpacked package.
mkdir -p "$scratch/smoke"
if ! SMOKE_ROOT=$root AUTOPKGTEST_TMP=$scratch/smoke sh "$scratch/src/debian/tests/smoke" \
  >"$scratch/smoke.log" 2>&1; then
  fail "debian/tests/smoke: $(tail -n 5 "$scratch/smoke.log")"
fi
# The metainfo checked together with the desktop entry it launches.
if ! report=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) ||
  grep -qE '^ *[EWIP]: ' <<<"$report"; then
  fail "appstreamcli:"$'\n'"$report"
fi
for desktop in "$root"/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refused $desktop"
  [[ -z $report ]] || fail "desktop-file-validate: $report"
done

# The files (not the folders) the package installs.
if ! difference=$(diff -u <(grep -v '^#' "$expected_files") \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's:^\./:/:' | LC_ALL=C sort)); then
  fail "the package's files differ from $(basename "$expected_files"):"$'\n'"$difference"
fi

# What the libraries do not tell dpkg-shlibdeps: the X11 platform plugin, a Chinese
# font and Qt's Chinese translations; and a library that the linked programs bring.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'libqt6gui6' 'fonts-wqy-microhei | fonts-noto-cjk' 'qt6-translations-l10n' 'libqt6widgets6'; do
  grep -qF "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

((failures == 0)) && echo "the Debian package in $scratch is complete and lintian-clean"
exit $((failures > 0))
