#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file lacks the licence line in its first two lines (the second
# when the first is a #! line). Checks the files named, else every source file the
# work tree tracks.
cd "$(dirname "$0")/.." || exit 2
list_sources() {
    if [ $# -gt 0 ]; then
        printf '%s\n' "$@"
    else
        git ls-files -- '*.cpp' '*.h' '*.js' '*.mjs' '*.cmake' '*.sh' '*.css' \
                        'CMakeLists.txt' '*/CMakeLists.txt' .ci/run
    fi
}
missing=$(list_sources "$@" | while read -r file; do
    [ -f "$file" ] || continue
    head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
done)
if [ -n "$missing" ]; then
    echo "files without the line SPDX-License-Identifier: GPL-3.0-or-later:"
    echo "$missing"
    exit 1
fi
