#!/bin/sh
# Shows that the layer check refuses an include of the dialog framework or of the player model
# from the game flow: it runs scripts/check-layers over a small tree of its own whose game-flow
# file includes one header of each, against the real build's layering, and passes only when the
# check fails naming both includes.
#
#   tests/scripts/check-layers-app.sh SOURCE_DIR BUILD_DIR
set -eu
src=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/scripts" "$tmp/build" "$tmp/src/app" "$tmp/src/player" "$tmp/src/ui/framework" "$tmp/tools" "$tmp/apps"
cp "$src"/scripts/* "$tmp/scripts/"
cp "$build/layers.txt" "$tmp/build/layers.txt"
: > "$tmp/src/player/SelfPlayerInfo.h"
: > "$tmp/src/ui/framework/UIPopupDialog.h"
printf '#include "player/SelfPlayerInfo.h"\n#include "ui/framework/UIPopupDialog.h"\n' > "$tmp/src/app/Probe.cpp"
if out=$(cd "$tmp" && sh scripts/check-layers "$tmp/build" 2>&1); then
    echo "the layer check let the game flow include higher layers:"
    echo "$out"
    exit 1
fi
echo "$out"
for inc in player/SelfPlayerInfo.h ui/framework/UIPopupDialog.h; do
    echo "$out" | grep -q "src/app/Probe.cpp:.*$inc" || { echo "not reported: $inc"; exit 1; }
done
echo "check-layers-app: both includes refused"
