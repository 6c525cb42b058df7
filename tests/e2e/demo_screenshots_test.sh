#!/usr/bin/env bash
# The demo renders every one of its screens headless into PNG files, prints them one page each
# into a PDF file, and exits 0.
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
screens=$("$demo" --list | wc -l)
pages=$(pdfinfo "$dir/screens.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
if [ "${pages:-0}" != "$screens" ]; then
  echo "FAIL: screens.pdf has ${pages:-no} pages for $screens screens" >&2
  status=1
fi
exit $status
