#!/usr/bin/env bash
# The demo renders every one of its screens headless into PNG files and exits 0.
# usage: demo_screenshots_test.sh DEMO WORKDIR
set -euo pipefail
demo=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
env -u DISPLAY -u WAYLAND_DISPLAY "$demo" --screenshots "$dir"
status=0
for name in $("$demo" --list); do
  file="$dir/$name.png"
  if [ ! -s "$file" ] || [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    echo "FAIL: no PNG for screen $name" >&2
    status=1
  fi
done
exit $status
